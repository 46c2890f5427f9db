// The main scene saved on focus loss and on quit, and started again from the save.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/save/ManagerSaveLoad.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerSpawn.h"
#include "hobos/ThisHumanBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/Files.h"
#include "shelter/ManagerElectricity.h"
#include "tests/save/SaveSceneWorld.h"

namespace {

using Room = Rooms::Room;
using savetest::SaveSceneTest;

// Brings the running scene into a known state, saves it through a focus loss or a shutdown,
// restarts and compares the rebuilt scene with values copied beforehand. Rooms and hobos are
// looked up again after a restart, so names, sizes and amounts carry the comparison, not old
// pointers. Two tests change the file between save and restart: one to hold rooms that play would
// have merged, one to make it unreadable.
TEST_F(SaveSceneTest, AShelterWithMergedRoomsASwitchedOffRoomAndHobosComesBack) {
    ASSERT_FALSE(platform::Files::Exists(SaveFile::Path())) << "a first start";
    // The first list holds the columns and the second the rows, one pair per cell: this room is at
    // (0, 1), the next one at (3, 0) and (4, 0).
    building->BuildRoom({0}, {1}, Room::transport_0, 1);
    building->BuildRoom({3, 4}, {0, 0}, Room::production_0, 1);
    building->BuildRoom({5, 6}, {0, 0}, Room::production_0, 1);
    building->BuildRoom({1, 2}, {1, 1}, Room::bedroom_0, 1);
    ThisRoom& scrapyard = *RoomAt(3, 0);
    // Size counts parts and not cells: two parts of two cells each give 2.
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
    // Read again after the worker has left for the scrapyard, because this is the queue the save
    // will hold.
    const std::vector<std::string> stillQueued = QueuedNames();

    income->currentAlcohol(40);
    income->currentCans = 777;
    headless.StepFrames(3);
    world().SendFocus(false);
    ASSERT_TRUE(platform::Files::Exists(SaveFile::Path()));
    world().SendFocus(true);
    const float alcoholAtSave = income->currentAlcohol();
    const std::int64_t savedAt = income->lastUpdateTime;

    // The clock is moved before the restart, so the new start finds a save that is an hour old.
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
    // The arrivals are limited by the free places and by the time away. With 10 places, 7 hobos
    // saved and an interval of 600, 3 places are free and 6 hobos could have come, so 3 arrive and
    // 10 names are expected.
    const std::size_t arrivals = std::min(queue->queue().size() - stillQueued.size(),
                                          static_cast<std::size_t>(3600 / interval));
    EXPECT_EQ(queuedNow.size(), stillQueued.size() + arrivals);
    // The saved hobos keep their order at the front; the arrivals stand behind them.
    EXPECT_EQ(std::vector<std::string>(queuedNow.begin(), queuedNow.begin() + static_cast<long>(stillQueued.size())),
              stillQueued);
    EXPECT_EQ(income->currentCans, 777);
    EXPECT_GT(income->lastUpdateTime, savedAt);
    EXPECT_LT(income->currentAlcohol(), alcoholAtSave) << "the hour closed was used up at the first tick";
    for (const std::string& error : Errors()) ADD_FAILURE() << error;
}

// What the figure shows, quad by quad: where it hangs in the model, its order, colour, size and place.
std::vector<std::string> Look(const ThisHuman& hobo) {
    std::vector<std::string> quads;
    const platform::Transform& model = hobo.modelHuman->transform();
    // The texts are compared as a list, so the order in which the sprites are found counts as
    // well.
    for (const auto* sprite : hobo.modelHuman->GetComponentsInChildren<platform::SpriteRenderer>()) {
        std::string path;
        // Climbs from the sprite to the model and puts each name in front: a sprite "hair" under
        // "head" gives "head/hair/". The model's own name is left out, and a sprite on the model
        // itself gives an empty path.
        for (const platform::Transform* t = &sprite->transform(); t != &model; t = t->GetParent())
            path = t->gameObject().name + "/" + path;
        const platform::Vector3 at = sprite->transform().localPosition;
        const platform::Color c = sprite->color;
        // std::to_string writes floats with six decimals, so a smaller difference does not show.
        quads.push_back(path + " " + std::to_string(sprite->sortingOrder) + " " + std::to_string(c.r) + "," +
                        std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a) + " " +
                        std::to_string(sprite->size.x) + "x" + std::to_string(sprite->size.y) + " at " +
                        std::to_string(at.x) + "," + std::to_string(at.y) + "," + std::to_string(at.z));
    }
    return quads;
}

