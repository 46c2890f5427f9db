/*
 * Builds one card per slot of the scavengers' group and links the cards to the sub-view above
 * them. Control comes in through hooks: a pressed card becomes the current one and its slot state
 * picks one of four views, a picked hobo is put on the current card, and the exit door's request
 * goes on to the popup panel. Putting a hobo selects the card again, so the view follows the new
 * state without a separate call. The slots' manager must exist before OnCreate, which throws
 * without it.
 */
#include "scavenging/ScavengersGroupView.h"

#include <stdexcept>

#include "framework/registries/Static_Managers.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisPanelHoboStats.h"
#include "platform/core/World.h"
#include "scavenging/ManagerScavengers.h"
#include "scavenging/ScavengeAssignPanel.h"
#include "scavenging/ScavengePreparingPanel.h"
#include "scavenging/ScavengersAssignButtonView.h"
#include "scavenging/ThisGoOut.h"
#include "scavenging/ThisPanelScavengers.h"

void ScavengersGroupView::OnCreate() {
    hoboPicked = ThisPanelHoboStats::PanelSelected.Subscribe([this](ThisPanelHoboStats& card) { AssignHoboToSlot(card); });
    cardPressed = ScavengersAssignButtonView::ButtonPressed.Subscribe(
        [this](ScavengersAssignButtonView& card) { OpenCorrectWindow(card); });
    // The popup is made when first shown: the row, made with the scene, opens it when asked.
    popupAsked = ThisGoOut::PopupAsked.Subscribe([this](int slot) {
        if (m_panelScavengers) m_panelScavengers->OpenAt(slot);
    });
    ManagerScavengers* slots = Static_Managers::ManagerScavengers();
    if (!slots) throw std::runtime_error("The scavenger cards have no slot manager.");
    // The open card's view grows in when it is next shown.
    slotBought = slots->group.Unlocked.Subscribe([this](int) {
        if (auto* assign = m_assignView ? m_assignView->GetComponent<ScavengeAssignPanel>() : nullptr) assign->ScaleUpOnNextEnable();
    });
    platform::World& world = gameObject().GetWorld();
    // Cards are made in slot order, so a card's place in the vector is its slot index; CardAt
    // relies on this.
    for (int i = 0; i < slots->group.Count(); ++i) {
        platform::GameObject& object =
            world.Instantiate(m_assignButtonPrefab, m_assignButtonsParent ? &m_assignButtonsParent->transform() : nullptr);
        auto* card = object.GetComponent<ScavengersAssignButtonView>();
        // Skipping a card instead would shift the index of those after it.
        if (!card) throw std::runtime_error("The scavenger card template \"" + m_assignButtonPrefab + "\" has no card.");
        card->Bind(*slots, i);
        m_scavengersAssignButtons.emplace_back(card);
    }
}

void ScavengersGroupView::OnDestroy() {
    // The hooks belong to others and their handlers hold this row's raw pointer, so the
    // subscriptions must end with it.
    hoboPicked.Reset();
    cardPressed.Reset();
    slotBought.Reset();
    popupAsked.Reset();
    // The flag is static and would otherwise stay true after the row is gone.
    ViewIsVisible = false;
}

void ScavengersGroupView::SetVisible(bool visible) {
    ViewIsVisible = visible;
    if (visible)
        for (const auto& card : m_scavengersAssignButtons)
            if (card) card->ResetScale();
}

ScavengersAssignButtonView* ScavengersGroupView::CardAt(int index) const {
    // The door's -1, meaning no particular slot, ends here as null. With 4 cards, 0 to 3 are
    // valid.
    if (index < 0 || index >= static_cast<int>(m_scavengersAssignButtons.size())) return nullptr;
    return m_scavengersAssignButtons[static_cast<std::size_t>(index)].Get();
}

void ScavengersGroupView::RemoveScavengerFromCurrentSlot() {
    if (ScavengersAssignButtonView* card = m_currentScavengerAssignButton.Get()) card->Free();
}

void ScavengersGroupView::AssignHoboToSlot(ThisPanelHoboStats& card) {
    ScavengersAssignButtonView* current = m_currentScavengerAssignButton.Get();
    ThisHuman* hobo = card.human ? card.human->GetComponent<ThisHuman>() : nullptr;
    // A slot that is locked, preparing or sent ignores the pick, so its hobo is not replaced.
    if (current && hobo && current->SlotState() == ScavengingSlotState::Open) current->Put(*hobo);
}
void ScavengersGroupView::OpenCorrectWindow(ScavengersAssignButtonView& card) {
    // Set before the views switch, because SetUpScavengerPanel reads the trip through the current
    // card.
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

// The flags run assign, locked, preparing, sent, which is not the order of the enum, where Locked
// is 0 and Open is 1. OpenCorrectWindow passes one true, so the view shown before is hidden.
void ScavengersGroupView::ShowTopPanels(bool assign, bool locked, bool preparing, bool sent) {
    if (m_assignView) m_assignView->SetActive(assign);
    if (m_lockedView) m_lockedView->SetActive(locked);
    if (m_preparingView) m_preparingView->SetActive(preparing);
    if (m_sentView) m_sentView->SetActive(sent);
}
