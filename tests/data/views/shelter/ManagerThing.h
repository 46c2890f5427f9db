#pragma once
// No view: including a panel is a fault.
#include "shelter/ThisPanelThing.h"
