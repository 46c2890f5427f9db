#include "scenes/ButtonAction.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

void ButtonAction::OnCreate() {
    if (auto* button = gameObject().GetComponent<platform::ui::Button>())
        click = button->onClick.Subscribe([this] {
            if (action) action();
        });
}
