#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// One work place of a room.
class ThisPosition : public platform::Component {
public:
    int animationId = 0;                         // the working hobo's "workId" here
    platform::Ref<platform::GameObject> warpTo;  // where a hobo stands and which way he faces
    // Set: the hobo takes warpTo's height as well; clear: he keeps his own.
    bool freePosition = false;
    platform::Ref<platform::GameObject> signBRB;  // shown while the place's hobo is at a party
};
