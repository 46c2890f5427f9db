/*
 * Turns the running world into one DataAll record and writes it to the save file, and on the first
 * frame hands a loaded record to the rebuild. Saving goes from OnFocus or OnQuit through SaveAll
 * to PrepareAll, which collects rooms, humans and the rest and schedules phone notifications from
 * the same values. Loading goes from OnFirstFrame through Rebuild, and firstRun is cleared only
 * afterwards, so losing focus or quitting earlier writes nothing. Records point to rooms and
 * humans by instance ID, never by pointer. Regaining focus saves nothing: it moves the humans to
 * where they belong and cancels the notifications.
 */
#include "framework/save/ManagerSaveLoad.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

#include "combat/ShelterAttackManager.h"
#include "framework/clock/ManagerTime.h"
#include "framework/events/GameEventBus.h"
#include "framework/events/PlainGameEvents.h"
#include "framework/rebuild/ManagerRebuildAll.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Objects.h"
#include "framework/save/SaveFile.h"
#include "hobos/ManagerEventsAlcohol.h"
#include "hobos/Inventory.h"
#include "hobos/ManagerEventsTabaco.h"
#include "hobos/ThisFire.h"
#include "hobos/ThisPlacesFire.h"
#include "hobos/ManagerMoods.h"
#include "hobos/ManagerQueue.h"
#include "hobos/ManagerQueueBack.h"
#include "hobos/ManagerSpawn.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisHumanBody.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "progression/ManagerLootboxes.h"
#include "progression/quests/QuestManager.h"
#include "progression/shop/ManagerShop.h"
#include "progression/trash/ManagerTrashSearch.h"
#include "progression/ManagerTutorial.h"
#include "services/notifications/MobileNotificationsManager.h"
#include "scavenging/ManagerScavengers.h"
#include "scavenging/ThisStreet.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ManagerElectricity.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ManagerResource.h"
#include "shelter/ThisCardBuild.h"
#include "shelter/ThisRoom.h"
#include "shelter/ThisRoomProduction.h"
#include "shelter/ThisRoomSchool.h"

namespace {

using Room = Rooms::Room;

// Does nothing while no notifications manager is live, so callers need no check. They pass 0
// seconds when nothing is due, for instance when no production is running.
void Schedule(MobileNotificationType type, float seconds, bool allowMultiple) {
    if (MobileNotificationsManager* phone = Static_Managers::MobileNotificationsManager())
        phone->ScheduleMobileNotification(type, seconds, allowMultiple);
}

// Visits direct children only and passes over those without a T, so a component nested deeper is
// not found. An unset parent counts as having no children.
template <class T, class F>
void ForEachChild(const platform::Ref<platform::GameObject>& parent, F&& f) {
    if (!parent) return;
    for (platform::Transform* child : parent->transform().Children())
        if (T* component = child->gameObject().GetComponent<T>()) f(*component);
}

// These kinds count as unbuilt: PrepareMap leaves such cells at their default even when they hold
// a room object.
bool IsFreeOrNone(Room kind) { return kind == Room::none || kind == Room::free_lift || kind == Room::free_room; }

}  // namespace

bool ManagerSaveLoad::IsSaveExists() { return platform::Files::Exists(SaveFile::Path()); }

// Leaves allData and the world untouched. The status is dropped, so a caller learns only whether
// there is data, not why it is missing.
std::optional<DataAll> ManagerSaveLoad::LoadAll(const std::string& path) { return SaveFile::Load(path).data; }

// The order matters: managerBuilding has to be filled in before the rooms' parent can be read from
// it, and the rebuild has to be found before its own targets are filled. Handles that are already
// set are kept.
void ManagerSaveLoad::Wire() {
    FillMissingTargets();
    if (!allRooms && managerBuilding) allRooms = managerBuilding->allRooms;
    if (!rebuildAll) rebuildAll = gameObject().GetComponent<ManagerRebuildAll>();
    if (rebuildAll) rebuildAll->FillMissingTargets();
}

