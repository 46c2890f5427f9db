/*
 * Rebuilds the running game from a loaded save. The record is repaired in place first; then rooms,
 * hobos and the places they stand in are made anew, followed by stocks, events, items and the
 * other managers' states. The steps find each other's results by saved id: allRoomsDict leads to
 * the saved rooms, allRoomsDictRebuilded to the built ones and allHumansDict to the new hobos, so
 * the order of the calls in SaveLoad matters. An entry that cannot be restored is usually logged
 * and left out, or its hobo is sent to the back door, and the load goes on.
 */
#include "framework/rebuild/ManagerRebuildAll.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>

#include "combat/ShelterAttackManager.h"
#include "framework/clock/ManagerTime.h"
#include "framework/content/ContentDataRow.h"
#include "framework/content/ContentDataTable.h"
#include "framework/rebuild/SaveIdCheck.h"
#include "framework/registries/Static_Factories.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Objects.h"
#include "hobos/FactoryItems.h"
#include "hobos/Inventory.h"
#include "hobos/ManagerEventsAlcohol.h"
#include "hobos/ManagerEventsTabaco.h"
#include "hobos/ThisFire.h"
#include "hobos/ThisPlacesFire.h"
#include "hobos/ManagerMoods.h"
#include "hobos/ManagerQueue.h"
#include "hobos/ManagerQueueBack.h"
#include "hobos/ManagerSpawn.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisHumanBody.h"
#include "hobos/Whereabouts.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "progression/ManagerLootboxes.h"
#include "progression/shop/ManagerShop.h"
#include "progression/trash/ManagerTrashSearch.h"
#include "progression/ManagerTutorial.h"
#include "progression/quests/QuestManager.h"
#include "scavenging/ManagerScavengers.h"
#include "scavenging/ThisStreet.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ManagerElectricity.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ManagerResource.h"
#include "shelter/ManagerUpgrades.h"
#include "shelter/ThisRoom.h"
#include "shelter/ThisRoomProduction.h"

namespace {

using Room = Rooms::Room;

// Agents are switched off when a hobo is made and on again once he has been put somewhere. A hobo
// without an agent is passed over.
void Agent(ThisHuman& human, bool on) {
    if (auto* agent = human.gameObject().GetComponent<platform::NavMeshAgent>()) agent->SetEnabled(on);
}

// A hobo out, or back with loot, takes a scavenger slot.
void LoadScavenger(ThisHuman& human) {
    if (ManagerScavengers* slots = Static_Managers::ManagerScavengers()) slots->group.Load(human);
}

}  // namespace

