#pragma once

#include "platform/core/Component.h"

// Marks the authoring object for cheats; it has no fields and no behaviour.
class CheatDEBUG : public platform::Component {};