// Both the early return and an exception from Rebuild leave firstRun set and skip
// LoadDoneGameEvent, so OnFocus and OnQuit stay without effect afterwards.
void ManagerSaveLoad::OnFirstFrame() {
    Wire();
    // A scene whose start-up failed is not loaded into and never saved: its world is half set up.
    if (!gameObject().GetWorld().StartupFailure().empty()) {
        platform::Log::Error("The save is neither loaded nor written: the game did not start whole.");
        return;
    }
    SaveFile::RemoveStaleTemporaries(SaveFile::Path());
    SaveFile::Result loaded = SaveFile::Load(SaveFile::Path());
    if (loaded.status == SaveFile::Status::Loaded) {
        // The record is moved into the member because Rebuild passes on a pointer to it, which
        // must stay valid beyond this function's local result.
        allData = std::move(loaded.data);
        Rebuild();
        // Sent only after a loaded world, while LoadDoneGameEvent below goes out for a first game
        // too.
        gameObject().SendMessage("LoadDone");
        MobileNotificationsManager::CancelAllNotifications();
    } else {
        // Every status other than Loaded ends up here, so a file that cannot be used gets the same
        // start as no file at all.
        if (ManagerTutorial* tutorial = Static_Managers::ManagerTutorial()) tutorial->InitTutorial(std::nullopt, 0);
        if (ManagerTrashSearch* trash = Static_Managers::ManagerTrashSearch()) trash->ResetTrashCanTimer();
        // The queue starts by itself when the scene saw no save; a save found unusable here did not.
        if (managerQueue && !managerQueue->startQueueOnFirstFrame) managerQueue->InitStartQueue();
        platform::Log::Message("This is the first game, there is no save file.");
    }
    // From here on losing focus and quitting save the game. It is cleared before the event goes
    // out, so listeners already find the game open for saving.
    firstRun = false;
    LoadDoneGameEvent().Dispatch();
}

void ManagerSaveLoad::Rebuild() {
    if (!rebuildAll) return;
    try {
        // The optional must hold a value here; OnFirstFrame fills it just before the call.
        rebuildAll->SaveLoad(&*allData);
    } catch (const std::exception& e) {
        // The world is half rebuilt: the player's file goes aside whole and nothing is saved over it.
        const std::string kept = SaveFile::MoveAside(SaveFile::Path(), "not-rebuilt");
        // The new exception leaves OnFirstFrame before firstRun is cleared, which is what keeps
        // later saves away. An empty name from MoveAside means the file was not moved, and the
        // message then says that it stays where it is.
        throw std::runtime_error(std::string("The save could not be rebuilt (") + e.what() + "). " +
                                 (kept.empty() ? "It stays where it is" : "It was kept as " + kept) +
                                 " and this game is not saved.");
    }
}

// Focus can change before the first frame has run; saving then would replace the player's file
// with a world that is not loaded yet.
void ManagerSaveLoad::OnFocus(bool hasFocus) {
    if (firstRun) return;
    if (!hasFocus) {
        // Invoked before the save, so that whatever its listeners change still gets into the
        // record. OnQuit keeps the same order.
        if (ManagerTrashSearch* trash = Static_Managers::ManagerTrashSearch()) trash->Leaving.Invoke();
        SaveAll();
        return;
    }
    WarpAllHumans();
    MobileNotificationsManager::CancelAllNotifications();
}

void ManagerSaveLoad::OnQuit() {
    if (firstRun) return;
    if (ManagerTrashSearch* trash = Static_Managers::ManagerTrashSearch()) trash->Leaving.Invoke();
    SaveAll();
}

void ManagerSaveLoad::SaveAll() {
    // SaveAll is public and can be called without passing the firstRun check, so a failed start is
    // checked here again.
    if (!gameObject().GetWorld().StartupFailure().empty()) return;
    try {
        // PrepareAll finishes before Write is entered, so an exception while collecting leaves the
        // file on disk untouched.
        SaveFile::Write(SaveFile::Path(), PrepareAll());
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("The game could not be saved: ") + e.what());
        return;
    }
    // Reached only after a successful write, so timeSave keeps belonging to the last save that was
    // really written.
    platform::Preferences::SetString("timeSave", platform::Preferences::GetString("timeNow", ""));
}

