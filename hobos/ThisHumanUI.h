#pragma once

#include "hobos/People.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class HoboWannaQuitView;
class SkillUpView;
class ThisHumanHeadFogs;

// A hobo's widgets: the head icons, the HP bar with its buttons, the particles, the level-up and
// stat-up views, the wanna-quit bubble and the selection mark, wired by the hobo template. The record
// decides when they show; this says how. Its own object holds the overhead ones and never turns with
// the hobo. A widget the hobo was made without is skipped.
class ThisHumanUI final : public platform::Component {
public:
    // The widgets that only show or hide.
    enum class Widget { zzz, learn, cans, items, goAway, extinguisher, levelUp, pillSparkles, selectedMark };

    platform::Ref<ThisHumanHeadFogs> headFogs;               // the HP bar, level label, water and pill buttons
    platform::Ref<platform::GameObject> headFogZzz;           // asleep in a school with nothing left to teach
    platform::Ref<platform::GameObject> headFogLearn;         // a finished lesson to collect
    platform::Ref<platform::GameObject> headFogCans;          // a scavenger's cans to collect
    platform::Ref<platform::GameObject> headFogItems;         // a scavenger's items to collect
    platform::Ref<platform::GameObject> headFogGoAway;        // send a queued hobo away
    platform::Ref<platform::GameObject> headFogExtinguisher;  // fight his room's fire
    platform::Ref<platform::GameObject> particleHeal;         // a burst played by a heal
    platform::Ref<platform::GameObject> particlePills;        // shown while a pill acts
    platform::Ref<platform::GameObject> m_levelUpView;        // the level-up button
    platform::Ref<platform::GameObject> m_levelUpConfettiGO;  // a burst played at a level-up
    platform::Ref<SkillUpView> m_skillUpView;
    platform::Ref<platform::GameObject> m_selectedMark;       // under a selected hobo
    platform::Ref<HoboWannaQuitView> m_hoboWannaQuitView;     // the bubble over his head

    void OnLateFrame() override;

    bool Shown(Widget widget) const;
    void Show(Widget widget, bool show);
    // The widget's object; none when the hobo was made without it.
    platform::GameObject* Of(Widget widget) const;

    // The HP bar, its water button and the level label; the bar takes the sleeping icon's place.
    void ShowBar(bool bar, bool water, bool level);
    bool BarShown() const;
    // The bar's fill, 0 to 1, shrinking towards its left end.
    void SetBarValue(float share);
    // The pill button, in the bar's place.
    void ShowPill(bool show);
    // The sleeping icon, unless the HP bar is up.
    void ShowAsleep();
    // Dead or offended: no bar and no extinguisher.
    void HideBarAndExtinguisher();
    void PlayHeal();
    void PlayLevelUp();
    void ShowSkillUp(People::Stats stat, int oldLevel, int cap);
    // The bubble pops up, or goes.
    void ShowWannaQuit(bool show);
};
