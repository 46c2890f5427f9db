#include "scavenging/ScavengersAssignButtonView.h"

#include <vector>

#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Objects.h"
#include "hobos/ThisHuman.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scavenging/GraphicFade.h"
#include "scavenging/ThisScavenger.h"
#include "scavenging/ThisStreet.h"

// Made under the hidden popup, a card is filled by the row and the load before it is first shown:
// its state and faces are set by SetLocked and the hobo view, not here.
void ScavengersAssignButtonView::OnCreate() {
    if (m_button) click = m_button->onClick.Subscribe([this] { Select(false); });
    pressed = ButtonPressed.Subscribe([this](ScavengersAssignButtonView& selected) { ResetScaleSmooth(selected); });
}

platform::GameObject* ScavengersAssignButtonView::Human() const {
    return m_scavenger ? m_scavenger->Human.Get() : nullptr;
}

void ScavengersAssignButtonView::Select(bool instantScaleUp) {
    platform::Ref<ScavengersAssignButtonView> self(this);
    ButtonPressed.Invoke(*this);
    if (!self) return;
    platform::Tweens::Kill(gameObject(), false);
    if (instantScaleUp)
        transform().localScale = m_transformSelectedScale;
    else
        platform::TransformTweens::Scale(transform(), m_transformSelectedScale, m_scaleUpTime).SetEase(platform::Ease::InOutFlash);
    if (ManagerUI* ui = Static_Managers::ManagerUI()) ui->selectedScavengerCard = &gameObject();
}

void ScavengersAssignButtonView::ShowHuman(platform::GameObject& human, ScavengingSlotState state) {
    m_slotState = state;
    if (!m_scavenger) return;
    m_scavenger->gameObject().SetActive(true);
    m_scavenger->SetViewPreparing(human);
}

void ScavengersAssignButtonView::SetScavenger(platform::GameObject& human) {
    ShowHuman(human, ScavengingSlotState::Preparing);
    Select(false);
}

void ScavengersAssignButtonView::LoadScavenger(platform::GameObject& human) { ShowHuman(human, ScavengingSlotState::Sent); }

void ScavengersAssignButtonView::RemoveScavenger() {
    m_slotState = ScavengingSlotState::Open;
    if (m_scavenger) {
        m_scavenger->RemovePreparing();
        m_scavenger->gameObject().SetActive(false);
        m_scavenger->Human = nullptr;
    }
    Select(false);
}

void ScavengersAssignButtonView::SendScavenger(float minutes) {
    platform::GameObject* human = Human();
    ThisStreet* street = Static_Objects::s_street.Get();
    if (!human || !street || m_slotState != ScavengingSlotState::Preparing) return;
    street->StartScavenging(*human, minutes, false);
    m_slotState = ScavengingSlotState::Sent;
    Select(false);
}

void ScavengersAssignButtonView::SetLocked(bool locked) {
    m_slotState = locked ? ScavengingSlotState::Locked : ScavengingSlotState::Open;
    if (m_lockedView) m_lockedView->SetActive(locked);
    if (m_unlockedView) m_unlockedView->SetActive(!locked);
}

void ScavengersAssignButtonView::PlayUnlockAnimation(const platform::Object& runner) {
    SetLocked(true);
    platform::Tweens::Kill(gameObject(), false);
    platform::TransformTweens::Scale(transform(), m_scaleUpUnlockScale, m_scaleUpUnlockTime)
        .SetEase(platform::Ease::InOutFlash)
        .SetTarget(gameObject());
    std::vector<platform::ui::Graphic*> faded;
    for (platform::ui::Image* image : gameObject().GetComponentsInChildren<platform::ui::Image>(false))
        faded.push_back(image);
    GraphicFade::To(faded, 0, m_scaleUpUnlockTime, platform::Ease::InOutFlash, gameObject());
    const platform::Ref<ScavengersAssignButtonView> self = this;
    std::vector<platform::Ref<platform::ui::Graphic>> kept(faded.begin(), faded.end());
    platform::Tweens::DelayedCall(m_scaleUpUnlockTime, [self, kept] {
        for (const auto& image : kept)
            if (image) image->color = image->color.WithAlpha(1);
        if (!self) return;
        platform::Tweens::Kill(self->gameObject(), false);
        self->SetLocked(false);
        self->transform().localScale = {0, 0, 0};
        self->Select(false);
    }).SetTarget(runner);
}

void ScavengersAssignButtonView::ResetScale() { transform().localScale = {1, 1, 1}; }

void ScavengersAssignButtonView::ResetScaleSmooth(ScavengersAssignButtonView& selected) {
    if (&selected == this || transform().localScale == platform::Vector3{1, 1, 1}) return;
    platform::Tweens::Kill(gameObject(), false);
    platform::TransformTweens::Scale(transform(), 1.0f, m_scaleUpTime).SetEase(platform::Ease::InOutFlash);
}

int ScavengersAssignButtonView::GetAssignedScavengerStreetLevel() const {
    const platform::GameObject* human = Human();
    const ThisHuman* hobo = human ? human->GetComponent<ThisHuman>() : nullptr;
    return hobo ? ThisHuman::StatOf(hobo->stats(), People::Stats::street) : 0;
}
