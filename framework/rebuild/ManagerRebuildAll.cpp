#include "framework/rebuild/ManagerRebuildAll.h"

#include <exception>

#include "combat/ShelterAttackManager.h"
#include "framework/rebuild/SaveIdCheck.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerMoods.h"
#include "hobos/ManagerObjectHumans.h"
#include "hobos/ManagerQueue.h"
#include "hobos/ManagerQueueBack.h"
#include "hobos/ManagerSpawn.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisHumanBody.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "progression/ManagerTutorial.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ManagerElectricity.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ManagerResource.h"
#include "shelter/ThisPanelBuilding.h"
#include "shelter/ThisRoom.h"
#include "shelter/ThisRoomProduction.h"

namespace {

using Room = Rooms::Room;

void Agent(ThisHuman& human, bool on) {
    if (auto* agent = human.gameObject().GetComponent<platform::NavMeshAgent>()) agent->SetEnabled(on);
}

}  // namespace

void ManagerRebuildAll::SaveLoad(DataAll* allData) {
    if (!allData) return;
    DataAll& all = *allData;
    const int width = managerBuilding ? managerBuilding->mapSizeX : 0;
    const int height = managerBuilding ? managerBuilding->mapSizeY : 0;
    for (const std::string& line : SaveIdCheck::Repair(all, width, height))
        platform::Log::Error("The save disagrees with itself: " + line + ".");

    if (managerQueue) managerQueue->DeleteAllQueue();
    DeleteOldHumans();
    RebuildRooms(all);
    RebuildHumans(all);
    PrepareAllHumansToDict();
    RebuildQueue(all);
    RebuildOccupants(all);
    RebuildQueueBack(all);
    RebuildIncome(all.dataIncome);
    if (panelBuilding) panelBuilding->SetUpBuildedRoomsCount(all.dataBuildedRooms.buildedRooms);
    for (const DataHuman& data : all.dataAllHumans)
        if (ThisHuman* human = Human(data.humanInstanceID)) human->RebuildHumansLifeHP(data.hpCurrent, data.hpMax);
    if (managerMoods) managerMoods->LoadMood(all.dataMood.MoodLevel, all.dataMood.TicksOnThisLevel);
    for (const DataHuman& data : all.dataAllHumans)
        if (ThisHuman* human = Human(data.humanInstanceID)) human->RebuildHumansWannaQuit(data.wannaQuit);
    if (ManagerTutorial* tutorial = ManagerTutorial::Instance())
        tutorial->stepToSave = all.dataTutorial ? all.dataTutorial->step : ManagerTutorial::FINISHED_STEP;
    // At the lowest mood nobody arrived while the game was closed.
    if (managerSpawn && !(managerMoods && managerMoods->GetCurrentMoodLevel() == 0))
        managerSpawn->SpawnOffline(all.dataSpawn.exitGameTime, all.dataSpawn.spawnTimeInterval);
    RebuildResources(all);
    if (managerIncome) managerIncome->UpdateAllUsageAndDemand();
    RebuildShelterAttack(all.dataShelterAttack);
}

void ManagerRebuildAll::DeleteOldHumans() {
    if (!allHumans) return;
    for (platform::Transform* child : allHumans->transform().Children())
        if (child->gameObject().GetComponent<ThisHuman>()) gameObject().GetWorld().Destroy(&child->gameObject());
}

void ManagerRebuildAll::RebuildRooms(DataAll& all) {
    allRoomsDict.clear();
    allRoomsDictRebuilded.clear();
    for (const DataRoom& room : all.dataAllRooms) allRoomsDict[room.gameObjectInstanceID] = &room;
    const DataMap& map = all.dataMap;
    entranceId = map.map.empty() || map.At(0, 0).roomType != Room::entrance ? -1 : map.At(0, 0).room;
    if (!managerBuilding) return;
    ManagerBuilding& grid = *managerBuilding;

    std::set<int> lost;
    for (int x = 0; x < map.width; ++x)
        for (int y = 0; y < map.height; ++y) {
            const DataMap::mapspace& cell = map.At(x, y);
            if (cell.room == -1 || cell.room == entranceId || allRoomsDictRebuilded.contains(cell.room) ||
                lost.contains(cell.room))
                continue;
            const DataRoom& saved = *allRoomsDict.at(cell.room);
            const int last = x + (cell.roomType == Room::transport_0 ? 0 : 2 * saved.size - 1);
            bool free = grid.InMap(x, y) && grid.InMap(last, y) && grid.IsBuild(x, y);
            for (int i = x; free && i <= last; ++i) free = !grid.IsRoom(i, y);
            if (!free) {
                platform::Log::Error("Room " + std::to_string(cell.room) + " cannot be rebuilt: its cells at " +
                                     std::to_string(x) + "," + std::to_string(y) +
                                     " are no free building place; it is left out with its occupants.");
                lost.insert(cell.room);
                continue;
            }
            ThisRoom& room = grid.BuildSavedRoom(x, last, y, cell.roomType, saved.lvl);
            RoomsRebuildedAddRoom(room, cell.room);
            RoomSetData(room, cell.room);
        }
    if (lost.empty()) return;
    std::set<int> homeless;
    for (int id : lost)
        for (int person : allRoomsDict.at(id)->people) homeless.insert(person);
    std::erase_if(all.dataAllHumans, [&](const DataHuman& h) { return homeless.contains(h.humanInstanceID); });
    std::erase_if(all.dataElectiricty.roomsOfIDs, [&](int id) { return lost.contains(id); });
}

