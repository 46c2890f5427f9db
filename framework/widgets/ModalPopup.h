#pragma once

#include "framework/widgets/PanelCloser.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"

class UIAppearEffectBase;
namespace platform::ui {
class Button;
}

// A small modal popup over a click-blocking backlight: opening shows both at once; closing plays
// the disappearing effect once (a close while one runs is ignored) and then hides both, with the
// closing touch kept from the world. Taps during the closing effect do nothing.
class ModalPopup : public platform::Component {
public:
    platform::Ref<platform::GameObject> backlight;
    platform::Ref<platform::ui::Button> backlightButton;  // a tap beside the popup: BackClick
    platform::Ref<UIAppearEffectBase> m_dissapearEffect;
    static constexpr float SHAKE_TIME = 0.5f;

    void OnCreate() override;

    bool IsShown() const { return gameObject().IsActiveSelf(); }
    bool IsClosing() const { return closer.IsClosing(); }
    void PanelClose();
    // Shakes the popup's box: the player has to answer.
    void PanelShake();

protected:
    void Show();
    // A tap on the backlight; shakes unless the popup says otherwise.
    virtual void BackClick() { PanelShake(); }
    // What the popup does itself once hidden.
    virtual void OnClosed() {}
    // The popup's own buttons run only while it is shown and not closing.
    bool Answerable() const { return IsShown() && !IsClosing(); }

private:
    void PanelCloseAction();
    PanelCloser closer;
    platform::Subscription backClick;
};