DataAll ManagerSaveLoad::PrepareAll() {
    // It must be a named local: it then lives until the return and spans the cancelling and all
    // the scheduling below, whereas an unnamed temporary would end on this line.
    const MobileNotificationsManager::LogBatch oneAppend;  // the notifications this save schedules
    // Each save tells the phone its whole schedule: what an earlier save told, with no return
    // between, may no longer hold (nobody arrives at the lowest mood, a school was emptied).
    MobileNotificationsManager::CancelAllNotifications();
    DataAll all;
    PrepareAllRooms(all);
    PrepareAllHumans(all);
    PreapreAllRests(all);
    return all;
}

void ManagerSaveLoad::PrepareAllRooms(DataAll& all) {
    // The longest remaining time wins, so that the notification comes when the last batch is done.
    // It stays 0 when no room produces.
    float production = 0;
    float learning = std::numeric_limits<float>::infinity();  // the school whose students all finish first
    ForEachChild<ThisRoom>(allRooms, [&](ThisRoom& room) {
        // The reference stays valid through this visit because nothing else is appended to the
        // vector until the next room.
        DataRoom& data = all.dataAllRooms.emplace_back();
        data.gameObjectInstanceID = room.gameObject().GetInstanceID();
        data.lvl = room.lvl();
        data.size = room.size();
        for (const auto& person : room.people())
            if (person) data.people.push_back(person->GetInstanceID());
        if (const auto* batch = room.gameObject().GetComponent<ThisRoomProduction>()) {
            data.productionData = DataRoom::DataRoomProduction{batch->completePrecent(), batch->adsVatched};
            // completePrecent is used as a fraction from 0 to 1: a batch of 600 seconds at 0.25
            // has 600 * 0.75 = 450 left, and beside another with 200 left the result is 450.
            production = std::max(production, batch->GetProductionTime() * (1 - batch->completePrecent()));
        }
        // A school without people is passed over, as its time would otherwise compete for the
        // minimum though nobody learns there.
        if (auto* school = room.gameObject().GetComponent<ThisRoomSchool>(); school && !room.people().empty())
            learning = std::min(learning, school->RemainingLearnTimeSec());
    });
    Schedule(MobileNotificationType::ProductionFinished, production, false);
    // Infinity means that no school had students and becomes 0. With schools at 900 and 300
    // seconds, 300 is scheduled.
    Schedule(MobileNotificationType::LearningFinished, std::isinf(learning) ? 0 : learning, false);
}

void ManagerSaveLoad::PrepareAllHumans(DataAll& all) {
    // Without a live time manager the clock is not asked and 0 stands in for the current time.
    const std::int64_t now = Static_Managers::ManagerTime() ? ManagerTime::Now() : 0;
    // The largest value marks that nobody is on the way back yet; any real remaining time is
    // smaller and replaces it.
    std::int64_t back = std::numeric_limits<std::int64_t>::max();
    ForEachChild<ThisHuman>(allHumans, [&](ThisHuman& human) {
        DataHuman& data = all.dataAllHumans.emplace_back();
        data.humanInstanceID = human.gameObject().GetInstanceID();
        data.gender = human.gender;
        data.stats = StatsMap(human.stats().begin(), human.stats().end());
        data.learn = StatsProgress(human.learn.begin(), human.learn.end());
        data.inQueue = human.inQueue();
        data.inStreet = human.inStreet();
        data.slot = human.slotOutside;
        data.humanName = human.humanName;
        data.wannaQuit = human.m_wannaQuit;
        data.adsVatched = StatsMap(human.adsVatched.begin(), human.adsVatched.end());
        data.adsToVatch = StatsMap(human.adsToVatch.begin(), human.adsToVatch.end());
        data.itemsWear.assign(human.itemsWear().begin(), human.itemsWear().end());
        data.hpMax = human.hpMax();
        data.hpCurrent = human.hpCurrent();
        data.level = human.Level;
        data.currentExp = human.CurrentExp;
        data.startedEarningExpAt = human.StartedEarningExpAt;
        data.pillUsedTime = human.pillUsedTime;
        // A human without this component is still saved, with both body lists left at their
        // defaults.
        if (const auto* body = human.gameObject().GetComponent<ThisHumanBody>()) {
            data.humanGeneticsList = body->humanGeneticsList;
            data.humanMainList = body->humanMainList;
        }
        // A negative result is not counted as a return. Results of -1, 120 and 45 give 45, the
        // first hobo to come back.
        if (const std::int64_t left = data.slot.GetBackToShelterTime(now); left >= 0) back = std::min(back, left);
    });
    // The marker has to be turned into 0 before the cast, or it would be scheduled as an enormous
    // delay.
    Schedule(MobileNotificationType::HoboReturned,
             back == std::numeric_limits<std::int64_t>::max() ? 0 : static_cast<float>(back), false);
}

