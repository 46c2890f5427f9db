/*
 * Shows the price of the next slot and buys it through the slots' manager, with an animation on
 * success. Affordable() decides whether the button works: SetView uses it when the view is
 * enabled, and UnlockSlot asks again at the tap, since the resource may have changed in between.
 * After a purchase the button is off until the animation's finish calls SetView, which shows the
 * slot that is next by then.
 */
#include "scavenging/ScavengersUnlockSlotView.h"

#include <vector>

#include "framework/registries/Static_Managers.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scavenging/GraphicFade.h"
#include "scavenging/ManagerScavengers.h"
#include "shelter/ManagerResource.h"

void ScavengersUnlockSlotView::OnCreate() {
    if (m_unlockButton) click = m_unlockButton->onClick.Subscribe([this] { UnlockSlot(); });
}

void ScavengersUnlockSlotView::OnEnable() { SetView(); }

bool ScavengersUnlockSlotView::Affordable() const {
    const ManagerScavengers* slots = Static_Managers::ManagerScavengers();
    const ManagerResource* resource = Static_Managers::ManagerResource();
    // The cost and currency belong to the next slot, so they are read only once there is one. With
    // a cost of 50, holding 50 is enough and 49.5 is not.
    return slots && resource && slots->AnySlotToBuy() &&
           resource->Get(slots->UnlockValute()) >= static_cast<float>(slots->UnlockCost());
}

void ScavengersUnlockSlotView::SetView() {
    const ManagerScavengers* slots = Static_Managers::ManagerScavengers();
    const ManagerResource* resource = Static_Managers::ManagerResource();
    if (!slots || !resource) return;
    // With no slot left there is no price to read: the last icon and text stay, and Affordable()
    // turns the button off.
    if (slots->AnySlotToBuy()) {
        if (m_valuteIcon) m_valuteIcon->sprite = resource->GetResourceIcon(slots->UnlockValute());
        if (m_costText) m_costText->SetText(std::to_string(slots->UnlockCost()));
    }
    if (m_unlockButton) m_unlockButton->SetInteractable(Affordable());
}

void ScavengersUnlockSlotView::UnlockSlot() {
    const bool affordable = Affordable();
    if (m_unlockButton) m_unlockButton->SetInteractable(affordable);
    if (!affordable) return;
    ManagerScavengers* slots = Static_Managers::ManagerScavengers();
    // The manager can still refuse; the view is then drawn again from what holds now.
    if (!slots || !slots->UnlockNewSlot()) return SetView();
    // Off while the animation plays, so that a second tap does not buy the slot after it.
    if (m_unlockButton) m_unlockButton->SetInteractable(false);
    PlayUnlockAnimation();
}

void ScavengersUnlockSlotView::PlayUnlockAnimation() {
    const ManagerScavengers* slots = Static_Managers::ManagerScavengers();
    // Without the parts to animate, or the manager that carries the finish, go straight to the
    // finish's last step.
    if (!m_imageGroup || !m_unlockButton || !slots) return SetView();
    platform::Transform& group = m_imageGroup->transform();
    platform::Transform& button = m_unlockButton->transform();
    platform::TransformTweens::Scale(group, m_animationFinalScale, m_animationTime).SetEase(platform::Ease::InOutFlash);
    platform::TransformTweens::Scale(button, 0.0f, m_animationTime).SetEase(platform::Ease::InOutFlash);
    std::vector<platform::ui::Graphic*> images;
    for (platform::ui::Image* image : m_imageGroup->GetComponentsInChildren<platform::ui::Image>(true)) images.push_back(image);
    GraphicFade::To(images, 0, m_animationTime, platform::Ease::InOutFlash, *m_imageGroup);
    // The finish runs on the slots' manager: it comes even when the popup closes meanwhile.
    const platform::Ref<ScavengersUnlockSlotView> self = this;
    std::vector<platform::Ref<platform::ui::Graphic>> kept(images.begin(), images.end());
    platform::Tweens::DelayedCall(m_animationTime, [self, kept] {
        for (const auto& image : kept)
            if (image) image->color = image->color.WithAlpha(1);
        if (!self || !self->m_imageGroup || !self->m_unlockButton) return;
        for (platform::Transform* part : {&self->m_imageGroup->transform(), &self->m_unlockButton->transform()}) {
            // Stopped first, so that a last tween step cannot overwrite the scale of 1.
            platform::TransformTweens::Kill(*part, false);
            part->localScale = {1, 1, 1};
        }
        self->SetView();
    }).SetTarget(slots->gameObject());
}