// Runs the whole load in a fixed order; a null record leaves the running game as it is.
void ManagerRebuildAll::SaveLoad(DataAll* allData) {
    if (!allData) return;
    DataAll& all = *allData;
    const int width = managerBuilding ? managerBuilding->mapSizeX : 0;
    const int height = managerBuilding ? managerBuilding->mapSizeY : 0;
    // Both repairs come before the scene is touched, since the later steps read the mended record,
    // and some of them look ids up with at(), which throws on an unknown one.
    for (const std::string& line : SaveIdCheck::Repair(all, width, height))
        platform::Log::Error("The save disagrees with itself: " + line + ".");
    for (const std::string& line : SaveValueCheck::Repair(all, Limits()))
        platform::Log::Error("The save holds a value the game cannot use: " + line + ".");

    // The economy is recounted once, after every hobo is in his place.
    std::optional<ManagerIncome::UsageBatch> recount;
    if (managerIncome) recount.emplace(*managerIncome);
    // The scavengers' slots first, before any hobo is put on one.
    if (ManagerScavengers* slots = Static_Managers::ManagerScavengers())
        slots->group.Restore(all.scavengingData.BoughtUnlockedAssignSlots);
    // The queue is emptied while the old hobos still exist, before DeleteOldHumans destroys them.
    if (managerQueue) managerQueue->DeleteAllQueue();
    DeleteOldHumans();
    RebuildRooms(all);
    RebuildHumans(all);
    // The steps from here on find hobos through Human(), which knows nobody new until this
    // dictionary is filled.
    PrepareAllHumansToDict();
    RebuildQueue(all);
    // Comes before the back queue: it needs the built rooms, and a hobo who no longer fits into
    // his room is sent to the back door from here.
    RebuildOccupants(all);
    // Also takes in the occupants of rooms that could not be rebuilt, whom RebuildRooms added to
    // the saved back queue.
    RebuildQueueBack(all);
    RebuildOutside(all);
    RebuildIncome(all.dataIncome);
    if (managerBuilding) managerBuilding->SetUpBuildedRoomsCount(all.dataBuildedRooms.buildedRooms);
    // Parties and fires come after the occupants, because they look at the room a hobo is in and
    // at the rooms already built.
    RebuildEventsAlcohol(all.dataEventsAlcohol);
    RebuildEventsTabaco(all.dataEventTabaco);
    RebuildItems(all);
    for (const DataHuman& data : all.dataAllHumans)
        if (ThisHuman* human = Human(data.humanInstanceID)) human->RebuildHumansLifeHP(data.hpCurrent, data.hpMax);
    if (managerMoods) managerMoods->LoadMood(all.dataMood.MoodLevel, all.dataMood.TicksOnThisLevel);
    // A second pass, after the mood is loaded, so that the saved wish to quit is written last.
    for (const DataHuman& data : all.dataAllHumans)
        if (ThisHuman* human = Human(data.humanInstanceID)) human->RebuildHumansWannaQuit(data.wannaQuit);
    // A save without a tutorial record counts as one with the tutorial finished.
    if (ManagerTutorial* tutorial = Static_Managers::ManagerTutorial())
        all.dataTutorial ? tutorial->InitTutorial(all.dataTutorial->tutorial, all.dataTutorial->step)
                         : tutorial->InitTutorial(std::nullopt, ManagerTutorial::FINISHED_STEP);
    // At the lowest mood nobody arrived while the game was closed.
    if (managerSpawn && !(managerMoods && managerMoods->GetCurrentMoodLevel() == 0))
        managerSpawn->SpawnOffline(all.dataSpawn.exitGameTime, all.dataSpawn.spawnTimeInterval);
    RebuildResources(all);
    if (QuestManager* quests = Static_Managers::QuestManager(); quests && all.allQuestsProgress)
        quests->SetAllQuestsProgress(*all.allQuestsProgress);
    if (ManagerLootboxes* lootboxes = Static_Managers::ManagerLootboxes(); lootboxes && all.dataLootboxes)
        lootboxes->RestoreDraws(all.dataLootboxes->ids, all.dataLootboxes->values);
    if (ManagerShop* shop = Static_Managers::ManagerShop(); shop && all.dataShop) shop->RebuildSlots(*all.dataShop);
    // Without a saved search the timer is reset, so nothing of the game that ran before the load
    // stays in it.
    if (ManagerTrashSearch* trash = Static_Managers::ManagerTrashSearch()) {
        if (const auto& saved = all.dataTrashSearch)
            trash->Restore(saved->trashCanId, saved->timeLeft, saved->leavingGameTime, saved->leavingGameDate);
        else
            trash->ResetTrashCanTimer();
    }
    if (managerIncome) managerIncome->UpdateAllUsageAndDemand();
    // Ends the batch here rather than at the end of the function, so that the economy is recounted
    // before the saved fight resumes.
    recount.reset();
    RebuildShelterAttack(all.dataShelterAttack);
}