DataMap ManagerSaveLoad::PrepareMap() const {
    DataMap map;
    if (!managerBuilding) return map;
    const auto& cells = managerBuilding->allMap;
    // The height is taken from the first column, so every column must have at least that many
    // cells: 3 columns of 5 make a 3 by 5 map. The empty case is checked first because front() on
    // an empty vector is undefined.
    map.Resize(static_cast<int>(cells.size()), cells.empty() ? 0 : static_cast<int>(cells.front().size()));
    for (int x = 0; x < map.width; ++x)
        for (int y = 0; y < map.height; ++y) {
            const Rooms::Space& space = cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            // A skipped cell keeps the value that Resize gave it.
            if (!space.room || IsFreeOrNone(space.roomId)) continue;
            map.At(x, y) = {space.room->GetInstanceID(), space.roomId};
        }
    return map;
}

// A source that is absent leaves its section at the default, and the sections that can be missing
// altogether are reset explicitly. Null handles inside lists are dropped, so the saved lists can
// be shorter than the live ones.
void ManagerSaveLoad::PreapreAllRests(DataAll& all) {
    all.dataMap = PrepareMap();
    if (const Inventory* inventory = Static_Managers::Inventory()) {
        all.dataItems = inventory->ItemsData();
        all.dataPanelItems = {inventory->loot.Items(), inventory->loot.Marked()};
    }
    // Empty places are left out, so the record keeps the order of the people but not which place
    // each one held.
    if (managerQueue)
        for (const ManagerQueue::QueueSpace& space : managerQueue->queue())
            if (space.human) all.dataQueue.people.push_back(space.human->GetInstanceID());
    if (managerQueueBack)
        for (const auto& human : managerQueueBack->queue())
            if (human) all.DataBackQueue.people.push_back(human->GetInstanceID());
    if (const ThisStreet* street = Static_Objects::s_street.Get())
        for (const auto& human : street->peopleOutside())
            if (human) all.dataOutside.people.push_back(human->GetInstanceID());
    if (const ManagerScavengers* slots = Static_Managers::ManagerScavengers())
        all.scavengingData.BoughtUnlockedAssignSlots = slots->group.Bought();
    if (managerIncome) {
        const ManagerIncome& income = *managerIncome;
        // The values are matched by position, so this order must follow the order of DataIncome's
        // fields; swapping two of them would exchange resources without an error.
        all.dataIncome = {income.currentWater,   income.currentPills,   income.currentTokens(),
                          income.currentCans,    income.currentAlcohol(), income.currentTabaco(),
                          income.currentScrap(), income.lastUpdateTime};
    }
    // One count per card in card order, with no ID beside it: a count finds its card only by its
    // position in the list.
    if (managerBuilding)
        for (const ThisCardBuild* card : managerBuilding->BuildCards())
            all.dataBuildedRooms.buildedRooms.push_back(card->buildedRooms());
    // The switched-off rooms in the order they went off, so that they come back on in that order.
    if (managerElectricity)
        for (const auto& room : managerElectricity->roomsOff)
            if (room) all.dataElectiricty.roomsOfIDs.push_back(room->GetInstanceID());
    if (managerEventsAlcohol) {
        // These lists hold components, so the ID is taken from the game object, the same number
        // that PrepareAllHumans stores as humanInstanceID.
        for (const auto& human : managerEventsAlcohol->humansOnParty)
            if (human) all.dataEventsAlcohol.humansOnParty.push_back(human->gameObject().GetInstanceID());
        for (const auto& human : managerEventsAlcohol->humansPillUsed)
            if (human) all.dataEventsAlcohol.humansPillUsed.push_back(human->gameObject().GetInstanceID());
    }
    if (managerEventsTabaco) {
        all.dataEventTabaco.lastUpdateTime = managerEventsTabaco->lastUpdateTime;
        for (const auto& room : managerEventsTabaco->roomsInFire) {
            // A handle that is gone and a room without fire places both end as null here, and the
            // room is then left out.
            const ThisPlacesFire* places = room ? room->roomFire.Get() : nullptr;
            if (!places) continue;
            auto saved = std::make_shared<DataEventTabaco::DataFirePlaces>();
            saved->isFire = places->isFire;
            saved->waitForFireTimeSec = places->waitForFireTimeSec;
            for (const auto& fire : places->fireInRoom) {
                if (!fire) continue;
                const platform::GameObject* fighter = fire->human();
                // A fire that nobody fights is still saved, with NO_INSTANCE_ID in place of the
                // fighter.
                saved->fireInRoom.push_back({fighter ? fighter->GetInstanceID() : DataEventTabaco::NO_INSTANCE_ID,
                                             fire->fireLifeTime(), fire->initFireLifeTime});
            }
            all.dataEventTabaco.roomsInFire.emplace_back(room->gameObject().GetInstanceID(), std::move(saved));
        }
    }
    if (managerMoods)
        all.dataMood = {managerMoods->GetCurrentMoodLevel(), managerMoods->GetTicksOnThisLevel()};
    // At the lowest mood nobody arrives while the game is closed.
    if (managerQueue && managerSpawn && managerMoods && managerMoods->GetCurrentMoodLevel() != 0) {
        all.dataSpawn.exitGameTime = ManagerTime::Now();
        // Counts the places without a human: a queue of 5 with 2 people waiting gives 3.
        all.dataSpawn.freeQueueSlots = static_cast<int>(std::ranges::count_if(
            managerQueue->queue(), [](const ManagerQueue::QueueSpace& space) { return !space.human; }));
        all.dataSpawn.spawnTimeInterval = managerSpawn->SpawnTimeInterval();
        // Called last because it reads the free places and the interval set just above.
        ScheduleSpawnNotifications(all.dataSpawn);
    }
    if (ManagerShop* shop = Static_Managers::ManagerShop()) all.dataShop = shop->SaveSlots();
    else all.dataShop.reset();
    if (ManagerLootboxes* lootboxes = Static_Managers::ManagerLootboxes()) {
        all.dataLootboxes = DataLootboxes{};
        // ids and values run in parallel, so both must grow in the same step to keep each index
        // pointing at one pair.
        for (const auto& [id, misses] : lootboxes->numberOfDraws) {
            all.dataLootboxes->ids.push_back(id);
            all.dataLootboxes->values.push_back(misses);
        }
    } else {
        all.dataLootboxes.reset();
    }
    if (ManagerTutorial* tutorial = Static_Managers::ManagerTutorial())
        all.dataTutorial = DataTutorial{tutorial->currentTutorial(), tutorial->stepToSave};
    else
        all.dataTutorial.reset();
    if (QuestManager* quests = Static_Managers::QuestManager())
        all.allQuestsProgress = quests->AllQuestProgress();
    else
        all.allQuestsProgress.reset();
    if (ManagerTrashSearch* trash = Static_Managers::ManagerTrashSearch()) {
        // Both readings, Now and LocalNow, are stored beside the time left, again matched to the
        // fields by position.
        all.dataTrashSearch = DataTrashSearch{trash->CurrentTrashCanId, trash->CurrentTimeLeft, ManagerTime::Now(),
                                              ManagerTrashSearch::LocalNow()};
        // The can that waits for midnight is no find to call the player back for.
        if (trash->CurrentTrashCanId != ManagerTrashSearch::CanId(ManagerTrashSearch::TrashCanId::CooldownCan))
            Schedule(MobileNotificationType::TrashCanReady, trash->CurrentTimeLeft, false);
    } else {
        all.dataTrashSearch.reset();
    }
    if (ManagerResource* resource = Static_Managers::ManagerResource()) {
        for (const auto& [id, value] : resource->otherResources) {
            // The record is used without being created here, so DataAll must start with it
            // present. As with the lootboxes, the two lists are parallel.
            all.dataResources->resources.emplace_back(id);
            all.dataResources->values.push_back(value);
        }
    } else {
        all.dataResources.reset();
    }
    if (ShelterAttackManager* attack = Static_Managers::ShelterAttackManager())
        for (const auto& stats : attack->FighterStatsList)
            if (stats) all.dataShelterAttack.FighterStatsList.push_back(*stats);
}

