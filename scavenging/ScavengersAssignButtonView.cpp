/*
 * Draws one slot of the scavengers' group as a card and turns the card's actions into calls on
 * that group. The card keeps no copy of the slot: its queries go through Group() to the slot at
 * currentButtonIndex, and the group's Changed and Unlocked hooks, subscribed in Bind, tell it when
 * to redraw or flash. Before Bind there is no group, and the queries fall back to Locked, null or
 * 0. Selection travels over the static ButtonPressed hook, which lets the other cards shrink while
 * the selected one grows.
 */
#include "scavenging/ScavengersAssignButtonView.h"

#include <vector>

#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ThisHuman.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scavenging/GraphicFade.h"
#include "scavenging/ManagerScavengers.h"
#include "scavenging/ThisScavenger.h"

// Made under the hidden popup, a card is bound to its slot by the row before it is first shown.
void ScavengersAssignButtonView::OnCreate() {
    if (m_button) click = m_button->onClick.Subscribe([this] { Select(false); });
    pressed = ButtonPressed.Subscribe([this](ScavengersAssignButtonView& selected) { ResetScaleSmooth(selected); });
}

void ScavengersAssignButtonView::Bind(ManagerScavengers& owner, int index) {
    slots = &owner;
    currentButtonIndex = index;
    // The group reports changes of any slot to all its listeners, so each card filters by its own
    // index.
    changed = owner.group.Changed.Subscribe([this](int at) {
        if (at == currentButtonIndex) Draw();
    });
    unlocked = owner.group.Unlocked.Subscribe([this](int at) {
        if (at == currentButtonIndex) PlayUnlockAnimation();
    });
    // Drawn once by hand, since the hooks report only what changes from here on.
    Draw();
}

ScavengerGroup* ScavengersAssignButtonView::Group() const { return slots ? &slots->group : nullptr; }

ScavengingSlotState ScavengersAssignButtonView::SlotState() const {
    const ScavengerGroup* group = Group();
    return group ? group->At(currentButtonIndex).state : ScavengingSlotState::Locked;
}

ThisHuman* ScavengersAssignButtonView::Hobo() const {
    const ScavengerGroup* group = Group();
    return group ? group->At(currentButtonIndex).hobo.Get() : nullptr;
}

platform::GameObject* ScavengersAssignButtonView::Human() const {
    ThisHuman* hobo = Hobo();
    return hobo ? &hobo->gameObject() : nullptr;
}

void ScavengersAssignButtonView::Draw() {
    const ScavengerGroup* group = Group();
    if (!group) return;
    const ScavengerGroup::Slot& slot = group->At(currentButtonIndex);
    // A change reported during the unlock flash must not take the lock face away early; the hobo's
    // part below is still refreshed.
    if (!flashing) ShowFaces(slot.state == ScavengingSlotState::Locked);
    if (!m_scavenger) return;
    const ThisHuman* hobo = slot.hobo.Get();
    m_scavenger->gameObject().SetActive(hobo != nullptr);
    if (hobo) m_scavenger->Show(*hobo, slot.state == ScavengingSlotState::Preparing);
}

void ScavengersAssignButtonView::ShowFaces(bool locked) {
    if (m_lockedView) m_lockedView->SetActive(locked);
    if (m_unlockedView) m_unlockedView->SetActive(!locked);
}

void ScavengersAssignButtonView::Select(bool instantScaleUp) {
    // A handler of the hook may destroy this card, so the reference is checked before a member is
    // touched again.
    platform::Ref<ScavengersAssignButtonView> self(this);
    ButtonPressed.Invoke(*this);
    if (!self) return;
    platform::Tweens::Kill(gameObject(), false);
    if (instantScaleUp)
        transform().localScale = m_transformSelectedScale;
    else
        platform::TransformTweens::Scale(transform(), m_transformSelectedScale, m_scaleUpTime).SetEase(platform::Ease::InOutFlash);
    // PanelOpen reads this to find the card to show, which is how OpenAt hands over its choice.
    if (ManagerUI* ui = Static_Managers::ManagerUI()) ui->selectedScavengerCard = &gameObject();
}

bool ScavengersAssignButtonView::Put(ThisHuman& hobo) {
    ScavengerGroup* group = Group();
    // Select comes after Assign, because the row picks its view from SlotState() when the press
    // arrives. A refusal leaves the selection alone.
    if (!group || !group->Assign(currentButtonIndex, hobo)) return false;
    Select(false);
    return true;
}

void ScavengersAssignButtonView::Free() {
    if (ScavengerGroup* group = Group()) group->Remove(currentButtonIndex);
    Select(false);
}

void ScavengersAssignButtonView::Send(float minutes) {
    ScavengerGroup* group = Group();
    if (group && group->Send(currentButtonIndex, minutes)) Select(false);
}

void ScavengersAssignButtonView::PlayUnlockAnimation() {
    if (!slots) return;
    // Set before the faces are shown, so that a Draw during the flash leaves them alone.
    flashing = true;
    ShowFaces(true);
    platform::Tweens::Kill(gameObject(), false);
    platform::TransformTweens::Scale(transform(), m_scaleUpUnlockScale, m_scaleUpUnlockTime)
        .SetEase(platform::Ease::InOutFlash)
        .SetTarget(gameObject());
    std::vector<platform::ui::Graphic*> faded;
    for (platform::ui::Image* image : gameObject().GetComponentsInChildren<platform::ui::Image>(false))
        faded.push_back(image);
    GraphicFade::To(faded, 0, m_scaleUpUnlockTime, platform::Ease::InOutFlash, gameObject());
    const platform::Ref<ScavengersAssignButtonView> self = this;
    // Kept as references, since images may be destroyed before the delayed finish runs.
    std::vector<platform::Ref<platform::ui::Graphic>> kept(faded.begin(), faded.end());
    platform::Tweens::DelayedCall(m_scaleUpUnlockTime, [self, kept] {
        // The alpha comes back before the card is checked, so images that outlive it do not stay
        // invisible.
        for (const auto& image : kept)
            if (image) image->color = image->color.WithAlpha(1);
        if (!self) return;
        platform::Tweens::Kill(self->gameObject(), false);
        // Cleared before Draw, which would otherwise leave the lock showing.
        self->flashing = false;
        self->Draw();
        self->transform().localScale = {0, 0, 0};
        // The new press makes the row replace the price view with the one for the slot's present
        // state.
        self->Select(false);
    }).SetTarget(slots->gameObject());
}

void ScavengersAssignButtonView::ResetScale() { transform().localScale = {1, 1, 1}; }

void ScavengersAssignButtonView::ResetScaleSmooth(ScavengersAssignButtonView& selected) {
    // The hook reaches the pressed card too, so it must skip itself or it would shrink as it is
    // selected. A card already at scale 1 needs no tween.
    if (&selected == this || transform().localScale == platform::Vector3{1, 1, 1}) return;
    platform::Tweens::Kill(gameObject(), false);
    platform::TransformTweens::Scale(transform(), 1.0f, m_scaleUpTime).SetEase(platform::Ease::InOutFlash);
}

int ScavengersAssignButtonView::GetAssignedScavengerStreetLevel() const {
    const ScavengerGroup* group = Group();
    return group ? group->StreetLevel(currentButtonIndex) : 0;
}