// Restores the inventory's slots and the loot list; without an inventory both are skipped.
void ManagerRebuildAll::RebuildItems(const DataAll& all) {
    Inventory* inventory = Static_Managers::Inventory();
    if (!inventory) return;
    const DataItems& saved = all.dataItems;
    // A file from before the inventory was saved keeps the new game's layout.
    if (!saved.tabsWithSelectedSlots.empty() || !saved.tabsWithLockedSlots.empty() || !saved.tabsWithEmptySlots.empty())
        inventory->RebuildItems(saved);
    const FactoryItems* factory = Static_Factories::s_factoryItems.Get();
    ItemList loot;
    for (const auto& item : all.dataPanelItems.items) {
        // An empty text means the entry is usable. MendItem may correct an item and returns what
        // is wrong with one it cannot mend; with no factory, an initialised item is taken as it
        // is.
        const std::string problem = !item || !item->dataInited ? "it is no item" : factory ? factory->MendItem(*item) : "";
        if (!problem.empty()) {
            platform::Log::Error("A saved loot entry is left out: " + problem + ".");
            continue;
        }
        loot.push_back(item);
    }
    inventory->loot.Restore(std::move(loot), all.dataPanelItems.itemsNotificationUI);
}

// Gathers from the running game the bounds that the value repair checks against. It has to run
// before the load changes them. A bound whose source is missing keeps the default of the Limits
// struct.
SaveValueCheck::Limits ManagerRebuildAll::Limits() const {
    SaveValueCheck::Limits limits;
    limits.now = ManagerTime::Now();
    if (managerBuilding) limits.buildCards = static_cast<int>(managerBuilding->BuildCards().size());
    if (hoboSettings) limits.initHPMax = hoboSettings->data["initHPMax"].ToFloat();
    // Before the load the mood stands at its start level.
    if (managerMoods) limits.startMood = managerMoods->GetCurrentMoodLevel();
    // Goes through the room kinds by number, from 0 to metro, and looks each up in the upgrade
    // table by name. A kind without a row gets no entry in maxRoomLevel.
    if (const ManagerUpgrades* upgrades = Static_Managers::ManagerUpgrades(); upgrades && upgrades->upgradesData)
        for (int kind = 0; kind <= static_cast<int>(Room::metro); ++kind)
            if (const ContentRow* row = upgrades->upgradesData->GetRow(Rooms::RoomName(static_cast<Room>(kind))))
                limits.maxRoomLevel[static_cast<Room>(kind)] = (*row)["max_level"].ToInt();
    return limits;
}

namespace {

// A saved body list fitted to the groups of the body it is shown on: entries past the groups are
// left out, a missing entry and a model past its group's take model 0.
void FitList(std::vector<int>& chosen, const platform::Ref<platform::GameObject>& container, const std::string& what) {
    // Without a container there is nothing to compare with, so the list stays as saved.
    if (!container) return;
    const auto groups = container->transform().Children();
    if (chosen.size() > groups.size()) {
        platform::Log::Error(what + " lists " + std::to_string(chosen.size()) + " groups of " +
                             std::to_string(groups.size()) + ": the extra ones are left out.");
        chosen.resize(groups.size());
    }
    // In a group of 3 models the valid numbers are 0 to 2, so a saved 3 becomes 0. An empty group
    // is treated as having one model, so that a 0 there passes without a message.
    for (std::size_t g = 0; g < chosen.size(); ++g)
        if (chosen[g] < 0 || chosen[g] >= std::max(1, groups[g]->ChildCount())) {
            platform::Log::Error(what + " shows model " + std::to_string(chosen[g]) + " of group " + std::to_string(g) +
                                 ", which has " + std::to_string(groups[g]->ChildCount()) + ": model 0 is shown.");
            chosen[g] = 0;
        }
}

}  // namespace

