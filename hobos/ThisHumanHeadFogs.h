#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// The widgets over a hobo's head, wired by the hobo template.
class ThisHumanHeadFogs : public platform::Component {
public:
    platform::Ref<platform::GameObject> containerHP;    // the HP bar
    platform::Ref<platform::GameObject> containerPill;  // the pill button
    platform::Ref<platform::GameObject> water;          // the water button
    platform::Ref<platform::GameObject> levelLabel;     // the level number
};
