#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/events/Hook.h"
#include "platform/events/Subscription.h"
#include "platform/math/Vector.h"
#include "scavenging/ScavengingSlotState.h"

class ThisScavenger;
namespace platform::ui {
class Button;
}

// One scavenger slot card: Locked until bought, Open for a hobo, Preparing his trip, Sent
// while he is out or back with loot. Selecting a card tells every card and the row.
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

    ScavengingSlotState SlotState() const { return m_slotState; }
    bool Locked() const { return m_slotState == ScavengingSlotState::Locked; }
    ThisScavenger* Scavenger() const { return m_scavenger.Get(); }
    // The hobo on the card, or none.
    platform::GameObject* Human() const;

    void Select(bool instantScaleUp);
    // Open or Sent -> Preparing with this hobo, selected.
    void SetScavenger(platform::GameObject& human);
    // A hobo out or back with loot after a load: Sent, not selected.
    void LoadScavenger(platform::GameObject& human);
    // -> Open, the hobo let go.
    void RemoveScavenger();
    // Preparing -> Sent: the trip starts.
    void SendScavenger(float minutes);
    void SetLocked(bool locked);
    // Locked while the card flashes up and fades, then Open, grown back from nothing and selected.
    // The finish belongs to `runner`, so that it comes even when the popup closes meanwhile.
    void PlayUnlockAnimation(const platform::Object& runner);
    void ResetScale();
    void ResetScaleSmooth(ScavengersAssignButtonView& selected);
    // 0 without a hobo, else his base street stat.
    int GetAssignedScavengerStreetLevel() const;
    int GetCurrentButtonIndex() const { return currentButtonIndex; }
    void SetCurrentButtonIndex(int index) { currentButtonIndex = index; }

private:
    void ShowHuman(platform::GameObject& human, ScavengingSlotState state);

    ScavengingSlotState m_slotState = ScavengingSlotState::Open;
    int currentButtonIndex = 0;
    platform::Subscription pressed;
    platform::Subscription click;
};