// Makes the saved looks fit the body's model groups. It must run before the body and the worn
// items are shown, and after the worn items are set on the hobo, since it reads them from there.
void ManagerRebuildAll::FitBody(ThisHumanBody& body, ThisHuman& human, int id) {
    const std::string hobo = "The body of hobo " + std::to_string(id);
    FitList(body.humanGeneticsList, body.humanGenetics, hobo);
    FitList(body.humanMainList, body.humanMain, hobo + "'s clothes");
    // A worn item shows a model of its type's group.
    ThisHuman::ItemsWear worn = human.itemsWear();
    bool mended = false;
    for (std::size_t type = 0; type < worn.size(); ++type) {
        DataItem* item = worn[type].get();
        if (!item || !item->dataInited || !body.humanItems) continue;
        const auto groups = body.humanItems->transform().Children();
        // A type beyond the body's groups has 0 models, so its item is removed. With 4 models, an
        // index of 5 is set to 0 and the item stays.
        const int models = type < groups.size() ? groups[type]->ChildCount() : 0;
        if (item->dataItemIndex >= 0 && item->dataItemIndex < models) continue;
        platform::Log::Error(hobo + " wears model " + std::to_string(item->dataItemIndex) + " of item type " +
                             std::to_string(type) + ", which has " + std::to_string(models) + ": " +
                             (models > 0 ? "model 0 is shown." : "the item is left out."));
        if (models > 0) {
            item->dataItemIndex = 0;
        } else {
            worn[type].reset();
        }
        mended = true;
    }
    if (mended) human.itemsWear(worn);
}

// Destroys only the children that are hobos; other objects under the same parent stay.
void ManagerRebuildAll::DeleteOldHumans() {
    if (!allHumans) return;
    for (platform::Transform* child : allHumans->transform().Children())
        if (child->gameObject().GetComponent<ThisHuman>()) gameObject().GetWorld().Destroy(&child->gameObject());
}

// Builds the saved rooms on the grid and sends the occupants of those that do not fit to the back
// door. The record is changed on the way, so this must come before the hobos are made from it.
void ManagerRebuildAll::RebuildRooms(DataAll& all) {
    allRoomsDict.clear();
    allRoomsDictRebuilded.clear();
    // The dictionary points into the saved list, so that list must not grow, shrink or move while
    // the load runs.
    for (const DataRoom& room : all.dataAllRooms) allRoomsDict[room.gameObjectInstanceID] = &room;
    const DataMap& map = all.dataMap;
    // The entrance is recognised only at cell 0,0; otherwise the id is -1, the same number an
    // empty cell has. It is never built here, as the building manager already holds it.
    entranceId = map.map.empty() || map.At(0, 0).roomType != Room::entrance ? -1 : map.At(0, 0).room;
    if (!managerBuilding) return;
    ManagerBuilding& grid = *managerBuilding;

    std::set<int> lost;
    // Columns are scanned from left to right, so the first cell met of a room is its left end. The
    // room is built from there, and its other cells are skipped.
    for (int x = 0; x < map.width; ++x)
        for (int y = 0; y < map.height; ++y) {
            const DataMap::mapspace& cell = map.At(x, y);
            if (cell.room == -1 || cell.room == entranceId || allRoomsDictRebuilded.contains(cell.room) ||
                lost.contains(cell.room))
                continue;
            const DataRoom& saved = *allRoomsDict.at(cell.room);
            // transport_0 takes one cell, another room two per unit of size: size 2 at x = 3 gives
            // 3 + 4 - 1 = 6, so it covers cells 3 to 6.
            const int last = x + (cell.roomType == Room::transport_0 ? 0 : 2 * saved.size - 1);
            // Both ends must lie on the map before any cell is asked about; the loop then stops at
            // the first cell already taken by a room.
            bool free = grid.InMap(x, y) && grid.InMap(last, y) && grid.IsBuild(x, y);
            for (int i = x; free && i <= last; ++i) free = !grid.IsRoom(i, y);
            if (!free) {
                platform::Log::Error("Room " + std::to_string(cell.room) + " cannot be rebuilt: its cells at " +
                                     std::to_string(x) + "," + std::to_string(y) +
                                     " are no free building place; it is left out with its occupants.");
                // Remembered so that the room is not tried again from its next cell, one step
                // further right.
                lost.insert(cell.room);
                continue;
            }
            ThisRoom& room = grid.BuildSavedRoom(x, last, y, cell.roomType, saved.lvl);
            // Filed under its saved id, by which occupants, switched-off rooms and fires find it
            // later.
            RoomsRebuildedAddRoom(room, cell.room);
            RoomSetData(room, cell.room);
        }
    if (lost.empty()) return;
    // Their occupants wait at the back door, to be given a room again, with their levels and items.
    std::set<int> homeless;
    for (int id : lost)
        for (int person : allRoomsDict.at(id)->people)
            if (homeless.insert(person).second) all.DataBackQueue.people.push_back(person);
    for (DataHuman& hobo : all.dataAllHumans)
        if (homeless.contains(hobo.humanInstanceID) && hobo.hpCurrent <= 0) {
            platform::Log::Error("Hobo " + std::to_string(hobo.humanInstanceID) +
                                 " lay dead in a room that is not rebuilt: he comes back alive to the back door.");
            // He gets one health point, or his whole maximum if that is below one.
            hobo.hpCurrent = std::min(1.0f, hobo.hpMax);
        }
    std::erase_if(all.dataElectiricty.roomsOfIDs, [&](int id) { return lost.contains(id); });
}

