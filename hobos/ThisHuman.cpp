/*
 * Holds a hobo's state and the rules for changing it, from his random start to his death, revival
 * or removal. OnCreate checks the content row and fills the maps; after that, changes of points or
 * worn items here end in StatsFinalSetUp, which rebuilds statsFinal from scratch. Damage goes
 * through hpCurrent, whose fall to zero calls HumanDie. Death and revival share the place he
 * holds: DeathPlace lowers it for the body and HumanRessurect lifts it by the same DEATH_DROP.
 * With an angel, revival and final removal finish later, once it has played its part.
 */
#include "hobos/ThisHuman.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "combat/HoboFighter.h"
#include "framework/content/ContentDataRow.h"
#include "framework/content/ContentDataTable.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ThisAngle.h"
#include "hobos/ExpManager.h"
#include "hobos/ManagerEventsAlcohol.h"
#include "hobos/ThisHumanBody.h"
#include "hobos/ThisHumanFigure.h"
#include "hobos/ThisHumanUI.h"
#include "platform/anim/Animator.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ThisPosition.h"
#include "shelter/ThisRoom.h"
#include "shelter/ThisRoomBedroom.h"
#include "shelter/ThisRoomPlace.h"

namespace {

// Every stat starts at 1, so the pool must hold one point per stat.
constexpr int MIN_STATS_POOL = static_cast<int>(People::STATS.size());
// How far below his standing height a dead hobo's body lies.
constexpr float DEATH_DROP = 0.75f;

std::string NameRowId(int index) { return "name_" + std::to_string(index); }

template <class Value>
std::map<People::Stats, Value> ZeroStats(bool withNone) {
    std::map<People::Stats, Value> map;
    for (People::Stats stat : People::STATS) map[stat] = 0;
    if (withNone) map[People::Stats::none] = 0;
    return map;
}

}  // namespace

void ThisHuman::ValidateHumanData(const ContentDataRow& row) {
    const ContentRow& data = row.data;
    auto fail = [&](const std::string& key, const std::string& rule) {
        throw std::runtime_error(data.Where() + ": \"" + key + "\" is " + data[key].ToText() + ", " + rule);
    };
    if (data["usageAlcohol"].ToFloat() < 0) fail("usageAlcohol", "but a hobo cannot give alcohol back.");
    if (data["usageTabaco"].ToFloat() < 0) fail("usageTabaco", "but a hobo cannot give tobacco back.");
    if (data["initStatsPool"].ToInt() < MIN_STATS_POOL)
        fail("initStatsPool", "but every hobo starts with 1 point in each of the 5 stats.");
    // Negated so that a NaN is refused too, which a plain "<= 0" test would let through.
    if (!(data["initHPMax"].ToFloat() > 0)) fail("initHPMax", "but a new hobo must be alive.");
}

// InitName draws an index from the row count, so the ids must run without a gap from name_0. Three
// rows called name_0, name_1 and name_3 fail at name_2.
void ThisHuman::ValidateNameTable(const ContentDataTable& table) {
    const std::string where = "Content table \"" + table.name + "\"";
    if (table.data.empty()) throw std::runtime_error(where + " has no names.");
    for (std::size_t i = 0; i < table.data.size(); ++i) {
        const ContentRow* row = table.GetRow(NameRowId(static_cast<int>(i)));
        if (!row)
            throw std::runtime_error(where + " has " + std::to_string(table.data.size()) + " rows but no row \"" +
                                     NameRowId(static_cast<int>(i)) + "\".");
        (*row)["name"].ToText();  // fails, naming the table and row, when the name is missing
    }
}

