#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventHandlers.h"

namespace platform {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace platform

// The HUD's hint line: one short message at a time, shown for a few seconds of real time
// (a tap while the game is frozen still gets its answer).
class HintLine : public platform::Component {
public:
    static constexpr double SHOW_SECONDS = 2.5;

    platform::Ref<platform::GameObject> plate;  // shown with the message
    platform::Ref<platform::ui::Text> text;

    void Show(const std::string& message);
    bool IsShown() const;
    const std::string& Message() const { return shownMessage; }

    void OnCreate() override;
    void OnFrame() override;

private:
    std::string shownMessage;
    double hideAt = 0;
};

// On a button that cannot always be used: while it is not interactable its caption fades with
// its colour, and a tap says why in the hint line instead of doing nothing silently.
class ButtonRefusal : public platform::Component, public platform::ui::IPointerClickHandler {
public:
    static constexpr float DISABLED_CAPTION_ALPHA = 0.45f;

    platform::Ref<platform::ui::Button> button;   // the button on the same object unless set
    platform::Ref<platform::ui::Text> caption;    // its first text unless set
    std::function<std::string()> reason;  // asked at the tap; empty says nothing

    void OnCreate() override;
    void OnFrame() override;
    void OnPointerClick(platform::ui::PointerEventData& data) override;
};