// Puts the saved level and batch progress on a room just built. The progress is set only if the
// room has a production part and the save holds data for it.
void ManagerRebuildAll::RoomSetData(ThisRoom& room, int roomID) {
    const DataRoom& saved = *allRoomsDict.at(roomID);
    room.lvl(saved.lvl);
    auto* batch = room.gameObject().GetComponent<ThisRoomProduction>();
    if (batch && saved.productionData) {
        batch->completePrecent(saved.productionData->completePrecent);
        batch->adsVatched = saved.productionData->adsWatched;
    }
}

// Makes one hobo per saved record, with his stats, items and looks, but does not place him in a
// room or queue. If his template is missing he is left out, and later steps that name his id find
// nobody.
void ManagerRebuildAll::RebuildHumans(const DataAll& all) {
    platform::World& world = gameObject().GetWorld();
    for (const DataHuman& data : all.dataAllHumans) {
        const std::string prefab = People::GetHumanPrefab(data.gender);
        if (!world.HasTemplate(prefab)) {
            platform::Log::Error("Hobo " + std::to_string(data.humanInstanceID) + " cannot be made: there is no " +
                                 prefab + " template.");
            continue;
        }
        platform::GameObject& object = world.Instantiate(prefab, allHumans ? &allHumans->transform() : nullptr);
        ThisHuman* human = object.GetComponent<ThisHuman>();
        if (!human) continue;
        // Off until the hobo is put in his place, so that the agent does not act on him at the
        // spot where he was created.
        Agent(*human, false);
        // The saved id becomes the key of allHumansDict, so it must be set before
        // PrepareAllHumansToDict runs.
        human->gameObjectID = data.humanInstanceID;
        human->pillUsedTime = data.pillUsedTime;
        human->gender = data.gender;
        human->Level = data.level;
        human->CurrentExp = data.currentExp;
        // The hobo holds his maps by stat; the record holds them in the file's order.
        human->stats(ThisHuman::StatMap(data.stats.begin(), data.stats.end()));
        human->learn = decltype(human->learn)(data.learn.begin(), data.learn.end());
        Whereabouts::Restore(*human, data.inQueue, data.inStreet);
        // The slot is copied, so removing bad items below shortens the hobo's list and not the
        // saved one.
        human->slotOutside = data.slot;
        const std::string name = data.humanName.value_or("");
        human->humanName = name;
        // What he found on his trip is shown and handed in like any item: fitted or left out.
        const FactoryItems* factory = Static_Factories::s_factoryItems.Get();
        // Keeps an item when the problem text is empty; MendItem may have corrected it by then.
        std::erase_if(human->slotOutside.foundItems, [&](const std::shared_ptr<DataItem>& item) {
            const std::string problem = !item || !item->dataInited ? "it is no item" : factory ? factory->MendItem(*item) : "";
            if (!problem.empty()) platform::Log::Error("An item found by " + name + " is left out: " + problem + ".");
            return !problem.empty();
        });
        object.name = name;
        human->adsVatched = ThisHuman::StatMap(data.adsVatched.begin(), data.adsVatched.end());
        human->adsToVatch = ThisHuman::StatMap(data.adsToVatch.begin(), data.adsToVatch.end());
        ThisHuman::ItemsWear worn;
        // Stops at the shorter of the two lists: saved entries beyond the wear places are ignored,
        // and places without an entry stay empty.
        for (std::size_t i = 0; i < worn.size() && i < data.itemsWear.size(); ++i) worn[i] = data.itemsWear[i];
        human->itemsWear(worn);
        human->StartedEarningExpAt = data.startedEarningExpAt;
        if (auto* body = object.GetComponent<ThisHumanBody>()) {
            body->humanGeneticsList = data.humanGeneticsList;
            body->humanMainList = data.humanMainList;
            // The saved lists are already on the body and the worn items on the hobo, so the
            // fitting changes what InitRebuildAll and ItemWearAll then work with.
            FitBody(*body, *human, data.humanInstanceID);
            body->InitRebuildAll();
        }
        human->ItemWearAll();
    }
}

