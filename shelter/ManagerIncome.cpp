/*
 * Turns elapsed clock time into stock changes and keeps the shelter's rates, caps and boosts in
 * step with its rooms and hobos. OnFirstFrame loads the starting values; after that a positive
 * clock step leads to a Tick, which burns stock at the rates of the last recount, runs the hooked
 * steps and then recounts. New stock goes to the bars first and the boosts are read back from
 * them, so that order matters. Cans take their own path: the stock changes at once while a routine
 * counts the shown number up.
 */
#include "shelter/ManagerIncome.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "framework/clock/ManagerTime.h"
#include "framework/content/ContentDataTable.h"
#include "framework/events/GameEventBus.h"
#include "framework/events/PlainGameEvents.h"
#include "framework/events/ResourceGameEvent.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerObjectHumans.h"
#include "hobos/ThisHuman.h"
#include "platform/core/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "shelter/ManagerObjectRooms.h"
#include "shelter/Rooms.h"
#include "shelter/ThisBar.h"
#include "shelter/ThisRoom.h"
#include "shelter/ThisRoomBedroom.h"
#include "shelter/ThisRoomWarehouse.h"

namespace {

using Room = Rooms::Room;

// Rooms that hold no work and use no scrap: placeholders, the street, the entrance, lifts, the metro.
bool UsesScrap(Room kind) {
    switch (kind) {
        case Room::none: case Room::free_lift: case Room::free_room: case Room::street:
        case Room::entrance: case Room::transport_0: case Room::metro:
            return false;
        default:
            return true;
    }
}

void SetText(const platform::Ref<platform::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// The shortest text that reads back as the same number: 12 for 12, 12.5 for 12.5.
std::string General(float value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

void Dispatch(GameEvent& e) {
    if (GameEventBus* bus = Static_Managers::GameEventBus()) bus->Dispatch(e);
}

}  // namespace

int ManagerIncome::SettingInt(const char* key) const {
    const ContentRow* row = settings ? settings->GetRow(key) : nullptr;
    if (!row) throw std::runtime_error(std::string("The economy settings have no row \"") + key + "\".");
    return (*row)["value"].ToInt();
}

void ManagerIncome::OnFirstFrame() {
    initHumanCap = SettingInt("initNpcCap");
    initScrapCap = SettingInt("initScrapCap");
    currentAlcohol(static_cast<float>(SettingInt("initAlcohol")));
    currentTabaco(static_cast<float>(SettingInt("initTabaco")));
    currentScrap(static_cast<float>(SettingInt("initScrap")));
    currentCans = SettingInt("initCans");
    currentTokens(SettingInt("initTokens"));
    currentPills = SettingInt("initPills");
    currentWater = SettingInt("initWater");
    // The scrap rates have to be read before the recount below, which applies them to each room.
    if (!usageData) throw std::runtime_error("ManagerIncome has no scrap usage row.");
    scrapBaseUsagePerM = (*usageData)["scrapBaseUsage"].ToFloat();
    scrapUsageSize2 = (*usageData)["scrapUsageSize2"].ToFloat();
    scrapUsageSize3 = (*usageData)["scrapUsageSize3"].ToFloat();
    scrapUsageLvl = (*usageData)["scrapUsageLvl"].ToFloat();
    ShowCans(static_cast<float>(currentCans));
    UpdateAllUsageAndDemand();
    UpdateHumanCap();
    UpdateScrapCap();
}

void ManagerIncome::OnFrame() {
    if (const double dt = ManagerTime::StepSince(lastUpdateTime); dt > 0) Tick(static_cast<float>(dt));
}

// Usage is charged before production, so goods a hook adds are first used in the next tick, even
// when one tick covers a long gap. The panels come last and see the finished state.
void ManagerIncome::Tick(float dt) {
    MakeAllUsageTicks(dt);
    productionTick.Invoke(dt);
    learnTick.Invoke(dt);
    // A set decision takes the place of the recount, so it must lead to UpdateAllUsageAndDemand
    // itself or the rates stay as they were.
    if (electricityDecision) electricityDecision();
    else UpdateAllUsageAndDemand();
    openPanelsUpdate.Invoke();
}

void ManagerIncome::UseStock(const char* key, float& stock, float usagePerM, float deltaTime) {
    // Rates are per minute and deltaTime is in seconds: 6 per minute over 30 seconds asks for 3,
    // and a stock of 2 gives 2 and stops at zero.
    const float used = std::min(usagePerM * deltaTime / 60.0f, stock);
    stock -= used;
    UpdateBarsStock();
    GetAllBoosts();
    ResourceGameEvent e(key, -used, stock, true);
    ManagerObjectRooms::FocusOnMaker(e);
    Dispatch(e);
}

void ManagerIncome::MakeAllUsageTicks(float deltaTime) {
    UseStock("alcohol", _currentAlcohol, usageAlcoholPerM, deltaTime);
    // The spelling "tabacco" is the key that GetRoomMaking compares with; another spelling would
    // find no room to focus on.
    UseStock("tabacco", _currentTabaco, usageTabacoPerM, deltaTime);
    UseStock("scrap", _currentScrap, usageScrapPerM, deltaTime);
}

// The bars must get the new stock before GetAllBoosts reads their boosts. The value is stored as
// given, so its range is the caller's matter.
void ManagerIncome::currentAlcohol(float value) {
    _currentAlcohol = value;
    UpdateBarsStock();
    GetAllBoosts();
}

void ManagerIncome::currentTabaco(float value) {
    _currentTabaco = value;
    UpdateBarsStock();
    GetAllBoosts();
}

void ManagerIncome::currentScrap(float value) {
    _currentScrap = value;
    UpdateBarsStock();
    GetAllBoosts();
}

void ManagerIncome::currentTokens(int value) {
    _currentTokens = value;
    tokensChanged.Invoke();
}

// The stock changes at once and the counter catches up. A change during a running count stops it
// and starts from the real stock, not from the number shown: 100 plus 50, then 20 more halfway,
// restarts at 150 and runs to 170.
void ManagerIncome::ChangeCansValue(int change) {
    if (m_cansCoroutine) StopRoutine(m_cansCoroutine);
    const float from = static_cast<float>(currentCans);
    currentCans += change;
    m_cansCoroutine = StartRoutine(TextUpdater(from, static_cast<float>(currentCans), 1.0f));
}

void ManagerIncome::ShowCans(float value) {
    m_cansShown = value;
    // Half to even, like the default rounding of the float environment.
    SetText(textAmmountCans, std::to_string(static_cast<long long>(std::nearbyint(value))));
}

// Eases by the time passed rather than by a count of fixed steps, so that the counter lands on
// the target when the time is up whatever the frame rate and the size of the gain.
platform::Routine ManagerIncome::TextUpdater(float from, float to, float time) {
    // A loss or a change of zero is not counted down; the new value appears whole on the next
    // frame.
    if (to <= from) {
        co_await platform::NextFrame();
        ShowCans(to);
        co_return;
    }
    float elapsed = 0;
    ShowCans(from);
    while (elapsed < time) {
        co_await platform::NextFrame();
        elapsed += platform::Time::DeltaTime();
        // From 100 to 150 in 1 second, a quarter of a second in gives 112.5, which ShowCans prints
        // as 112.
        ShowCans(elapsed >= time ? to : from + (to - from) * (elapsed / time));
    }
}

float ManagerIncome::CalculateScrapUsageOverall(const ThisRoom& room) const {
    // Level 1 pays the plain rate and each further level adds scrapUsageLvl of it. With a rate of
    // 2, a level factor of 0.5 and a size 2 factor of 0.1, level 3 gives a base of 4, and a size 2
    // room uses 2 * 4 * 1.1 = 8.8.
    const float base = scrapBaseUsagePerM * (1 + scrapUsageLvl * static_cast<float>(room.lvl() - 1));
    switch (room.size()) {
        case 3: return 3 * base * (1 + scrapUsageSize3);
        case 2: return 2 * base * (1 + scrapUsageSize2);
        default: return base;
    }
}

float ManagerIncome::CalculateScrapUsageNow(const ThisRoom& room) const {
    return room.electricity() ? CalculateScrapUsageOverall(room) : 0.0f;
}

// Adds to running sums, so the caller zeroes them first. An unpowered room still counts in the
// demand.
void ManagerIncome::AddScrapUsage(const ThisRoom& room) {
    const float u = CalculateScrapUsageOverall(room);
    demandScrapPerM += u;
    if (!usageLocked && room.electricity()) usageScrapPerM += u;
}

ManagerIncome::UsageBatch::UsageBatch(ManagerIncome& income) : income(&income) { ++income.usageBatches; }

ManagerIncome::UsageBatch::~UsageBatch() {
    // Inner batches return here, as does one whose income is gone. The count is already zero when
    // the updates run, so they do the work instead of noting it again.
    if (!income || --income->usageBatches > 0) return;
    if (std::exchange(income->capDue, false)) income->UpdateHumanCap();
    if (std::exchange(income->usageDue, false)) income->UpdateAllUsageAndDemand();
}

void ManagerIncome::UpdateAllUsageAndDemand() {
    if (usageBatches > 0) {
        usageDue = true;
        return;
    }
    usageScrapPerM = demandScrapPerM = 0;
    // The electricity list is not part of all, since its rooms are filed in production too and
    // would be counted twice.
    if (const ManagerObjectRooms* rooms = Static_Managers::ManagerObjectRooms())
        for (const ManagerObjectRooms::RoomList* list : rooms->all)
            for (const auto& object : *list) {
                const ThisRoom* room = object ? object->GetComponent<ThisRoom>() : nullptr;
                if (room && UsesScrap(room->roomId)) AddScrapUsage(*room);
            }
    usageAlcoholPerM = usageTabacoPerM = demandAlcoholPerM = demandTabacoPerM = 0;
    if (const ManagerObjectHumans* humans = Static_Managers::ManagerObjectHumans())
        humans->ForEachAssigned([&](const ThisHuman& human) {
            demandAlcoholPerM += human.usageAlcohol;
            demandTabacoPerM += human.usageTabaco;
            // Hobos flagged inStreet or inQueueBack raise the demand but use nothing.
            if (!human.inStreet() && !human.inQueueBack() && !usageLocked) {
                usageAlcoholPerM += human.usageAlcohol;
                usageTabacoPerM += human.usageTabaco;
            }
        });
    if (barAlcohol) barAlcohol->demand(demandAlcoholPerM);
    if (barTabaco) barTabaco->demand(demandTabacoPerM);
    if (barScrap) {
        barScrap->demand(demandScrapPerM);
        // Goes out on every recount while the cap lies below the margin, so handlers must expect
        // repeats.
        if (currentScrapCap < barScrap->rightMargin) {
            StorageGameEvent e;
            Dispatch(e);
        }
    }
    GetAllBoosts();
}

namespace {
// The summed capacity of the filed rooms of one list that carry the component.
template <class Kind, class Cap>
int SumOfCaps(ManagerObjectRooms::RoomList ManagerObjectRooms::*list, Cap capOf) {
    int sum = 0;
    if (const ManagerObjectRooms* rooms = Static_Managers::ManagerObjectRooms())
        for (const auto& object : rooms->*list)
            if (const Kind* room = object ? object->GetComponent<Kind>() : nullptr) sum += capOf(*room);
    return sum;
}
}  // namespace

void ManagerIncome::UpdateHumanCap() {
    if (usageBatches > 0) {
        capDue = true;
        return;
    }
    const int bedrooms = SumOfCaps<ThisRoomBedroom>(&ManagerObjectRooms::bedroom,
                                                    [](const ThisRoomBedroom& b) { return b.cap; });
    currentHumanCap = static_cast<float>(initHumanCap + bedrooms);
    UpdateHumansCount();
}

void ManagerIncome::UpdateScrapCap() {
    const int warehouses = SumOfCaps<ThisRoomWarehouse>(&ManagerObjectRooms::storage,
                                                        [](const ThisRoomWarehouse& w) { return w.cap(); });
    currentScrapCap = static_cast<float>(initScrapCap + warehouses);
}

void ManagerIncome::UpdateHumansCount() {
    const ManagerObjectHumans* humans = Static_Managers::ManagerObjectHumans();
    currentHumansCount = humans ? humans->GetTotalHumansCount() : 0;
    ShowHumansCount();
}

// Writes the stored count and cap without recounting, so UpdateHumansCount has to run first when
// hobos came or went.
void ManagerIncome::ShowHumansCount(const std::string& colour) {
    const std::string count = std::to_string(currentHumansCount) + " / " + General(currentHumanCap);
    SetText(textAmmountHumans, colour.empty() ? count : "<color=" + colour + ">" + count + "</color>");
}

void ManagerIncome::UpdateBarsStock() {
    // Cans are absent here: ShowCans writes their text, and a write from here would break into a
    // running count.
    if (barAlcohol) barAlcohol->currentStock(_currentAlcohol);
    if (barTabaco) barTabaco->currentStock(_currentTabaco);
    if (barScrap) barScrap->currentStock(_currentScrap);
    SetText(textAmmountTokens, std::to_string(_currentTokens));
    SetText(textAmmountTokensList, std::to_string(_currentTokens));
    SetText(textAmmountPills, std::to_string(currentPills));
    SetText(textAmmountWater, std::to_string(currentWater));
}

void ManagerIncome::GetAllBoosts() {
    boostAlcohol = barAlcohol ? barAlcohol->currentBoost : 0.0f;
    boosTabaco = barTabaco ? barTabaco->currentBoost : 0.0f;
    boostScrap = barScrap ? barScrap->currentBoost : 0.0f;
    UpdateBoostAmmount();
}

void ManagerIncome::UpdateBoostAmmount() {
    const float sum = boostAlcohol + boosTabaco + boostScrap;
    // A negative sum brings its own sign: 12.5 reads +12.5% and -5 reads -5%.
    SetText(textAmmountBoost, (sum >= 0 ? "+" : "") + General(sum) + "%");
}

bool ManagerIncome::IsCurrentStockOnFirstBoost() const { return !barScrap || barScrap->IsCurrentStockOnFirstBoost(); }
