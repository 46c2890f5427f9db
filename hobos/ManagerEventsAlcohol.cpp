/*
 * Sizes a party by the surplus in the alcohol bar and, on each frame with a valid clock, moves at
 * most one hobo toward that size. A frame drops references to hobos that are gone, ends the pills
 * that have run out, decides on one join or return, and last compares the party with the frame
 * before to send the finish event. The two lists are the shared state: their joint length is the
 * party size, and a pill moves a hobo from one to the other. Joins and returns also recompute the
 * hobo's work room, whose output or capacity depends on who is there.
 */
#include "hobos/ManagerEventsAlcohol.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "framework/clock/ManagerTime.h"
#include "framework/content/ContentDataTable.h"
#include "framework/events/PartyGameEvent.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerFeaturesBlocker.h"
#include "hobos/ManagerObjectHumans.h"
#include "shelter/ManagerObjectRooms.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisHumanUI.h"
#include "platform/math/Random.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ManagerIncome.h"
#include "shelter/Rooms.h"
#include "shelter/ThisBar.h"
#include "shelter/ThisRoom.h"
#include "shelter/ThisRoomBedroom.h"
#include "shelter/ThisRoomProduction.h"
#include "shelter/ThisRoomWarehouse.h"

namespace {

bool Holds(const std::vector<platform::Ref<ThisHuman>>& list, const ThisHuman& human) {
    return std::ranges::any_of(list, [&](const auto& h) { return h.Get() == &human; });
}

void ShowPillSparkles(const ThisHuman& human, bool show) {
    if (human.ui) human.ui->Show(ThisHumanUI::Widget::pillSparkles, show);
}

}  // namespace

void ManagerEventsAlcohol::ValidateSettings(const ContentDataTable& settings) {
    // The negated form also turns away a NaN, which a plain test for 1 or less would let through.
    if (!(settings.SettingValue("eventAlcoholCapRatio").ToFloat() > 1))
        throw std::runtime_error("Content table \"" + settings.name +
                                 "\": \"eventAlcoholCapRatio\" must be above 1, the full mark of the alcohol bar.");
    if (settings.SettingValue("pillTimeM").ToFloat() < 0)
        throw std::runtime_error("Content table \"" + settings.name + "\": \"pillTimeM\" cannot be negative.");
}

void ManagerEventsAlcohol::OnCreate() {
    Static_Managers::Publish(*this);
    if (!settingsData) throw std::runtime_error("ManagerEventsAlcohol has no settings.");
    ValidateSettings(*settingsData);
    pillTimeM = settingsData->SettingValue("pillTimeM").ToFloat();
    eventAlcoholRatio = settingsData->SettingValue("eventAlcoholCapRatio").ToFloat();
}

void ManagerEventsAlcohol::OnFirstFrame() {
    if (!managerIncome) managerIncome = Static_Managers::ManagerIncome();
    if (!managerObjectRooms) managerObjectRooms = Static_Managers::ManagerObjectRooms();
    if (!managerObjectHumans) managerObjectHumans = Static_Managers::ManagerObjectHumans();
    // Has to follow the lookup of the income manager, which supplies the bar. A bar set beforehand
    // is kept; with none, no party is decided at all.
    if (!barAlcohol && managerIncome) barAlcohol = managerIncome->barAlcohol;
    if (ManagerBuilding* building = Static_Managers::ManagerBuilding())
        takenOver = building->RoomTakenOver.Subscribe([this](ThisRoom& old, ThisRoom& now) { OnRoomTakenOver(old, now); });
}

void ManagerEventsAlcohol::OnFrame() {
    if (!ManagerTime::IsValid()) return;
    // Hobos that are gone leave no holes in the lists.
    std::erase_if(humansOnParty, [](const auto& h) { return !h; });
    std::erase_if(humansPillUsed, [](const auto& h) { return !h; });
    // The pill tick and the random return dereference list entries without a test, so both rely on
    // the erasures above. Ending pills before the decision lets a freed place be filled in the
    // same frame.
    TickPillUsedTime();
    EventAlcoholDecision();
    SendFinishWhenOver();
}

int ManagerEventsAlcohol::GetCurrentPartySize() const {
    return static_cast<int>(humansOnParty.size() + humansPillUsed.size());
}