// StatsFinalSetUp comes last because it needs the rolled stats and, through StatsCap, an
// ExpManager; without one, creation throws. Health is written straight to the fields, so the death
// check in hpCurrent does not run.
void ThisHuman::OnCreate() {
    if (!humanData) throw std::runtime_error("The hobo '" + gameObject().name + "' has no hobo row.");
    ValidateHumanData(*humanData);
    const ContentRow& data = humanData->data;
    agent = gameObject().GetComponent<platform::NavMeshAgent>();
    animator = gameObject().GetComponent<platform::Animator>();
    lastPosition = transform().GetPosition();
    usageAlcohol = data["usageAlcohol"].ToFloat();
    usageTabaco = data["usageTabaco"].ToFloat();
    pillUsedTime = 0;
    isAlive = true;
    adsToVatch = ZeroStats<int>(false);
    adsVatched = ZeroStats<int>(false);

    InitStats();
    learn = ZeroStats<float>(true);
    InitName();
    _hpMax = _hpCurrent = data["initHPMax"].ToFloat();
    SetUpBarValueHP();
    statsFinal = ZeroStats<int>(true);
    StatsFinalSetUp();
}

// One point goes to each stat and the rest fall at random: a pool of 8 gives five ones and three
// more points, which may land on the same stat. No level cap applies here; StatsFinalSetUp clamps
// the totals.
void ThisHuman::InitStats() {
    StatMap generated;
    int budget = humanData->data["initStatsPool"].ToInt();
    for (People::Stats stat : People::STATS) {
        generated[stat] = 1;
        --budget;
    }
    for (; budget > 0; --budget) {
        const int r = platform::Random::Shared().Range(0, static_cast<int>(People::STATS.size()));
        ++generated[People::STATS[static_cast<std::size_t>(r)]];
    }
    generated[People::Stats::none] = 0;
    _stats = std::move(generated);
}

void ThisHuman::InitName() {
    const ContentDataTable* names = gender == People::Gender::male ? humanMaleNames : humanFemaleNames;
    if (!names) throw std::runtime_error("The hobo '" + gameObject().name + "' has no name table.");
    const int index = platform::Random::Shared().Range(0, static_cast<int>(names->data.size()));
    const ContentRow* row = names->GetRow(NameRowId(index));
    if (!row)
        throw std::runtime_error("Content table \"" + names->name + "\" has no row \"" + NameRowId(index) + "\".");
    humanName = (*row)["name"].ToText();
    gameObject().name = humanName;
}

int ThisHuman::StatsCap() const {
    const ExpManager* exp = Static_Managers::ExpManager();
    if (!exp) throw std::runtime_error("No ExpManager: the stat cap of the hobo '" + humanName + "' is unknown.");
    return exp->StatsCap(Level);
}

void ThisHuman::itemsWear(ItemsWear value) {
    _itemsWear = std::move(value);
    StatsFinalSetUp();
}

void ThisHuman::stats(StatMap value) {
    _stats = std::move(value);
    StatsFinalSetUp();
}

// Both stops come before the assignment, so they run while _where still names the old room.
void ThisHuman::where(HoboWhere value, WhereaboutsKey) {
    PanicStop();
    HumanFireWaterStop();
    _where = std::move(value);
}

void ThisHuman::hpMax(float value) {
    _hpMax = value;
    SetUpBarValueHP();
}

// The value is held between 0 and _hpMax: with 20 of 100 left, setting -30 stores 0 and he dies.
// The old value is kept because death needs a real fall to zero; setting 0 on 0 kills nobody.
void ThisHuman::hpCurrent(float value) {
    const float before = _hpCurrent;
    _hpCurrent = value < 0 ? 0 : value > _hpMax ? _hpMax : value;
    SetUpBarValueHP();
    // A dead hobo that was healed a little does not die a second time.
    if (before != 0 && _hpCurrent == 0 && isAlive) HumanDie(false, false);
}

// Clamps after each item, so slot order can matter: with a cap of 10, 8 own points and items of +4
// and then -3 give 10 and then 7, not 9. Empty slots and items without initialised data add
// nothing.
void ThisHuman::StatsFinalSetUp() {
    const int cap = StatsCap();
    for (People::Stats stat : People::STATS) statsFinal[stat] = 0;
    for (People::Stats stat : People::STATS)
        statsFinal[stat] = platform::Mathf::Clamp(statsFinal[stat] + StatOf(_stats, stat), 0, cap);
    for (const auto& item : _itemsWear) {
        if (!item || !item->dataInited) continue;
        for (People::Stats stat : People::STATS)
            statsFinal[stat] = platform::Mathf::Clamp(statsFinal[stat] + StatOf(item->slotStats, stat), 0, cap);
    }
}