void ManagerRebuildAll::RoomSetData(ThisRoom& room, int roomID) {
    const DataRoom& saved = *allRoomsDict.at(roomID);
    room.lvl(saved.lvl);
    auto* batch = room.gameObject().GetComponent<ThisRoomProduction>();
    if (batch && saved.productionData) {
        batch->completePrecent(saved.productionData->completePrecent);
        batch->adsVatched = saved.productionData->adsWatched;
    }
}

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
        Agent(*human, false);
        human->gameObjectID = data.humanInstanceID;
        human->pillUsedTime = data.pillUsedTime;
        human->gender = data.gender;
        human->Level = data.level;
        human->CurrentExp = data.currentExp;
        human->stats(data.stats);
        human->learn = data.learn;
        human->inQueue = data.inQueue;
        human->inStreet = data.inStreet;
        human->humanName = data.humanName;
        object.name = data.humanName;
        human->adsVatched = data.adsVatched;
        human->adsToVatch = data.adsToVatch;
        ThisHuman::ItemsWear worn;
        for (std::size_t i = 0; i < worn.size() && i < data.itemsWear.size(); ++i) worn[i] = data.itemsWear[i];
        human->itemsWear(worn);
        human->StartedEarningExpAt = data.startedEarningExpAt;
        if (auto* body = object.GetComponent<ThisHumanBody>()) {
            body->humanGeneticsList = data.humanGeneticsList;
            body->humanMainList = data.humanMainList;
            body->InitRebuildAll();
        }
        human->ItemWearAll();
    }
}

void ManagerRebuildAll::PrepareAllHumansToDict() {
    allHumansDict.clear();
    if (!allHumans) return;
    for (platform::Transform* child : allHumans->transform().Children()) {
        if (child->gameObject().IsDestroying()) continue;
        if (ThisHuman* human = child->gameObject().GetComponent<ThisHuman>()) allHumansDict[human->gameObjectID] = human;
    }
}

ThisHuman* ManagerRebuildAll::Human(int id) const {
    const auto it = allHumansDict.find(id);
    return it == allHumansDict.end() ? nullptr : it->second;
}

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
        }
}

void ManagerRebuildAll::MoveInto(ThisRoom& room, const std::vector<int>& people) {
    ManagerObjectHumans* registry = Static_Managers::ManagerObjectHumans();
    for (int id : people) {
        ThisHuman* human = Human(id);
        if (!human) continue;
        if (!room.MoveHumanHere(*human, true, false)) {
            platform::Log::Error("Hobo " + std::to_string(id) + " finds no place in his saved room.");
            continue;
        }
        Agent(*human, true);
        if (registry) registry->MoveHumanToShelter(*human);
    }
}

void ManagerRebuildAll::RebuildOccupants(const DataAll& all) {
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
            if (built == allRoomsDictRebuilded.end() || !done.insert(id).second) continue;
            MoveInto(*built->second, allRoomsDict.at(id)->people);
        }
    if (managerElectricity)
        for (int id : all.dataElectiricty.roomsOfIDs)
            if (const auto built = allRoomsDictRebuilded.find(id); built != allRoomsDictRebuilded.end())
                managerElectricity->RoomTurnOff(built->second->gameObject());
}

void ManagerRebuildAll::RebuildIncome(const DataIncome& saved) {
    if (!managerIncome) return;
    ManagerIncome& income = *managerIncome;
    income.currentPills = saved.currentPills;
    income.currentWater = saved.currentWater;
    income.currentTokens(saved.currentTokens);
    income.ChangeCansValue(saved.currentCans - income.currentCans);
    income.currentAlcohol(saved.currentAlcohol);
    income.currentTabaco(saved.currentTabaco);
    income.currentScrap(saved.currentScrap);
    income.lastUpdateTime = saved.lastUpdateTime;
}

void ManagerRebuildAll::RebuildResources(const DataAll& all) {
    ManagerResource* resource = ManagerResource::Instance();
    if (!resource || !all.dataResources) return;
    const DataResources& saved = *all.dataResources;
    for (std::size_t i = 0; i < saved.resources.size() && i < saved.values.size(); ++i) {
        if (!saved.resources[i]) {
            platform::Log::Error("A saved resource has no name: left out.");
        } else if (!resource->otherResources.emplace(*saved.resources[i], saved.values[i]).second) {
            platform::Log::Error("The resource " + *saved.resources[i] + " is saved twice: the second is left out.");
        }
    }
}

void ManagerRebuildAll::RebuildShelterAttack(const DataShelterAttack& attack) {
    ShelterAttackManager* manager = ShelterAttackManager::Instance();
    if (!manager) return;
    std::vector<std::shared_ptr<FighterStats>> fighters;
    for (const auto& saved : attack.FighterStatsList) {
        if (!(saved.Hp > 0)) continue;
        auto stats = std::make_shared<FighterStats>();
        stats->Id = saved.Id;
        stats->Type = saved.Type;
        stats->Hp = saved.Hp;
        stats->MaxHp = saved.MaxHp;
        stats->Dmg = saved.Dmg;
        stats->AttackInterval = saved.AttackInterval;
        stats->VersusHoboCount = saved.VersusHoboCount;
        fighters.push_back(std::move(stats));
    }
    if (fighters.empty()) return;
    const auto simulator = manager->EnemyAttackSimulators.find(fighters.front()->Type);
    if (simulator != manager->EnemyAttackSimulators.end() && simulator->second)
        simulator->second->SimulateAttack(fighters);
}
