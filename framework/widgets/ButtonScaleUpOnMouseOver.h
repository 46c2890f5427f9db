#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventHandlers.h"

namespace platform::ui {
class Button;
}

// Press feedback of a button: it grows while held and shrinks back when let go (the
// shrink waits for the growth to finish), with the tap sound on release. Only an
// interactable button gets the feedback.
class ButtonScaleUpOnMouseOver : public platform::Component,
                                 public platform::ui::IPointerDownHandler,
                                 public platform::ui::IPointerExitHandler,
                                 public platform::ui::IPointerUpHandler {
public:
    // The button on the same object when left unset.
    platform::Ref<platform::ui::Button> m_button;
    platform::EaseFunction m_backCurve;
    platform::Vector3 m_finalScale{1.2f, 1.2f, 1.2f};
    platform::Ease m_ease = platform::Ease::InOutBack;
    float m_scaleTime = 0.2f;

    void OnPointerDown(platform::ui::PointerEventData& data) override;
    void OnPointerExit(platform::ui::PointerEventData& data) override;
    void OnPointerUp(platform::ui::PointerEventData& data) override;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    bool IsEffective() const;
    void ScaleUp();
    void ScaleDown();
    // Stops the running tween and puts the button back at rest.
    void ResetScale();

    platform::Tween m_scaleTweener;
    bool effective = false;
};
