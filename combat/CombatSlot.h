#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Fighter;

// One standing place on a combat place: where its fighter stands and turns from.
class CombatSlot final : public platform::Component {
public:
    platform::Ref<Fighter> FighterInSlot;

    // A fighter stands here and still exists.
    bool IsOccupied() const { return static_cast<bool>(FighterInSlot); }
};
