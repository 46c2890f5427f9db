#include "scavenging/ScavengersUnlockSlotView.h"

#include "framework/registries/Static_Managers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scavenging/ManagerScavengers.h"
#include "shelter/ManagerResource.h"

void ScavengersUnlockSlotView::OnCreate() {
    if (m_unlockButton) click = m_unlockButton->onClick.Subscribe([this] { UnlockSlot(); });
}

void ScavengersUnlockSlotView::OnEnable() { SetView(); }

bool ScavengersUnlockSlotView::Affordable() const {
    const ManagerScavengers* slots = ManagerScavengers::Instance();
    const ManagerResource* resource = Static_Managers::ManagerResource();
    return slots && resource && slots->AnySlotToBuy() &&
           resource->Get(slots->UnlockValute()) >= static_cast<float>(slots->UnlockCost());
}

void ScavengersUnlockSlotView::SetView() {
    const ManagerScavengers* slots = ManagerScavengers::Instance();
    const ManagerResource* resource = Static_Managers::ManagerResource();
    if (!slots || !resource) return;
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
    if (ManagerScavengers* slots = ManagerScavengers::Instance()) slots->UnlockNewSlot();
    SetView();
}