// With 3 free places and an interval of 60, NewHobo is scheduled at 60 and 120 and FullQueue at
// 180. With 0 or 1 free place the loop does not run and FullQueue comes after one interval, at 60.
void ManagerSaveLoad::ScheduleSpawnNotifications(const DataSpawn& spawn) {
    // The last arrival is left to FullQueue, hence the strict comparison. NewHobo is the one type
    // scheduled several times in a save, so it alone passes true for allowMultiple.
    for (int i = 1; i < spawn.freeQueueSlots; ++i)
        Schedule(MobileNotificationType::NewHobo, spawn.spawnTimeInterval * static_cast<float>(i), true);
    Schedule(MobileNotificationType::FullQueue,
             spawn.spawnTimeInterval * static_cast<float>(std::max(spawn.freeQueueSlots, 1)), false);
}

void ManagerSaveLoad::WarpAllHumans() {
    // One hobo who cannot be put back leaves the others where they belong.
    ForEachChild<ThisHuman>(allHumans, [&](ThisHuman& human) {
        try {
            WarpHuman(&human);
        } catch (const std::exception& e) {
            platform::Log::Error("Hobo " + human.humanName + " cannot be put back on his spot: " + e.what());
        }
    });
}

// The cases are tried in order: an active agent, then a dead hobo, then the spot the living one
// belongs to. A hobo under attack stays where he is.
void ManagerSaveLoad::WarpHuman(ThisHuman* human) {
    if (!human || human->IsAttacked) return;
    auto* agent = human->gameObject().GetComponent<platform::NavMeshAgent>();
    if (agent && agent->IsActiveAndEnabled()) {
        // Puts him at the end of his walk at once instead of letting him cover the rest of the
        // way.
        agent->Warp(agent->GetDestination());
        return;
    }
    platform::Transform& body = human->transform();
    if (!human->isAlive) {
        if (!human->room() && !human->roomParty) return;  // no room holds his body
        const platform::Transform& death = human->HumanDieGetPosition().transform();
        // Only x and z come from the place of death, the height stays his own: a place at (4, 0,
        // 7) and a body at height 2 give (4, 2, 7).
        body.SetPosition({death.GetPosition().x, body.GetPosition().y, death.GetPosition().z});
        body.SetRotation(death.GetRotation());
        return;
    }
    const ThisHuman::Spot spot = human->CurrentSpot();
    // Without a target he keeps both position and rotation.
    if (!spot.warpTo) return;
    const platform::Transform& to = spot.warpTo->transform();
    // freePosition decides whether the target's height is taken as well. For a target at (3, 1, 5)
    // and a body at height 0 the result is (3, 1, 5) with it and (3, 0, 5) without.
    body.SetPosition({to.GetPosition().x, spot.freePosition ? to.GetPosition().y : body.GetPosition().y, to.GetPosition().z});
    body.SetRotation(to.GetRotation());
}
