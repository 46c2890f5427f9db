/*
 * Fills the dialog's widgets, shows it, and reports the toggle's state through the callback when
 * the close button is clicked. onClosed doubles as the open flag that IsOpen reads.
 */
#include "services/consent/ConsentDialog.h"

#include "platform/app/OpenUrl.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

void ConsentDialog::Show(const std::string& sectionTitle, const std::string& text, bool toggleOn,
                         std::vector<Link> links, std::function<void(bool)> closed) {
    gameObject().SetActive(true);
    if (title) title->SetText(sectionTitle);
    if (body) body->SetText(text);
    if (toggle) toggle->SetIsOnWithoutNotify(toggleOn);
    linkClicks.clear();
    for (std::size_t i = 0; i < linkButtons.size(); ++i) {
        auto& button = linkButtons[i];
        if (!button) continue;
        // With 3 buttons and 2 links the third button is hidden; links beyond the number of
        // buttons are not shown.
        const bool used = i < links.size();
        button->gameObject().SetActive(used);
        if (!used) continue;
        if (auto* label = button->gameObject().GetComponentInChildren<platform::ui::Text>()) label->SetText(links[i].label);
        linkClicks.push_back(button->onClick.Subscribe([url = links[i].url] { platform::OpenUrl(url); }));
    }
    onClosed = std::move(closed);
    if (closeButton)
        closeClick = closeButton->onClick.Subscribe([this] {
            // The callback is taken out and the member cleared before it runs, so IsOpen is
            // already false inside it. The explicit null is needed because a moved-from
            // std::function has no specified content.
            auto done = std::move(onClosed);
            onClosed = nullptr;
            gameObject().SetActive(false);
            if (done) done(toggle ? toggle->GetIsOn() : true);
        });
}