void ManagerEventsAlcohol::TickPillUsedTime() {
    const std::int64_t now = ManagerTime::Now();
    // Minutes become whole seconds, so 1.5 gives 90. The test below is strict: a pill taken at
    // 1000 still holds at 1090 and ends at 1091.
    const auto lasts = static_cast<std::int64_t>(pillTimeM * 60);
    // Gathered first and erased afterwards, since erasing inside the loop would invalidate its
    // iterators.
    std::vector<ThisHuman*> sober;
    for (const auto& human : humansPillUsed)
        if (human->pillUsedTime + lasts < now) sober.push_back(human.Get());
    for (ThisHuman* human : sober) {
        std::erase_if(humansPillUsed, [&](const auto& h) { return h.Get() == human; });
        ShowPillSparkles(*human, false);
    }
}

void ManagerEventsAlcohol::EventAlcoholDecision() {
    const ManagerFeaturesBlocker* gates = Static_Managers::ManagerFeaturesBlocker();
    if (!gates || !gates->GetIsFeatureIsUnlocked(Feature::Party) || !barAlcohol) return;
    const float n = barAlcohol->normalizedCurrentStock();
    // Below the full mark the size formula would turn negative, so this case is handled apart.
    // Partiers are sent back one by one; pill users stay listed until their time is up.
    if (n < 1) {
        PartyHumanBackRand();
        return;
    }
    const int target = CalculatePartySize(n);
    const int size = GetCurrentPartySize();
    if (size == target) return;
    // Pill users count in the size but cannot be sent back, so it may stay above the target for a
    // while: with a target of 1, one partier and two pill users, the partier leaves and the size
    // rests at 2 until a pill ends.
    if (size > target) {
        PartyHumanBackRand();
        return;
    }
    ThisRoomBedroom* room = GetFreeRoomForParty();
    ThisHuman* human = room ? GetFreeHumanForParty() : nullptr;
    if (!human) return;
    PartyHumanGo(*room, *human);
    // The size was taken before this join, so 0 means that this hobo opens the party. While a pill
    // user is still listed, a new partier continues the old party and no start is announced.
    if (size != 0) return;
    PartyGameEvent("start").SetFocusTarget(&room->gameObject()).Dispatch();
    PartyStarted.Invoke();
}

void ManagerEventsAlcohol::SendFinishWhenOver() {
    // Working from the lists instead of from the returns also covers a party emptied by
    // RemoveHumanFromEvent. Since pill users count, the finish waits for the last pill to run out.
    const bool running = GetCurrentPartySize() > 0;
    if (partyRunning && !running) PartyGameEvent("finish").Dispatch();
    partyRunning = running;
}

int ManagerEventsAlcohol::CalculatePartySize(float normalized) const {
    const std::size_t sheltered = managerObjectHumans ? managerObjectHumans->humansInShelter().size() : 0;
    // The surplus as a share of the way from the full mark to the ratio, times the sheltered
    // hobos, fraction cut off. With a ratio of 1.5, a stock of 1.25 and 7 hobos: 0.25 / 0.5 * 7 =
    // 3.5, so 3. A stock above the ratio asks for more hobos than there are; joining then stops
    // when no free one is found.
    return static_cast<int>((normalized - 1) / (eventAlcoholRatio - 1) * static_cast<float>(sheltered));
}

void ManagerEventsAlcohol::PartyHumanBackRand() {
    if (humansOnParty.empty()) return;
    // One draw a frame: when it hits a dead partier nobody goes back, and a later frame draws
    // again.
    const int pick = platform::Random::Shared().Range(0, static_cast<int>(humansOnParty.size()));
    ThisHuman& human = *humansOnParty[static_cast<std::size_t>(pick)];
    // A dead partier stays until he is revived or given up.
    if (human.isAlive) PartyHumanBack(human);
}

ThisRoomBedroom* ManagerEventsAlcohol::GetFreeRoomForParty() const {
    if (!managerObjectRooms) return nullptr;
    for (const auto& room : managerObjectRooms->bedroom)
        if (auto* bedroom = room ? room->GetComponent<ThisRoomBedroom>() : nullptr;
            bedroom && !room->IsDestroying() && bedroom->IsFreeSpaceOnPart())
            return bedroom;
    return nullptr;
}

ThisHuman* ManagerEventsAlcohol::GetFreeHumanForParty() const {
    if (!managerObjectHumans) return nullptr;
    for (const auto& object : managerObjectHumans->humansInShelter()) {
        ThisHuman* human = object ? object->GetComponent<ThisHuman>() : nullptr;
        // The test against humansPillUsed is what keeps a sobered hobo from being picked again
        // before his pill ends.
        if (human && human->isAlive && !human->IsOnTheParty() && !Holds(humansPillUsed, *human)) return human;
    }
    return nullptr;
}