void ThisHuman::IncreaseStat(People::Stats stat) {
    int& points = _stats.at(stat);
    const int cap = StatsCap();
    if (points >= cap) return;
    if (animator) animator->SetTrigger("skillUp");
    // points refers to the stored value, so this call must come before the increment to pass the
    // old number.
    if (ui) ui->ShowSkillUp(stat, points, cap);
    ++points;
    StatsFinalSetUp();
}

void ThisHuman::DecreaseStat(People::Stats stat) {
    int& points = _stats.at(stat);
    if (points <= 1) return;
    --points;
    StatsFinalSetUp();
}

ThisHumanBody* ThisHuman::Body() const { return gameObject().GetComponent<ThisHumanBody>(); }

void ThisHuman::ItemWear(My_Enums::ItemType itemType, std::shared_ptr<DataItem> itemData) {
    _itemsWear.at(static_cast<std::size_t>(itemType)) = std::move(itemData);
    StatsFinalSetUp();
    ShowWorn(itemType);
}

void ThisHuman::ItemWearUndo(My_Enums::ItemType itemType) {
    _itemsWear.at(static_cast<std::size_t>(itemType)).reset();
    StatsFinalSetUp();
    ShowWorn(itemType);
}

void ThisHuman::ItemWearAll() {
    for (int type = 0; type < ITEM_TYPES; ++type) ShowWorn(static_cast<My_Enums::ItemType>(type));
}

void ThisHuman::ShowWorn(My_Enums::ItemType itemType) {
    ThisHumanBody* body = Body();
    if (!body) return;
    const auto& item = _itemsWear.at(static_cast<std::size_t>(itemType));
    if (item && item->dataInited) {
        body->ItemWear(itemType, item->dataItemIndex);
        return;
    }
    body->ChooseItemUndo(itemType);
    body->ChooseItemMain(itemType, true);
}

// precentage is a fraction of the maximum: 0.25 with a maximum of 120 adds 30, and the setter cuts
// off any excess. It does not revive a dead hobo, whose isAlive stays false.
void ThisHuman::HealHP(float precentage) {
    hpCurrent(_hpCurrent + _hpMax * precentage);
    ShowBarHP(true, true, true);
    if (ui) ui->PlayHeal();
}

// Writes the fields instead of using the hpCurrent setter, which would start the ordinary death;
// here zero health leads straight to the instant one.
void ThisHuman::RebuildHumansLifeHP(float hpCurrent, float hpMax) {
    _hpMax = hpMax;
    _hpCurrent = std::max(0.0f, std::min(hpCurrent, hpMax));
    SetUpBarValueHP();
    if (_hpCurrent == 0) HumanDie(true, false);
}

// He must hold a place, or DeathPlace throws. With dieWhereStanding he keeps his position but
// still takes the place's rotation, and the place becomes his destination.
void ThisHuman::HumanDie(bool instant, bool dieWhereStanding) {
    PanicStop();
    HumanFireWaterStop();
    HumanDieCLoseHeadFogs();
    HumanDieUnselect();
    // Read before isAlive is cleared, since DeathPlace lowers the place only for a hobo who was
    // standing.
    const bool wasAlive = isAlive;
    isAlive = false;
    platform::GameObject& place = DeathPlace(wasAlive);
    if (agent) agent->SetEnabled(false);
    if (!dieWhereStanding) transform().SetPosition(place.transform().GetPosition());
    transform().SetRotation(place.transform().GetRotation());
    workDestination = &place;
    workDestinationThisPos = place.GetComponent<ThisPosition>();
    if (auto* figure = gameObject().GetComponent<ThisHumanFigure>()) {
        const platform::GameObject* deathRoom = roomParty ? roomParty.Get() : _where.room.Get();
        // The side is chosen towards the middle of the room: with the middle at x 10, a body at 7
        // gets 1 and one at 12 gets -1. Dead centre gives 1.
        const float middle = deathRoom ? deathRoom->transform().GetPosition().x : transform().GetPosition().x;
        figure->headSide = middle >= transform().GetPosition().x ? 1.0f : -1.0f;
    }
    if (animator) animator->SetBool(instant ? "dieInstant" : "die", true);
    if (angle) angle->AngleFly();
    SetQuitting(false);
}

