#include "scavenging/ScavengersGroupView.h"

#include <stdexcept>

#include "framework/registries/Static_Managers.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisPanelHoboStats.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/routines/Routine.h"
#include "scavenging/ManagerScavengers.h"
#include "scavenging/ScavengeAssignPanel.h"
#include "scavenging/ScavengePreparingPanel.h"
#include "scavenging/ScavengersAssignButtonView.h"
#include "scavenging/ThisPanelScavengers.h"
#include "scavenging/ThisStreet.h"

void ScavengersGroupView::OnCreate() {
    hoboPicked = ThisPanelHoboStats::PanelSelected.Subscribe([this](ThisPanelHoboStats& card) { AssignHoboToSlot(card); });
    cardPressed = ScavengersAssignButtonView::ButtonPressed.Subscribe(
        [this](ScavengersAssignButtonView& card) { OpenCorrectWindow(card); });
    ManagerScavengers* slots = Static_Managers::ManagerScavengers();
    if (!slots) throw std::runtime_error("The scavenger cards have no slot manager.");
    slotBought = ManagerScavengers::SlotUnlocked.Subscribe([this](int index) { UnlockSlotAt(index); });
    slotsLoaded = ManagerScavengers::SlotsLoaded.Subscribe([this] { UpdateSlotsLockStatus(); });
    scavengerLoaded = ThisStreet::ScavengerLoaded.Subscribe([this](platform::GameObject& human) {
        if (ScavengersAssignButtonView* card = FirstFreeAssignSlot()) {
            card->LoadScavenger(human);
        } else {
            platform::Log::Error("No free slot card for the scavenger '" + human.name + "': he is on none.");
        }
    });
    platform::World& world = gameObject().GetWorld();
    for (int i = 0; i < slots->TotalSlots(); ++i) {
        platform::GameObject& object =
            world.Instantiate(m_assignButtonPrefab, m_assignButtonsParent ? &m_assignButtonsParent->transform() : nullptr);
        auto* card = object.GetComponent<ScavengersAssignButtonView>();
        if (!card) throw std::runtime_error("The scavenger card template \"" + m_assignButtonPrefab + "\" has no card.");
        card->SetCurrentButtonIndex(i);
        m_scavengersAssignButtons.emplace_back(card);
    }
    UpdateSlotsLockStatus();
}

void ScavengersGroupView::OnDestroy() {
    hoboPicked.Reset();
    cardPressed.Reset();
    slotBought.Reset();
    slotsLoaded.Reset();
    scavengerLoaded.Reset();
    ViewIsVisible = false;
}

void ScavengersGroupView::SetVisible(bool visible) {
    ViewIsVisible = visible;
    if (visible)
        for (const auto& card : m_scavengersAssignButtons)
            if (card) card->ResetScale();
}

bool ScavengersGroupView::AnyFreeSlot() const { return FirstFreeAssignSlot() != nullptr; }

bool ScavengersGroupView::AnyLockedSlot() const { return FirstFreeLockedSlot() != nullptr; }

ScavengersAssignButtonView* ScavengersGroupView::FirstFreeAssignSlot() const {
    for (const auto& card : m_scavengersAssignButtons)
        if (card && card->SlotState() == ScavengingSlotState::Open) return card.Get();
    return nullptr;
}

ScavengersAssignButtonView* ScavengersGroupView::FirstFreeLockedSlot() const {
    for (const auto& card : m_scavengersAssignButtons)
        if (card && card->Locked()) return card.Get();
    return nullptr;
}

bool ScavengersGroupView::HumanIsAlreadyAssigned(const platform::GameObject& human) const {
    for (const auto& card : m_scavengersAssignButtons)
        if (card && card->Human() == &human) return true;
    return false;
}

void ScavengersGroupView::SelectSlotWithHuman(platform::GameObject& human) { StartRoutine(SelectLater(&human)); }

platform::Routine ScavengersGroupView::SelectLater(platform::Ref<platform::GameObject> human) {
    co_await platform::NextFrame();
    for (const auto& card : m_scavengersAssignButtons)
        if (card) card->ResetScale();
    for (const auto& card : m_scavengersAssignButtons)
        if (card && human && card->Human() == human.Get()) {
            card->Select(false);
            break;
        }
}

void ScavengersGroupView::RemoveScavenger(const platform::GameObject& human) {
    for (const auto& card : m_scavengersAssignButtons)
        if (card && card->Human() == &human) card->RemoveScavenger();
}

void ScavengersGroupView::RemoveScavengerFromCurrentSlot() {
    if (ScavengersAssignButtonView* card = m_currentScavengerAssignButton.Get()) card->RemoveScavenger();
}

void ScavengersGroupView::UnlockSlotAt(int index) {
    if (index < 0 || index >= static_cast<int>(m_scavengersAssignButtons.size())) return;
    ScavengersAssignButtonView* card = m_scavengersAssignButtons[static_cast<std::size_t>(index)].Get();
    if (!card) return;
    if (auto* assign = m_assignView ? m_assignView->GetComponent<ScavengeAssignPanel>() : nullptr) assign->ScaleUpOnNextEnable();
    card->SetLocked(false);
    const ManagerScavengers* slots = Static_Managers::ManagerScavengers();
    card->PlayUnlockAnimation(slots ? static_cast<const platform::Object&>(slots->gameObject()) : gameObject());
}

void ScavengersGroupView::UpdateSlotsLockStatus() {
    const ManagerScavengers* slots = Static_Managers::ManagerScavengers();
    if (!slots) return;
    const int open = slots->UnlockedSlots() + slots->BoughtUnlockedSlots();
    for (std::size_t i = 0; i < m_scavengersAssignButtons.size(); ++i)
        if (ScavengersAssignButtonView* card = m_scavengersAssignButtons[i].Get()) card->SetLocked(static_cast<int>(i) >= open);
}

void ScavengersGroupView::AssignHoboToSlot(ThisPanelHoboStats& card) {
    ScavengersAssignButtonView* current = m_currentScavengerAssignButton.Get();
    ThisHuman* hobo = card.human ? card.human->GetComponent<ThisHuman>() : nullptr;
    if (!current || !hobo || current->SlotState() != ScavengingSlotState::Open) return;
    if (!ThisPanelScavengers::MayGoOut(*hobo, *this)) return;
    current->SetScavenger(hobo->gameObject());
}

void ScavengersGroupView::OpenCorrectWindow(ScavengersAssignButtonView& card) {
    m_currentScavengerAssignButton = &card;
    switch (card.SlotState()) {
        case ScavengingSlotState::Locked: ShowTopPanels(false, true, false, false); break;
        case ScavengingSlotState::Open: ShowTopPanels(true, false, false, false); break;
        case ScavengingSlotState::Preparing:
            if (auto* preparing = m_preparingView ? m_preparingView->GetComponent<ScavengePreparingPanel>() : nullptr)
                preparing->ResetValues();
            ShowTopPanels(false, false, true, false);
            break;
        case ScavengingSlotState::Sent:
            ShowTopPanels(false, false, false, true);
            if (m_panelScavengers) m_panelScavengers->SetUpScavengerPanel();
            break;
    }
}

void ScavengersGroupView::ShowTopPanels(bool assign, bool locked, bool preparing, bool sent) {
    if (m_assignView) m_assignView->SetActive(assign);
    if (m_lockedView) m_lockedView->SetActive(locked);
    if (m_preparingView) m_preparingView->SetActive(preparing);
    if (m_sentView) m_sentView->SetActive(sent);
}
