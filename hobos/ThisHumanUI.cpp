/*
 * Shows, hides and plays a hobo's widgets when asked, and keeps no flags of its own: Shown and
 * BarShown read the active state back from the objects. Show and Shown reach the simple widgets
 * through Of, while the bar, pill, bursts and bubble have methods of their own. ShowBar and
 * ShowAsleep together keep the sleeping icon and the HP bar from standing in the same place.
 */
#include "hobos/ThisHumanUI.h"

#include "hobos/HoboWannaQuitView.h"
#include "hobos/SkillUpView.h"
#include "hobos/ThisHumanHeadFogs.h"
#include "platform/core/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// Reads the object's own flag, so a widget under a hidden parent still counts as visible.
bool Visible(const platform::Ref<platform::GameObject>& object) { return object && object->IsActiveSelf(); }

void SetVisible(const platform::Ref<platform::GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

void Play(const platform::Ref<platform::GameObject>& object) {
    if (!object) return;
    // Activated before the burst plays, and left active afterwards.
    object->SetActive(true);
    if (auto* burst = object->GetComponent<platform::ParticleSystem>()) burst->Play();
}

}  // namespace

// Repeated each late frame to undo any turn taken over from a parent.
void ThisHumanUI::OnLateFrame() { transform().SetRotation(0); }

platform::GameObject* ThisHumanUI::Of(Widget widget) const {
    switch (widget) {
        case Widget::zzz: return headFogZzz.Get();
        case Widget::learn: return headFogLearn.Get();
        case Widget::cans: return headFogCans.Get();
        case Widget::items: return headFogItems.Get();
        case Widget::goAway: return headFogGoAway.Get();
        case Widget::extinguisher: return headFogExtinguisher.Get();
        case Widget::levelUp: return m_levelUpView.Get();
        case Widget::pillSparkles: return particlePills.Get();
        case Widget::selectedMark: return m_selectedMark.Get();
    }
    // Reached only by a value outside the enum. With no default case, a compiler can warn when a
    // new widget is left out of the switch.
    return nullptr;
}

bool ThisHumanUI::Shown(Widget widget) const {
    const platform::GameObject* object = Of(widget);
    return object && object->IsActiveSelf();
}

void ThisHumanUI::Show(Widget widget, bool show) {
    if (platform::GameObject* object = Of(widget)) object->SetActive(show);
}

void ThisHumanUI::ShowBar(bool bar, bool water, bool level) {
    if (!headFogs) return;
    SetVisible(headFogs->containerHP, bar);
    // The water button needs the bar while the level label does not: ShowBar(false, true, true)
    // leaves only the label. Hiding the bar does not bring the sleeping icon back; that takes a
    // call to ShowAsleep.
    SetVisible(headFogs->water, bar && water);
    if (bar) SetVisible(headFogZzz, false);
    SetVisible(headFogs->levelLabel, level);
}

bool ThisHumanUI::BarShown() const { return headFogs && Visible(headFogs->containerHP); }

void ThisHumanUI::SetBarValue(float share) {
    platform::Transform* fill =
        headFogs && headFogs->containerHP ? headFogs->containerHP->transform().Find("Fill") : nullptr;
    auto* sprite = fill ? fill->gameObject().GetComponent<platform::SpriteRenderer>() : nullptr;
    if (!sprite) return;
    fill->localScale.x = share;
    // Scaling shrinks the fill from both ends, so it moves left by half the lost width. With a
    // width of 2 and a share of 0.25 it moves to -0.75 and is 0.5 wide, which keeps its left end
    // at -1.
    fill->localPosition.x = -sprite->size.x * (1 - share) / 2;
}

void ThisHumanUI::ShowPill(bool show) {
    if (headFogs) SetVisible(headFogs->containerPill, show);
}

void ThisHumanUI::ShowAsleep() {
    if (!BarShown()) SetVisible(headFogZzz, true);
}

void ThisHumanUI::HideBarAndExtinguisher() {
    SetVisible(headFogExtinguisher, false);
    if (headFogs) SetVisible(headFogs->containerHP, false);
}

void ThisHumanUI::PlayHeal() { Play(particleHeal); }

void ThisHumanUI::PlayLevelUp() { Play(m_levelUpConfettiGO); }

void ThisHumanUI::ShowSkillUp(People::Stats stat, int oldLevel, int cap) {
    if (m_skillUpView) m_skillUpView->VisualiseSkillUp(stat, oldLevel, cap);
}

void ThisHumanUI::ShowWannaQuit(bool show) {
    if (!m_hoboWannaQuitView) return;
    m_hoboWannaQuitView->gameObject().SetActive(show);
    if (show) m_hoboWannaQuitView->StartAnimation();
}
