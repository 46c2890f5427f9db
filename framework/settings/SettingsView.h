#pragma once

#include <string>
#include <vector>

#include "framework/widgets/PanelCloser.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"

class ExitGameView;
class SettingsManager;
class UIAppearEffectBase;
namespace platform {
class GameObject;
namespace ui {
class Button;
class Slider;
class Toggle;
}  // namespace ui
}  // namespace platform

// The settings popup: sound and music switches with their volumes, the in-game
// notifications switch, the way out of the game and the links to the legal pages.
// Edits apply at once and are saved when the popup closes. Late in every frame it
// also ends the back key's chain: a press that nothing used opens it, once the
// tutorial is over.
class SettingsView : public platform::Component {
public:
    // Editor-set.
    platform::Ref<platform::GameObject> m_view;
    platform::Ref<platform::ui::Button> m_leaveButton;
    platform::Ref<platform::ui::Button> m_applyButton;
    platform::Ref<platform::ui::Button> m_closeButton;
    platform::Ref<platform::ui::Button> m_backgroundCloseButton;
    platform::Ref<platform::ui::Button> m_policyGoToButton;
    platform::Ref<platform::ui::Button> m_termsGoToButton;
    platform::Ref<ExitGameView> m_exitGameView;
    platform::Ref<platform::ui::Toggle> m_soundToggle;
    platform::Ref<platform::ui::Toggle> m_musicToggle;
    platform::Ref<platform::ui::Toggle> m_notificationToggle;
    platform::Ref<platform::ui::Slider> m_soundSlider;
    platform::Ref<platform::ui::Slider> m_musicSlider;
    platform::Ref<platform::GameObject> m_soundSliderHandle;
    platform::Ref<platform::GameObject> m_musicSliderHandle;
    platform::Ref<UIAppearEffectBase> m_dissapearEffect;
    // The maker's site; the legal pages are below it.
    std::string m_siteAddress = "https://shelter-game.example";

    // Marks the back key as used in this frame, so that it does not open the popup.
    static void SetEscapePressedThisFrame();
    // Whether a tutorial runs and holds the back key. The tutorial, a layer above, hands
    // in its answer; none handed in means none runs.
    static inline bool (*tutorialRunning)() = nullptr;
    static bool TutorialRunning() { return tutorialRunning && tutorialRunning(); }

    void OpenView();
    // Through the disappearing effect, then saves; ignored while a close runs.
    void CloseView();
    bool IsShown() const;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    void OnSettingsEdited();
    void ShowSliderHandles();
    void HideView();

    platform::Ref<SettingsManager> settings;
    bool m_escapePressedThisFrame = false;
    bool m_firstUse = true;  // the first opening syncs the controls without editing
    PanelCloser m_isClosing;
    std::vector<platform::Subscription> subscriptions;
};
