#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// One party place of a bedroom; the same meanings as a work place, for a partying hobo.
class ThisPositionParty : public platform::Component {
public:
    // The animation id of dancing, the one party animation there is.
    static constexpr int DANCE_ANIMATION_ID = 4;
    int animationId = 0;
    platform::Ref<platform::GameObject> warpTo;
    bool freePosition = false;
};
