// The main scene saved on focus loss and on quit, and started again from the save.

#include <gtest/gtest.h>

#include "framework/save/ManagerSaveLoad.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerSpawn.h"
#include "platform/storage/Files.h"
#include "shelter/ManagerElectricity.h"
#include "tests/save/SaveSceneWorld.h"

namespace {

using Room = Rooms::Room;
using savetest::SaveSceneTest;

TEST_F(SaveSceneTest, AShelterWithMergedRoomsASwitchedOffRoomAndHobosComesBack) {
    ASSERT_FALSE(platform::Files::Exists(SaveFile::Path())) << "a first start";
    building->BuildRoom({0}, {1}, Room::transport_0, 1);
    building->BuildRoom({3, 4}, {0, 0}, Room::production_0, 1);
    building->BuildRoom({5, 6}, {0, 0}, Room::production_0, 1);
    building->BuildRoom({1, 2}, {1, 1}, Room::bedroom_0, 1);
    ThisRoom& scrapyard = *RoomAt(3, 0);
    ASSERT_EQ(scrapyard.size(), 2) << "the two parts merged";
    ThisRoom& bedroom = *RoomAt(1, 1);
    ManagerElectricity* electricity = income->gameObject().GetComponent<ManagerElectricity>();
    ASSERT_TRUE(electricity);
    income->currentScrap(5);  // short of scrap, so that rationing keeps the bedroom off
    electricity->RoomTurnOff(bedroom.gameObject());

    const std::vector<std::string> queued = QueuedNames();
    ASSERT_GE(queued.size(), 2u) << "a new game starts with hobos in the queue";
    ThisHuman& worker = *queue->queue()[0].human->GetComponent<ThisHuman>();
    const std::string workerName = worker.humanName;
    ASSERT_TRUE(scrapyard.MoveHumanHere(worker, true, false));
    headless.StepFrames(3);
    const std::vector<std::string> stillQueued = QueuedNames();

    income->currentAlcohol(40);
    income->currentCans = 777;
    headless.StepFrames(3);
    world().SendFocus(false);
    ASSERT_TRUE(platform::Files::Exists(SaveFile::Path()));
    world().SendFocus(true);
    const float alcoholAtSave = income->currentAlcohol();
    const std::int64_t savedAt = income->lastUpdateTime;

    headless.clock().Advance(3600);  // an hour with the game closed
    Restart();

    ThisRoom* rebuilt = RoomAt(3, 0);
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->roomId, Room::production_0);
    EXPECT_EQ(rebuilt->size(), 2);
    EXPECT_EQ(RoomAt(6, 0), rebuilt) << "one room over four cells";
    EXPECT_EQ(RoomAt(0, 1)->roomId, Room::transport_0);
    EXPECT_EQ(RoomAt(1, 1)->roomId, Room::bedroom_0);
    EXPECT_FALSE(RoomAt(1, 1)->electricity()) << "still switched off";
    EXPECT_TRUE(rebuilt->electricity());
    ASSERT_EQ(rebuilt->people().size(), 1u);
    EXPECT_EQ(rebuilt->people()[0]->GetComponent<ThisHuman>()->humanName, workerName);
    // The queue as saved, then the arrivals of the hour closed, while places are free.
    const std::vector<std::string> queuedNow = QueuedNames();
    const float interval = Static_Managers::ManagerSpawn()->SpawnTimeInterval();
    ASSERT_GT(interval, 0);
    const std::size_t arrivals = std::min(queue->queue().size() - stillQueued.size(),
                                          static_cast<std::size_t>(3600 / interval));
    EXPECT_EQ(queuedNow.size(), stillQueued.size() + arrivals);
    EXPECT_EQ(std::vector<std::string>(queuedNow.begin(), queuedNow.begin() + static_cast<long>(stillQueued.size())),
              stillQueued);
    EXPECT_EQ(income->currentCans, 777);
    EXPECT_GT(income->lastUpdateTime, savedAt);
    EXPECT_LT(income->currentAlcohol(), alcoholAtSave) << "the hour closed was used up at the first tick";
    for (const std::string& error : Errors()) ADD_FAILURE() << error;
}

TEST_F(SaveSceneTest, ASavedRoomBesideOneOfItsKindAndLevelKeepsItsSize) {
    building->BuildRoom({3, 4}, {0, 0}, Room::production_0, 1);
    building->BuildRoom({5, 6}, {0, 0}, Room::production_0, 1);
    world().SendFocus(false);
    // Two rooms of one kind and level side by side, as a save may hold them.
    SaveFile::Result saved = SaveFile::Load(SaveFile::Path());
    ASSERT_EQ(saved.status, SaveFile::Status::Loaded);
    DataAll all = *saved.data;
    all.dataAllRooms.push_back({424242, 1, 1, {}, DataRoom::DataRoomProduction{0.5f, 0}});
    all.dataMap.At(7, 0) = {424242, Room::production_0};
    all.dataMap.At(8, 0) = {424242, Room::production_0};
    SaveFile::Write(SaveFile::Path(), all);

    Restart();
    ASSERT_TRUE(RoomAt(3, 0) && RoomAt(7, 0));
    EXPECT_EQ(RoomAt(3, 0)->size(), 2);
    EXPECT_EQ(RoomAt(7, 0)->size(), 1);
    EXPECT_NE(RoomAt(3, 0), RoomAt(7, 0));
    EXPECT_EQ(building->Cell(9, 0).roomId, Room::free_room) << "the next free place follows the last room";
}

TEST_F(SaveSceneTest, QuittingSaves) {
    building->BuildRoom({3, 4}, {0, 0}, Room::production_0, 1);
    world().Shutdown();
    const SaveFile::Result saved = SaveFile::Load(SaveFile::Path());
    ASSERT_EQ(saved.status, SaveFile::Status::Loaded);
    EXPECT_EQ(saved.data->dataMap.At(3, 0).roomType, Room::production_0);
}

TEST_F(SaveSceneTest, AnUnusableSaveStartsANewGameWithItsQueue) {
    building->BuildRoom({3, 4}, {0, 0}, Room::production_0, 1);
    world().SendFocus(false);
    platform::Files::WriteAtomic(SaveFile::Path(), "garbage");
    Restart();
    EXPECT_EQ(building->Cell(3, 0).roomId, Room::free_room) << "a new shelter";
    EXPECT_FALSE(QueuedNames().empty()) << "with its start queue";
    EXPECT_FALSE(platform::Files::Exists(SaveFile::Path())) << "the bad file was moved aside";
}

}  // namespace
