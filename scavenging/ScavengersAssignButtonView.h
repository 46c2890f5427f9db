#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/events/Hook.h"
#include "platform/events/Subscription.h"
#include "platform/math/Vector.h"
#include "scavenging/ScavengingSlotState.h"

class ManagerScavengers;
class ScavengerGroup;
class ThisHuman;
class ThisScavenger;
namespace platform::ui {
class Button;
}

// One scavenger slot card: it draws its slot of the scavengers' group (locked, open, a hobo
// preparing his trip or sent out) and forwards the player's taps to it. Selecting a card tells
// every card and the row.
class ScavengersAssignButtonView : public platform::Component {
public:
    static inline platform::Hook<ScavengersAssignButtonView&> ButtonPressed;

    // Editor-set.
    platform::Ref<platform::GameObject> m_unlockedView;
    platform::Ref<platform::GameObject> m_lockedView;
    platform::Ref<platform::ui::Button> m_button;
    platform::Ref<ThisScavenger> m_scavenger;
    platform::Vector3 m_transformSelectedScale{1.2f, 1.2f, 1.2f};
    float m_scaleUpTime = 0.6f;
    platform::Vector3 m_scaleUpUnlockScale{2, 2, 2};
    float m_scaleUpUnlockTime = 0.3f;

    void OnCreate() override;
    // The card draws slot `index` of the group the slots' manager owns, and follows it.
    void Bind(ManagerScavengers& slots, int index);

    ScavengingSlotState SlotState() const;
    bool Locked() const { return SlotState() == ScavengingSlotState::Locked; }
    ThisScavenger* Scavenger() const { return m_scavenger.Get(); }
    // The hobo on the card, or none.
    platform::GameObject* Human() const;
    ThisHuman* Hobo() const;

    void Select(bool instantScaleUp);
    // The hobo starts preparing his trip on this card, which is selected; false when he may not.
    bool Put(ThisHuman& hobo);
    // The card is open again and selected.
    void Free();
    // The trip being prepared starts; the card is selected.
    void Send(float minutes);
    void ResetScale();
    void ResetScaleSmooth(ScavengersAssignButtonView& selected);
    // His base street stat; 0 without a hobo.
    int GetAssignedScavengerStreetLevel() const;
    int GetCurrentButtonIndex() const { return currentButtonIndex; }

private:
    ScavengerGroup* Group() const;
    void Draw();
    void ShowFaces(bool locked);
    // A bought card shows its lock while it flashes up and fades, then grows back from nothing,
    // open and selected. The finish belongs to the slots' manager, so that it comes even when the
    // popup closes meanwhile.
    void PlayUnlockAnimation();

    platform::Ref<ManagerScavengers> slots;
    int currentButtonIndex = 0;
    bool flashing = false;
    platform::Subscription pressed;
    platform::Subscription click;
    platform::Subscription changed;
    platform::Subscription unlocked;
};
