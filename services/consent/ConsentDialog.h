#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"

namespace platform::ui {
class Button;
class Text;
class Toggle;
} // namespace platform::ui

// The ad-personalisation consent dialog, drawn with our own UI: one section with a
// toggle, privacy-policy links, and a button that closes it.
class ConsentDialog : public platform::Component {
public:
    struct Link {
        std::string label;
        std::string url;
    };

    // Editor-set.
    platform::Ref<platform::ui::Text> title;
    platform::Ref<platform::ui::Text> body;
    platform::Ref<platform::ui::Toggle> toggle;
    platform::Ref<platform::ui::Button> closeButton;
    std::vector<platform::Ref<platform::ui::Button>> linkButtons;

    // Shows the section and calls closed(toggle on) when the player closes the dialog.
    void Show(const std::string& sectionTitle, const std::string& text, bool toggleOn, std::vector<Link> links,
              std::function<void(bool)> closed);
    bool IsOpen() const { return static_cast<bool>(onClosed); }

private:
    std::function<void(bool)> onClosed;
    platform::Subscription closeClick;
    std::vector<platform::Subscription> linkClicks;
};
