#pragma once

#include <vector>

#include "framework/widgets/PanelCloser.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"

class UIAppearEffectBase;
namespace platform {
class GameObject;
namespace ui {
class Button;
}
}  // namespace platform

// The quit confirmation: yes ends the game, no or a tap beside it closes it. While the
// tutorial runs, the back key opens it. It holds no camera lock.
class ExitGameView : public platform::Component {
public:
    // Editor-set.
    platform::Ref<platform::GameObject> m_view;
    platform::Ref<platform::ui::Button> m_yesButton;
    platform::Ref<platform::ui::Button> m_noButton;
    platform::Ref<platform::ui::Button> m_backgroundCloseButton;
    platform::Ref<UIAppearEffectBase> m_dissapearEffect;

    void OpenView();
    // Through the disappearing effect; ignored while a close runs.
    void CloseView();
    bool IsShown() const;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    PanelCloser m_isClosing;
    std::vector<platform::Subscription> clicks;
};