// Collects the new hobos by their saved ids. Should two share an id, the later child takes the
// entry.
void ManagerRebuildAll::PrepareAllHumansToDict() {
    allHumansDict.clear();
    if (!allHumans) return;
    for (platform::Transform* child : allHumans->transform().Children()) {
        // A hobo destroyed by DeleteOldHumans may still be listed as a child; without this test he
        // could take the place of a new one with the same id.
        if (child->gameObject().IsDestroying()) continue;
        if (ThisHuman* human = child->gameObject().GetComponent<ThisHuman>()) allHumansDict[human->gameObjectID] = human;
    }
}

// Returns null for an id without a hobo, which callers have to check, since the save may name
// someone who could not be made.
ThisHuman* ManagerRebuildAll::Human(int id) const {
    const auto it = allHumansDict.find(id);
    return it == allHumansDict.end() ? nullptr : it->second;
}

// Adds the hobos in their saved order and switches each agent on once he is in the queue.
void ManagerRebuildAll::RebuildQueue(const DataAll& all) {
    if (!managerQueue) return;
    for (int id : all.dataQueue.people)
        if (ThisHuman* human = Human(id)) {
            managerQueue->AddToQueue(*human);
            Agent(*human, true);
        }
}

void ManagerRebuildAll::RebuildQueueBack(const DataAll& all) {
    if (!managerQueueBack) return;
    for (int id : all.DataBackQueue.people)
        if (ThisHuman* human = Human(id)) {
            managerQueueBack->QueueAdd(*human, true);
            Agent(*human, true);
            human->SetUpHeadFogCansAndItems();
            // Back with loot: a slot holds him until it is collected.
            if (!human->slotOutside.CollectedAllItems()) LoadScavenger(*human);
        }
}

// Sends the hobos who were on a trip back to the street and gives each a scavenger slot. The slots
// were restored early in SaveLoad, so they exist by now.
void ManagerRebuildAll::RebuildOutside(const DataAll& all) {
    ThisStreet* street = Static_Objects::s_street.Get();
    for (int id : all.dataOutside.people) {
        ThisHuman* human = Human(id);
        if (!human) continue;
        if (!street) {
            platform::Log::Error("Hobo " + std::to_string(id) + " was on a trip, but there is no street: he waits at the back door.");
            if (managerQueueBack) managerQueueBack->QueueAdd(*human, true);
            Agent(*human, true);
            continue;
        }
        street->StartScavenging(human->gameObject(), -1, true);
        Agent(*human, true);
        LoadScavenger(*human);
    }
}

// Moves the listed hobos into a room in their saved order. One the room refuses goes to the back
// door; if there is no back queue, he stays unplaced with his agent off.
void ManagerRebuildAll::MoveInto(ThisRoom& room, const std::vector<int>& people) {
    for (int id : people) {
        ThisHuman* human = Human(id);
        if (!human) continue;
        if (!room.MoveHumanHere(*human, true, false)) {
            platform::Log::Error("Hobo " + std::to_string(id) + " finds no place in his saved room: he waits at the back door.");
            if (managerQueueBack) {
                managerQueueBack->QueueAdd(*human, true);
                Agent(*human, true);
            }
            continue;
        }
        Agent(*human, true);  // the move filed him with the shelter's hobos
    }
}

