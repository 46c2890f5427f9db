#pragma once
// A view: it may include a panel.
#include "shelter/ThisPanelThing.h"
