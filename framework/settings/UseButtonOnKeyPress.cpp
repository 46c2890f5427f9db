/*
 * Turns a key press into a click on the button, after testing the tutorial and the blocking
 * objects. A press that is held back leaves the back key unmarked, so SettingsView may still act
 * on it in the same frame.
 */
#include "framework/settings/UseButtonOnKeyPress.h"

#include "framework/settings/SettingsView.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

void UseButtonOnKeyPress::OnCreate() {
    if (!m_button) m_button = gameObject().GetComponentInChildren<platform::ui::Button>(true);
}

void UseButtonOnKeyPress::OnFrame() {
    if (!platform::Input::GetKeyDown(m_key)) return;
    if (!m_ignoreTutorial && SettingsView::TutorialRunning()) return;
    if (IsBlocked() || !m_button) return;
    SettingsView::SetEscapePressedThisFrame();
    // Pressed as the key's own click: the button's interactable state does not matter.
    m_button->onClick.Invoke();
}

bool UseButtonOnKeyPress::IsBlocked() const {
    // One shown object is enough to block; references that yield null are skipped.
    for (const auto& block : m_blockObjects)
        if (const platform::GameObject* o = block.Get(); o && o->IsActiveInHierarchy()) return true;
    return false;
}