void ManagerRebuildAll::RebuildOccupants(const DataAll& all) {
    // The entrance is filled separately, through the building manager, because it is not among the
    // rebuilt rooms.
    if (entranceId != -1 && managerBuilding && managerBuilding->entrance)
        if (ThisRoom* entrance = managerBuilding->entrance->GetComponent<ThisRoom>(); entrance && allRoomsDict.contains(entranceId))
            MoveInto(*entrance, allRoomsDict.at(entranceId)->people);
    // In map order, as each room is complete; then the switched-off rooms in their saved order.
    std::set<int> done;
    const DataMap& map = all.dataMap;
    for (int x = 0; x < map.width; ++x)
        for (int y = 0; y < map.height; ++y) {
            const int id = map.At(x, y).room;
            const auto built = allRoomsDictRebuilded.find(id);
            // A room covers several cells, so done lets it be filled only at the first one. Empty
            // cells, the entrance and lost rooms are not in the dictionary and fall out here.
            if (built == allRoomsDictRebuilded.end() || !done.insert(id).second) continue;
            MoveInto(*built->second, allRoomsDict.at(id)->people);
        }
    // Done after everyone has moved in, so the occupants are already there when a room is switched
    // off.
    if (managerElectricity)
        for (int id : all.dataElectiricty.roomsOfIDs)
            if (const auto built = allRoomsDictRebuilded.find(id); built != allRoomsDictRebuilded.end())
                managerElectricity->RoomTurnOff(built->second->gameObject());
}

// Puts the saved stocks into the income manager, some as plain fields and some through their
// setters.
void ManagerRebuildAll::RebuildIncome(const DataIncome& saved) {
    if (!managerIncome) return;
    ManagerIncome& income = *managerIncome;
    income.currentPills = saved.currentPills;
    income.currentWater = saved.currentWater;
    income.currentTokens(saved.currentTokens);
    // Cans are changed by a difference, not set: with 500 saved and 120 at hand, 380 are added. It
    // is computed in 64 bits because the gap between two 32-bit numbers may not fit in 32, and
    // then clamped to what an int can hold.
    const std::int64_t change = std::int64_t{saved.currentCans} - income.currentCans;
    income.ChangeCansValue(static_cast<int>(std::clamp<std::int64_t>(change, INT32_MIN, INT32_MAX)));
    income.currentAlcohol(saved.currentAlcohol);
    income.currentTabaco(saved.currentTabaco);
    income.currentScrap(saved.currentScrap);
    income.lastUpdateTime = saved.lastUpdateTime;
}

// Restores who used a pill and who was partying. It relies on RebuildOccupants, since a hobo
// without a room is refused a party place.
void ManagerRebuildAll::RebuildEventsAlcohol(const DataEventsAlcohol& saved) {
    if (!managerEventsAlcohol) return;
    for (int id : saved.humansPillUsed)
        if (ThisHuman* human = Human(id)) managerEventsAlcohol->PillUsedAdd(*human);
    for (int id : saved.humansOnParty) {
        ThisHuman* human = Human(id);
        if (!human) continue;
        // Only a hobo of the shelter parties; with no free party place he stays at work.
        const bool sheltered = human->room() && human->room()->GetComponent<ThisRoom>();
        if (!sheltered || !managerEventsAlcohol->PartyHumanGoInstant(*human))
            platform::Log::Error("Hobo " + std::to_string(id) + " was at a party but has no party place now: he stays at work.");
    }
}