// A loaded hobo shows his saved look, quad for quad, with only the models he shows drawn.
TEST_F(SaveSceneTest, ALoadedHoboShowsHisSavedLook) {
    ASSERT_GE(queue->queue().size(), 2u);
    ThisHuman& dressed = *queue->queue()[0].human->GetComponent<ThisHuman>();
    ThisHuman& plain = *queue->queue()[1].human->GetComponent<ThisHuman>();
    // The names are the keys by which the two are found again after the restart, wherever they
    // stand in the queue.
    dressed.humanName = "Dressed";
    plain.humanName = "Plain";
    dressed.ItemWear(My_Enums::ItemType::jacket, WornItem(My_Enums::ItemType::jacket, 4));
    const std::map<std::string, std::vector<std::string>> looks{{"Dressed", Look(dressed)}, {"Plain", Look(plain)}};
    // If both looked alike, a mix-up of the two would go unnoticed.
    ASSERT_NE(looks.at("Dressed"), looks.at("Plain"));
    world().SendFocus(false);
    world().SendFocus(true);
    Restart();

    int found = 0;
    for (const auto& space : queue->queue()) {
        // A place in the queue may be empty, and hobos who arrived later have other names; both
        // are skipped.
        const ThisHuman* hobo = space.human ? space.human->GetComponent<ThisHuman>() : nullptr;
        const auto saved = hobo ? looks.find(hobo->humanName) : looks.end();
        if (saved == looks.end()) continue;
        ++found;
        SCOPED_TRACE(hobo->humanName);
        EXPECT_EQ(Look(*hobo), saved->second);
        // Two body parts and three base clothes, and the jacket he wears.
        const int drawn = hobo->gameObject().GetComponent<ThisHumanBody>()->DrawnCount();
        EXPECT_EQ(drawn, hobo->humanName == "Dressed" ? 6 : 5);
    }
    // Without this count the test would pass when neither hobo came back, as the loop would
    // compare nothing.
    EXPECT_EQ(found, 2);
    for (const std::string& error : Errors()) ADD_FAILURE() << error;
}

// Building merges neighbours of one kind and level, but loading must not: the rooms come back as
// the file divides them.
TEST_F(SaveSceneTest, ASavedRoomBesideOneOfItsKindAndLevelKeepsItsSize) {
    building->BuildRoom({3, 4}, {0, 0}, Room::production_0, 1);
    building->BuildRoom({5, 6}, {0, 0}, Room::production_0, 1);
    world().SendFocus(false);
    // Two rooms of one kind and level side by side, as a save may hold them.
    SaveFile::Result saved = SaveFile::Load(SaveFile::Path());
    ASSERT_EQ(saved.status, SaveFile::Status::Loaded);
    DataAll all = *saved.data;
    // The map cells point to their room by id, so the same number stands here and in both cells,
    // and no other room may have it.
    all.dataAllRooms.push_back({424242, 1, 1, {}, DataRoom::DataRoomProduction{0.5f, 0}});
    all.dataMap.At(7, 0) = {424242, Room::production_0};
    all.dataMap.At(8, 0) = {424242, Room::production_0};
    SaveFile::Write(SaveFile::Path(), all);

    Restart();
    ASSERT_TRUE(RoomAt(3, 0) && RoomAt(7, 0));
    EXPECT_EQ(RoomAt(3, 0)->size(), 2);
    // The added room stays at one part over columns 7 and 8, and the merged one before it stays at
    // two over 3 to 6.
    EXPECT_EQ(RoomAt(7, 0)->size(), 1);
    EXPECT_NE(RoomAt(3, 0), RoomAt(7, 0));
    EXPECT_EQ(building->Cell(9, 0).roomId, Room::free_room) << "the next free place follows the last room";
}

// No focus is lost here, so the file can come from the shutdown alone.
TEST_F(SaveSceneTest, QuittingSaves) {
    building->BuildRoom({3, 4}, {0, 0}, Room::production_0, 1);
    world().Shutdown();
    const SaveFile::Result saved = SaveFile::Load(SaveFile::Path());
    ASSERT_EQ(saved.status, SaveFile::Status::Loaded);
    EXPECT_EQ(saved.data->dataMap.At(3, 0).roomType, Room::production_0);
}

// The good save is overwritten with text that is no save. The start must neither stop nor bring
// back the scrapyard built before.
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
