#pragma once
// A tutorial step, whatever its name ends in: no view.
#include "shelter/ThisPanelThing.h"