// Lights the saved fires again in the rebuilt rooms and calls back the hobos who fought them. A
// fire whose room was not rebuilt, or has no fire places, is logged and left out.
void ManagerRebuildAll::RebuildEventsTabaco(const DataEventTabaco& saved) {
    if (!managerEventsTabaco) return;
    ManagerEventsTabaco& fires = *managerEventsTabaco;
    fires.lastUpdateTime = saved.lastUpdateTime;
    for (const auto& [id, data] : saved.roomsInFire) {
        const auto built = allRoomsDictRebuilded.find(id);
        ThisRoom* room = built == allRoomsDictRebuilded.end() ? nullptr : built->second;
        ThisPlacesFire* places = room ? room->roomFire.Get() : nullptr;
        if (!data || !places) {
            platform::Log::Error("The fire of room " + std::to_string(id) + " has no room to burn in: left out.");
            continue;
        }
        if (data->fireInRoom.size() > places->fireInRoom.size())
            platform::Log::Error("The fire of room " + std::to_string(id) + " has more places than the room: the rest are left out.");
        fires.roomsInFire.emplace_back(room);
        places->isFire = data->isFire;
        // A negative wait is taken as 0, which means that the flames show at once.
        places->waitForFireTimeSec = data->waitForFireTimeSec > 0 ? data->waitForFireTimeSec : 0;
        // The smoke shows even while the wait still runs; the flames themselves appear only when
        // it is over.
        if (places->smoke) places->smoke->SetActive(true);
        for (std::size_t i = 0; i < places->fireInRoom.size(); ++i) {
            ThisFire* fire = places->fireInRoom[i].Get();
            if (!fire) continue;
            // A place the save does not hold is out.
            const DataEventTabaco::DataFire spot = i < data->fireInRoom.size() ? data->fireInRoom[i] : DataEventTabaco::DataFire{};
            fire->initFireLifeTime = spot.initFireLifeTime;
            fire->fireLifeTime(spot.fireLifeTime);
            if (places->waitForFireTimeSec <= 0 && fire->Burns()) fire->gameObject().SetActive(true);
        }
        // Panic is decided only now, when all fire places of the room have their saved life times.
        if (places->Burns()) room->PanicInRoomStart();
        // A second pass, so that a hobo is sent to a flame only after the whole fire stands and
        // the panic has begun. He goes only if his own flame and the room's fire still burn.
        for (std::size_t i = 0; i < places->fireInRoom.size() && i < data->fireInRoom.size(); ++i) {
            ThisFire* fire = places->fireInRoom[i].Get();
            ThisHuman* fighter = Human(data->fireInRoom[i].humanID);
            if (fire && fighter && fire->Burns() && places->Burns()) fighter->HumanFireWaterBack(*fire);
        }
        room->HeadFogExtinguisherSetAll();
    }
}

void ManagerRebuildAll::RebuildResources(const DataAll& all) {
    ManagerResource* resource = Static_Managers::ManagerResource();
    if (!resource || !all.dataResources) return;
    const DataResources& saved = *all.dataResources;
    // Names and values are two parallel lists; the shorter one sets the end, so an entry without
    // its partner is ignored.
    for (std::size_t i = 0; i < saved.resources.size() && i < saved.values.size(); ++i) {
        if (!saved.resources[i]) {
            platform::Log::Error("A saved resource has no name: left out.");
        } else if (!resource->otherResources.emplace(*saved.resources[i], saved.values[i]).second) {
            platform::Log::Error("The resource " + *saved.resources[i] + " is saved twice: the second is left out.");
        }
    }
}

// Hands the saved fighters to the attack manager as the last step of the load, when rooms, hobos
// and stocks are in place.
void ManagerRebuildAll::RebuildShelterAttack(const DataShelterAttack& attack) {
    ShelterAttackManager* manager = Static_Managers::ShelterAttackManager();
    if (!manager) return;
    std::vector<std::shared_ptr<FighterStats>> fighters;
    for (const auto& saved : attack.FighterStatsList) {
        // Fighters without health left are dropped, so the fight resumes with the living alone.
        if (!(saved.Hp > 0)) continue;
        // Each fighter is copied into an object of his own, so the fight does not change the saved
        // record.
        fighters.push_back(std::make_shared<FighterStats>(saved));
    }
    // Called even when nobody is left; the manager then gets an empty list.
    manager->ResumeSavedFight(std::move(fighters));
}
