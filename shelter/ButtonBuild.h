/*
 * Declares the badge component, whose event handlers all end in Recalculate. It remembers the last
 * number shown and the last hobo count, so a new event can be told from a repeat and a rise from a
 * fall.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"

class GameEvent;
class ManagerBuilding;
class ManagerIncome;
namespace platform {
class GameObject;
namespace ui {
class Text;
}
}  // namespace platform

// The HUD build button's badge: how many cards are unlocked and affordable.
class ButtonBuild : public platform::Component {
public:
    platform::Ref<platform::GameObject> notification;
    platform::Ref<platform::ui::Text> amountText;
    platform::Ref<ManagerIncome> managerIncome;
    platform::Ref<ManagerBuilding> managerBuilding;  // holds the build cards
    // The number last shown; Recalculate compares with it before overwriting it.
    int roomsToBuild = 0;
    int lastCalculatedHumans = 0;

    void OnFirstFrame() override;
    void OnCurrencyChanged(GameEvent& e);
    void OnHumanCountChanged(GameEvent& e);
    void OnLoadDone(GameEvent& e);
    void Recalculate(float currentCans, bool animateOnIncrease);
    int GetPossibleRooms(float currentCans) const;

private:
    const ManagerIncome* Income() const;
    // Kept as a member so the next pulse can stop this one.
    platform::Sequence pulse;
};