// More than a getter: it turns and moves the place. The height comes from the hobo, not from the
// place, so calling again before he moves does not lower it further.
platform::GameObject& ThisHuman::HumanDieGetPosition() { return DeathPlace(isAlive); }

// A party room is searched instead of his own when he has one. Null means no room, no
// ThisRoomPlace on it, or no place held there; DeathPlace throws on that, while HumanRessurect
// skips the lift.
platform::GameObject* ThisHuman::HeldPlace() const {
    platform::GameObject* deathRoom = roomParty ? roomParty.Get() : _where.room.Get();
    ThisRoomPlace* places = deathRoom ? deathRoom->GetComponent<ThisRoomPlace>() : nullptr;
    ThisRoomPlace::RoomPlace* held = places ? places->FindPlaceOf(gameObject()) : nullptr;
    return held ? held->place.Get() : nullptr;
}

platform::GameObject& ThisHuman::DeathPlace(bool standing) {
    platform::GameObject* held = HeldPlace();
    if (!held) throw std::runtime_error("No place to die.");
    platform::GameObject& place = *held;
    // The body lies sideways: the place faces along the view axis again.
    place.transform().SetRotation(0);
    // A hobo standing at height 2 gets his place at 1.25; once he lies at 1.25, a further call
    // leaves it there.
    platform::Vector3 position = place.transform().GetPosition();
    // A body already lying keeps its height: a new room or a warp places it, it does not sink again.
    position.y = transform().GetPosition().y - (standing ? DEATH_DROP : 0);
    place.transform().SetPosition(position);
    return place;
}

void ThisHuman::HumanDieCLoseHeadFogs() {
    if (ui) ui->HideBarAndExtinguisher();
}

void ThisHuman::HumanDieUnselect() { Unselected.Invoke(*this); }

void ThisHuman::HumanRessurect() {
    if (animator) {
        animator->SetBool("die", false);
        animator->SetBool("dieInstant", false);
    }
    if (auto* fighter = gameObject().GetComponent<HoboFighter>()) fighter->IsAlive(true);
    // He stands up as the revival plays: his place, lowered for the body, and he stand on the
    // floor again, or he would stand sunk in it and wake on the floor below.
    if (platform::GameObject* place = HeldPlace()) {
        platform::Vector3 floor = place->transform().GetPosition();
        floor.y += DEATH_DROP;
        place->transform().SetPosition(floor);
        transform().SetPosition(floor);
    }
    // The angel goes down into him and ends the revival when it has.
    if (angle) angle->AngleRespawn(*this);
    else HumanRessurectFinish();
}

// Health is filled first and the agent switched on before the room is told, so the room receives a
// hobo who is alive, at full health and able to walk.
void ThisHuman::HumanRessurectFinish() {
    hpCurrent(_hpMax);
    isAlive = true;
    if (agent) agent->SetEnabled(true);
    if (ThisRoom* home = _where.room ? _where.room->GetComponent<ThisRoom>() : nullptr) home->HumanResurectSetDestinity(*this);
}

// The party lets go of him first, while his whereabouts still stand, and the head count is
// refreshed only after he has left.
void ThisHuman::LeaveTheShelter() {
    if (ThisRoomBedroom* party = roomParty ? roomParty->GetComponent<ThisRoomBedroom>() : nullptr)
        party->PartyHumanRemove(*this, false);
    Whereabouts::Leave(*this, false, Static_Managers::ManagerObjectHumans());
    if (ManagerIncome* income = Static_Managers::ManagerIncome()) income->UpdateHumansCount();
    if (ManagerEventsAlcohol* parties = Static_Managers::ManagerEventsAlcohol()) parties->RemoveHumanFromEvent(*this);
}

// He is out of the shelter at once, though his body may stay until the angel is done; without an
// angel the object is destroyed here.
void ThisHuman::HumandDieForever() {
    LeaveTheShelter();
    // The angel flies off while he fades, then he goes.
    if (angle) angle->AngleDie(*this);
    else gameObject().GetWorld().Destroy(&gameObject());
}
