#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"

namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

// The view of a locked slot card: the price of the next slot and the button that buys it.
class ScavengersUnlockSlotView : public platform::Component {
public:
    // Editor-set.
    platform::Ref<platform::ui::Text> m_costText;
    platform::Ref<platform::ui::Button> m_unlockButton;
    platform::Ref<platform::ui::Image> m_valuteIcon;
    platform::Ref<platform::GameObject> m_imageGroup;  // flashes up and fades as the slot is bought
    float m_animationFinalScale = 3;
    float m_animationTime = 0.3f;

    void OnCreate() override;
    void OnEnable() override;
    // The price and whether it can be paid now.
    void SetView();
    // Checks the price again and buys the next slot in order, whichever locked card is selected.
    void UnlockSlot();

private:
    bool Affordable() const;
    void PlayUnlockAnimation();
    platform::Subscription click;
};
