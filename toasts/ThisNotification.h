#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Hook.h"
#include "platform/events/Subscription.h"
#include "platform/tween/Sequence.h"
#include "toasts/ToastTarget.h"

struct ToastRow;
namespace platform::ui {
class Image;
class RectTransform;
class Text;
}  // namespace platform::ui

// One toast: slides open with its icon and text, and a tap leads to what it is about.
class ThisNotification : public platform::Component {
public:
    // The closed size; open, the toast is as wide as its text plus textMargin.
    static constexpr platform::Vector2 closedSize{80, 60};
    static constexpr float textMargin = 115;
    // A tap on a toast about no one place, such as a room that may be built: the build panel answers.
    static inline platform::Hook<> BuildPanelAsked;

    // Editor-set.
    platform::Ref<platform::ui::Text> textField;
    platform::Ref<platform::ui::Image> icon;
    // The toast's rectangle, which grows and shrinks; the object itself keeps its place in the panel.
    platform::Ref<platform::ui::RectTransform> rect;

    ToastTarget target;

    const std::string& id() const { return id_; }
    bool Closing() const { return closing; }

    // Subscribes to the button on its own object.
    void OnCreate() override;
    void FillUp(const ToastRow& row);
    // Plays the closing effect, then destroys the toast; a second call does nothing.
    void Close();
    void OnClick();

private:
    void SetTextAlpha(float alpha);

    std::string id_;
    bool closing = false;
    platform::Sequence sequence;
    platform::Subscription click;
};
