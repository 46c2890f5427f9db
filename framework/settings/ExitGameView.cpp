/*
 * Wires the quit prompt's buttons on the first frame, then shows and hides its panel on request.
 * Opening is immediate; closing runs through m_isClosing when an effect is set and hides the panel
 * directly when none is.
 */
#include "framework/settings/ExitGameView.h"

#include "framework/settings/SettingsView.h"
#include "framework/widgets/UIAppearEffectBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"

void ExitGameView::OnFirstFrame() {
    if (m_yesButton)
        clicks.push_back(m_yesButton->onClick.Subscribe([this] { gameObject().GetWorld().RequestQuit(); }));
    for (const auto& close : {m_noButton, m_backgroundCloseButton})
        if (close) clicks.push_back(close->onClick.Subscribe([this] { CloseView(); }));
}

// SettingsView tests the opposite tutorial state for the same key, which keeps one press from
// opening both panels.
void ExitGameView::OnFrame() {
    // The back key during the tutorial; whether something else used it does not matter here.
    if (platform::Input::GetKeyDown(platform::Key::Escape) && SettingsView::TutorialRunning() && !IsShown()) OpenView();
}

bool ExitGameView::IsShown() const { return m_view && m_view->IsActiveSelf(); }

void ExitGameView::OpenView() {
    if (m_view) m_view->SetActive(true);
}

void ExitGameView::CloseView() {
    auto hide = [this] {
        if (m_view) m_view->SetActive(false);
    };
    // Tested before either branch, so a second tap on no or on the background does not start the
    // effect again.
    if (m_isClosing.IsClosing()) return;
    if (m_dissapearEffect)
        m_isClosing.Close(*m_dissapearEffect, hide);
    else
        hide();
}
