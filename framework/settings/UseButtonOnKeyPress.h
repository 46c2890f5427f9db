#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/Input.h"

namespace platform {
class GameObject;
namespace ui {
class Button;
}
}  // namespace platform

// Presses a popup's button when a key goes down (the back key by default), and marks
// the back key as used for the frame so that it opens nothing else. It waits for the
// tutorial to end unless told otherwise, and stays quiet while any of its blocking
// objects is shown.
class UseButtonOnKeyPress : public platform::Component {
public:
    // The first button among its own object and children when left unset.
    platform::Ref<platform::ui::Button> m_button;
    platform::Key m_key = platform::Key::Escape;
    std::vector<platform::Ref<platform::GameObject>> m_blockObjects;
    bool m_ignoreTutorial = false;

    void OnCreate() override;
    void OnFrame() override;

private:
    bool IsBlocked() const;
};
