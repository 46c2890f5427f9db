/*
 * Keeps the units of alcohol and tobacco chosen for a trip within the stocks, shows the resulting
 * time, and on start takes them from the stocks and sends the hobo. Button clicks and resource
 * events both change the two counts and then redraw through UpdateView. The card being prepared is
 * asked from the group view each time and never kept here, so selecting another card needs no
 * change to this panel's state. Nothing is spent until SendScavenger has passed all its checks.
 */
#include "scavenging/ScavengePreparingPanel.h"

#include <algorithm>
#include <cmath>

#include "framework/events/GameEventBus.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ThisHuman.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scavenging/ManagerScavengers.h"
#include "scavenging/ScavengersAssignButtonView.h"
#include "scavenging/ScavengersGroupView.h"
#include "services/analytics/Analytics.h"
#include "shelter/ManagerIncome.h"

namespace {

// A partial last unit counts as a whole one.
int Units(float stock) { return std::max(0, static_cast<int>(std::ceil(stock))); }

// Without an income manager the stock reads as 0, so the choice is held at 0 and the increase
// button is disabled.
float Alcohol() {
    const ManagerIncome* income = Static_Managers::ManagerIncome();
    return income ? income->currentAlcohol() : 0;
}

float Tabaco() {
    const ManagerIncome* income = Static_Managers::ManagerIncome();
    return income ? income->currentTabaco() : 0;
}

void Spend(const char* event, int units) {
    if (units > 0) Analytics::Analytics::CreateEvent(event, 2).AddParam("value", units).AddParam("place", "scavenge").Send();
}

}  // namespace

void ScavengePreparingPanel::OnCreate() {
    const std::pair<platform::Ref<platform::ui::Button>*, std::function<void()>> wiring[6] = {
        {&m_alcoholIncrease, [this] { ChangeAlcohol(true); }}, {&m_alcoholDecrease, [this] { ChangeAlcohol(false); }},
        {&m_tabacoIncrease, [this] { ChangeTabaco(true); }},   {&m_tabacoDecrease, [this] { ChangeTabaco(false); }},
        {&m_cancelButton, [this] { CancelScavenger(); }},      {&m_startButton, [this] { SendScavenger(); }}};
    // A button not set in the editor is skipped and its subscription stays empty. The
    // subscriptions are kept in the panel because their callbacks hold its pointer.
    for (int i = 0; i < 6; ++i)
        if (*wiring[i].first) clicks[i] = (*wiring[i].first)->onClick.Subscribe(wiring[i].second);
    ResetValues();
}

// Resource events are heard only while the panel is enabled. The arrows, amounts and time are
// redrawn here because the stocks or the card may have changed in between.
void ScavengePreparingPanel::OnEnable() {
    if (GameEventBus* bus = Static_Managers::GameEventBus())
        bus->Register(GameEventType::RESOURCE, GameEventCallback::Bind(this, &ScavengePreparingPanel::OnResource));
    UpdateView();
}

void ScavengePreparingPanel::OnDisable() {
    if (GameEventBus* bus = Static_Managers::GameEventBus())
        bus->Unregister(GameEventType::RESOURCE, GameEventCallback::Bind(this, &ScavengePreparingPanel::OnResource));
}

void ScavengePreparingPanel::ResetValues() {
    m_alcohol = 0;
    m_tabaco = 0;
    UpdateView();
}

void ScavengePreparingPanel::ChangeAlcohol(bool increase) {
    // The upper bound is the stock rounded up: with 2.5 in stock the choice stops at 3. At 0 a
    // decrease changes nothing.
    m_alcohol = std::clamp(m_alcohol + (increase ? 1 : -1), 0, Units(Alcohol()));
    UpdateView();
}

void ScavengePreparingPanel::ChangeTabaco(bool increase) {
    m_tabaco = std::clamp(m_tabaco + (increase ? 1 : -1), 0, Units(Tabaco()));
    UpdateView();
}

void ScavengePreparingPanel::OnResource(GameEvent&) {
    ManageArrowButtons();
    ClampToStocks();
    UpdateView();
}

// A stock can fall below what was already chosen: with 3 units picked and 1.2 left, the choice
// drops to 2.
void ScavengePreparingPanel::ClampToStocks() {
    m_alcohol = std::clamp(m_alcohol, 0, Units(Alcohol()));
    m_tabaco = std::clamp(m_tabaco, 0, Units(Tabaco()));
}

