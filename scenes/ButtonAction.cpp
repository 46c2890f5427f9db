/*
 * Ties a click to an action: the handler looks the action up at click time, so it may be set after
 * OnCreate subscribes.
 */
#include "scenes/ButtonAction.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

void OnClick(platform::ui::Button& button, std::function<void()> action) {
    button.gameObject().AddComponent<ButtonAction>().action = std::move(action);
}

void ButtonAction::OnCreate() {
    if (auto* button = gameObject().GetComponent<platform::ui::Button>())
        click = button->onClick.Subscribe([this] {
            if (action) action();
        });
}