void ManagerEventsAlcohol::PartyHumanGo(ThisRoomBedroom& room, ThisHuman& human) {
    humansOnParty.emplace_back(&human);
    room.PartyHumanAdd(human, false);
    // Raised once the list and the bedroom both have him, so a listener finds the join complete.
    PartyMemberChanged.Invoke(human, true);
    UpdateHumanRoomDependieces(human);
}

void ManagerEventsAlcohol::PartyHumanBack(ThisHuman& human) {
    std::erase_if(humansOnParty, [&](const auto& h) { return h.Get() == &human; });
    // A hobo without a party room is still unlisted and announced; only the bedroom's part is
    // skipped.
    if (auto* bedroom = human.roomParty ? human.roomParty->GetComponent<ThisRoomBedroom>() : nullptr)
        bedroom->PartyHumanRemove(human, false);
    PartyMemberChanged.Invoke(human, false);
    UpdateHumanRoomDependieces(human);
}

void ManagerEventsAlcohol::UpdateHumanRoomDependieces(ThisHuman& human) {
    // This is the room he belongs to, not roomParty, where he celebrates.
    platform::GameObject* room = human.room().Get();
    const ThisRoom* kind = room ? room->GetComponent<ThisRoom>() : nullptr;
    if (!kind) return;
    switch (Rooms::GetRoomPurpose(kind->roomId)) {
        case Rooms::Purpose::production:
            if (auto* production = room->GetComponent<ThisRoomProduction>()) production->CalculateAll();
            break;
        case Rooms::Purpose::warehouse:
            if (auto* warehouse = room->GetComponent<ThisRoomWarehouse>()) warehouse->CalculateCap();
            break;
        // A school has nothing to recompute but still goes on to the panel refresh, which the
        // default case skips.
        case Rooms::Purpose::school: break;
        default: return;
    }
    // Open room and school panels show the room's new workers.
    if (managerIncome) managerIncome->openPanelsUpdate.Invoke();
}

bool ManagerEventsAlcohol::HumanUsePill(ThisHuman& human) {
    if (!human.isAlive || !human.IsOnTheParty() || !Holds(humansOnParty, human)) return false;
    human.pillUsedTime = ManagerTime::Now();
    ShowPillSparkles(human, true);
    // Listed as a pill user before he leaves the party, so a listener of PartyMemberChanged
    // already finds him there. A party of 5 counts 6 for that moment and 5 again afterwards, so
    // using a pill does not end it.
    humansPillUsed.emplace_back(&human);
    PartyHumanBack(human);
    return true;
}

bool ManagerEventsAlcohol::PartyHumanGoInstant(ThisHuman& human) {
    if (human.IsOnTheParty() || Holds(humansOnParty, human)) return false;
    ThisRoomBedroom* room = GetFreeRoomForParty();
    if (!room) return false;
    // Unlike PartyHumanGo, this raises neither PartyMemberChanged nor a party start.
    humansOnParty.emplace_back(&human);
    room->PartyHumanAdd(human, true);
    UpdateHumanRoomDependieces(human);
    return true;
}

// Leaves pillUsedTime as it is, so the hobo must carry the right time already: one that has run
// out takes him off the list at the next tick.
void ManagerEventsAlcohol::PillUsedAdd(ThisHuman& human) {
    if (Holds(humansPillUsed, human)) return;
    humansPillUsed.emplace_back(&human);
    ShowPillSparkles(human, true);
}

void ManagerEventsAlcohol::RemoveHumanFromEvent(ThisHuman& human) {
    std::erase_if(humansOnParty, [&](const auto& h) { return h.Get() == &human; });
    std::erase_if(humansPillUsed, [&](const auto& h) { return h.Get() == &human; });
}

void ManagerEventsAlcohol::OnRoomTakenOver(ThisRoom& old, ThisRoom& now) {
    auto* from = old.gameObject().GetComponent<ThisRoomBedroom>();
    auto* to = now.gameObject().GetComponent<ThisRoomBedroom>();
    if (!from || !to || from->peopleOnParty.empty()) return;
    // RebuildParty gets the joined list, those already in the new room first: A there and B, C in
    // the old one give A, B, C. The old room's list is emptied before the call, so no partier
    // stands in both. humansOnParty needs no change, as the same hobos are still partying.
    std::vector<platform::Ref<platform::GameObject>> partiers = to->peopleOnParty;
    partiers.insert(partiers.end(), from->peopleOnParty.begin(), from->peopleOnParty.end());
    from->peopleOnParty.clear();
    to->RebuildParty(partiers);
}
