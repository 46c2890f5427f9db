#pragma once

#include "framework/widgets/ModalPopup.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"

class ThisFire;
namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

// Confirms one bottle of water on a burning fire place; without water the buy popup opens instead.
class ThisPanel_ChokeFire : public ModalPopup {
public:
    platform::Ref<platform::ui::Text> textMaterialCount;  // "1/" and the water in stock
    platform::Ref<platform::ui::Button> buttonUse;
    platform::Ref<ThisFire> fire;  // the place being served

    ThisPanel_ChokeFire();
    ~ThisPanel_ChokeFire() override;
    ThisPanel_ChokeFire(const ThisPanel_ChokeFire&) = delete;
    ThisPanel_ChokeFire& operator=(const ThisPanel_ChokeFire&) = delete;

    void OnCreate() override;
    void PanelOpen(ThisFire& fire);
    // Pours, when the place still burns and a bottle is left, and closes.
    void ButtonUse();

private:
    void OnWaterAsked(ThisFire& asked);
    void OnClosed() override { fire.Reset(); }

    platform::Subscription useClick;
    // Held from the start, while the popup is still hidden and so not yet created.
    platform::Subscription waterAsked;
};