void ScavengePreparingPanel::ManageArrowButtons() {
    // This agrees with the rounding in Units: with 2.5 in stock and 2 chosen, 0.5 is left and one
    // more may be added; at 3 the rest is negative and the button is disabled.
    if (m_alcoholIncrease) m_alcoholIncrease->SetInteractable(Alcohol() - static_cast<float>(m_alcohol) > 0);
    if (m_alcoholDecrease) m_alcoholDecrease->SetInteractable(m_alcohol > 0);
    if (m_tabacoIncrease) m_tabacoIncrease->SetInteractable(Tabaco() - static_cast<float>(m_tabaco) > 0);
    if (m_tabacoDecrease) m_tabacoDecrease->SetInteractable(m_tabaco > 0);
}

void ScavengePreparingPanel::UpdateView() {
    ManageArrowButtons();
    if (m_alcoholAmount) m_alcoholAmount->SetText(std::to_string(m_alcohol));
    if (m_tabacoAmount) m_tabacoAmount->SetText(std::to_string(m_tabaco));
    if (m_timeText) m_timeText->SetText(GetTimeText());
}

// Splits the minutes from the largest unit down, leaving out parts that are 0. For 1530 minutes, 1
// day takes 1440, 1 hour takes 60 of the remaining 90, and 30 minutes are left. A time below one
// minute leaves just the label.
std::string ScavengePreparingPanel::TimeText(float minutes) {
    const float days = std::floor(minutes / 1440);
    minutes -= days * 1440;
    const float hours = std::floor(minutes / 60);
    const float rest = std::floor(minutes - hours * 60);
    std::string text = "Time: ";
    if (days > 0) text += "Days: " + std::to_string(static_cast<long long>(days)) + ", ";
    if (hours > 0) text += "Hours: " + std::to_string(static_cast<long long>(hours)) + ", ";
    if (rest > 0) text += "Minutes: " + std::to_string(static_cast<long long>(rest)) + ", ";
    return text;
}

std::string ScavengePreparingPanel::GetTimeText() const {
    const ScavengersAssignButtonView* card = m_groupView ? m_groupView->CurrentScavengerAssignButton() : nullptr;
    const ManagerScavengers* slots = Static_Managers::ManagerScavengers();
    if (!card || !slots) return "";
    // Uses the same formula and inputs as the send, so the text follows each change of the units.
    return TimeText(slots->GetScavengingMinutes(card->GetAssignedScavengerStreetLevel(), m_alcohol, m_tabaco));
}

void ScavengePreparingPanel::SendScavenger() {
    ScavengersAssignButtonView* card = m_groupView ? m_groupView->CurrentScavengerAssignButton() : nullptr;
    ManagerIncome* income = Static_Managers::ManagerIncome();
    const ManagerScavengers* slots = Static_Managers::ManagerScavengers();
    // Only a card in Preparing may be sent, so a second tap after a successful send stops here and
    // takes no supplies again.
    if (!card || !income || !slots || card->SlotState() != ScavengingSlotState::Preparing) return;
    // He may have started fighting, partying or died since he was put on the card.
    const ThisHuman* hobo = card->Hobo();
    // ScavengerGroup::Send makes this same test, but it has to be made here as well, before the
    // stocks are touched, or a refused hobo would still cost the supplies.
    if (!hobo || !ScavengerGroup::MayLeaveNow(*hobo)) return;
    // The counts may be out of date: stock changes are not heard while the panel is disabled, and
    // OnEnable redraws without clamping.
    ClampToStocks();
    income->currentTabaco(income->currentTabaco() - static_cast<float>(m_tabaco));
    Spend("currency_tabacco_spend", m_tabaco);
    income->currentAlcohol(income->currentAlcohol() - static_cast<float>(m_alcohol));
    Spend("currency_alcohol_spend", m_alcohol);
    Analytics::Analytics::CreateEvent("hobo_scavenge", 0).Send();
    const float minutes = slots->GetScavengingMinutes(card->GetAssignedScavengerStreetLevel(), m_alcohol, m_tabaco);
    card->Send(minutes);
}

void ScavengePreparingPanel::CancelScavenger() {
    // Supplies are taken only on sending, so there is nothing to give back. The chosen units stay
    // as they are until ResetValues.
    if (m_groupView) m_groupView->RemoveScavengerFromCurrentSlot();
}
