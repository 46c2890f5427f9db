#pragma once

#include "framework/widgets/ModalPopup.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"

class ThisHuman;
namespace platform::ui {
class Button;
}

// A yes-or-no popup about one hobo. It holds him by a weak handle, since fires and fights go on
// while it is open, and closes once he no longer stands as it asks about him (gone, or decided
// elsewhere). A tap beside it closes it; closing closes his card too.
class HoboPopup : public ModalPopup {
public:
    platform::Ref<platform::ui::Button> buttonYes;
    platform::Ref<platform::ui::Button> buttonNo;
    platform::Ref<ThisHuman> human;

    void OnCreate() override;
    void OnFrame() override;

    void PanelOpen(ThisHuman& asked);
    // Fills the texts and buttons for him; refreshed every frame while open.
    virtual void PanelSet() = 0;
    virtual void ButtonYes() = 0;
    virtual void ButtonNo() = 0;

protected:
    // He is still there and still as the popup asks about him; null otherwise.
    virtual ThisHuman* Asked() const = 0;
    // The hobo left the shelter through the popup: "die" or "base".
    static void SendRemoved(const char* place);

    // The hook that opens the popup, held from the start, while the popup is still hidden and
    // so not yet created.
    platform::Subscription asked;

private:
    void BackClick() override { PanelClose(); }
    void OnClosed() override;

    platform::Subscription yesClick, noClick;
};
