// Experience points gathered on the game clock, also across a closed game.

#include <gtest/gtest.h>

#include "framework/save/SaveFile.h"
#include "framework/registries/Static_Managers.h"
#include "platform/storage/Files.h"
#include "tests/hobos/exp_Scene.h"
#include "tests/save/SaveSceneWorld.h"

namespace {

using exptest::ExpSceneTest;
using Room = Rooms::Room;

// A point for each whole interval since his experience clock started, one a frame at most: a
// frame late by several intervals pays them over the frames that follow.
TEST_F(ExpSceneTest, PointsComeOnePerIntervalOfTheClockAndOneAFrame) {
    ThisHuman& human = Worker(Room::production_0, 1);
    human.CurrentExp = 0;
    human.StartedEarningExpAt = start;
    const struct {
        std::int64_t after;
        int exp;
    } frames[] = {{119, 0}, {120, 1}, {120, 1}, {239, 1}, {240, 2}, {840, 3}, {840, 4},
                  {840, 5}, {840, 6}, {840, 7}, {840, 7}, {959, 7}, {960, 8}};
    for (const auto& f : frames) {
        FrameAfter(f.after);
        EXPECT_EQ(human.CurrentExp, f.exp) << f.after << " s";
    }
    EXPECT_EQ(human.StartedEarningExpAt, start + 960) << "the clock moves by whole intervals";

    // At the requirement the points stop and the clock stands.
    for (int i = 0; i < 5; ++i) FrameAfter(960 + 100 * INTERVAL);
    EXPECT_EQ(human.CurrentExp, 10);
    EXPECT_FALSE(human.ShouldEarnExp());
    EXPECT_EQ(human.StartedEarningExpAt, start + 960 + 2 * INTERVAL);
}

// Production rooms (with power or without) and warehouses give experience; bedrooms and schools
// do not, nor the entrance queue.
TEST_F(ExpSceneTest, OnlyProductionRoomsAndWarehousesGiveExperience) {
    const struct {
        const char* what;
        Room kind;
        int x, y;
        bool switchOff;
        bool earns;
    } cases[] = {{"scrap yard", Room::production_0, 1, 1, false, true},
                 {"scrap yard without power", Room::production_0, 4, 1, true, true},
                 {"warehouse", Room::warehouse_0, 7, 1, false, true},
                 {"bedroom", Room::bedroom_0, 1, 2, false, false},
                 {"school", Room::school_1, 4, 2, false, false}};
    struct Placed {
        ThisHuman* human;
        bool earns;
        const char* what;
    };
    std::vector<Placed> placed;
    for (const auto& c : cases) {
        ThisHuman& human = Worker(c.kind, c.x, c.y);
        if (c.switchOff) human.room()->GetComponent<ThisRoom>()->electricity(false);
        human.CurrentExp = 0;
        human.StartedEarningExpAt = start;
        placed.push_back({&human, c.earns, c.what});
    }
    ThisHuman& queued = QueuedHobo(-28);
    FrameAfter(INTERVAL);
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.what);
        if (p.what == cases[1].what) {
            EXPECT_FALSE(p.human->room()->GetComponent<ThisRoom>()->electricity());
        }
        EXPECT_EQ(p.human->ShouldEarnExp(), p.earns);
        EXPECT_EQ(p.human->CurrentExp, p.earns ? 1 : 0);
    }
    EXPECT_EQ(queued.CurrentExp, 0);
    EXPECT_EQ(queued.StartedEarningExpAt, 0) << "nobody looks at the queue";
}

// A newcomer's experience clock starts when he is first looked at, not at 0.
TEST_F(ExpSceneTest, TheFirstLookStartsTheExperienceClock) {
    ThisHuman& human = Worker(Room::production_0, 1);
    EXPECT_GE(human.StartedEarningExpAt, start - 60);
    EXPECT_LE(human.StartedEarningExpAt, ManagerTime::Now());
    EXPECT_EQ(human.CurrentExp, 0);
}

class ExpSaveTest : public savetest::SaveSceneTest {};

// Level, points and the experience clock come back from the save; the hours closed pay one
// point a frame after the start, up to the requirement.
TEST_F(ExpSaveTest, TheClosedHoursPayOutAfterTheLoad) {
    building->BuildRoom({0}, {1}, Room::transport_0, 1);
    building->BuildRoom({3, 4}, {0, 0}, Room::production_0, 1);
    ThisRoom& scrapyard = *RoomAt(3, 0);
    ThisHuman& worker = *queue->queue()[0].human->GetComponent<ThisHuman>();
    const std::string name = worker.humanName;
    ASSERT_TRUE(scrapyard.MoveHumanHere(worker, true, false));
    headless.StepFrames(3);
    const ExpManager& exp = *Static_Managers::ExpManager();
    const std::int64_t interval = exp.ExpInterval();
    worker.Level = 2;  // needs 20
    worker.CurrentExp = 4;
    const std::int64_t clockAt = ManagerTime::Now() - 10;
    worker.StartedEarningExpAt = clockAt;
    world().SendFocus(false);
    ASSERT_TRUE(platform::Files::Exists(SaveFile::Path()));
    world().SendFocus(true);

    headless.clock().Advance(static_cast<double>(5 * interval));  // five points' worth while closed
    world().LoadScene("MainGame");
    headless.Step();
    humans = Static_Managers::ManagerObjectHumans();
    ASSERT_TRUE(humans);
    auto find = [&]() -> ThisHuman* {
        for (const auto& object : humans->humansInShelter())
            if (ThisHuman* h = object ? object->GetComponent<ThisHuman>() : nullptr; h && h->humanName == name)
                return h;
        return nullptr;
    };
    // The rebuild and the first frames: the saved points, then one more a frame.
    std::vector<int> seen;
    for (int i = 0; i < 10; ++i) {
        headless.Step();
        if (ThisHuman* back = find()) seen.push_back(back->CurrentExp);
    }
    ThisHuman* back = find();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Level, 2);
    EXPECT_EQ(back->CurrentExp, 9);
    EXPECT_EQ(back->StartedEarningExpAt, clockAt + 5 * interval);
    ASSERT_FALSE(seen.empty());
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i] - seen[i - 1], 1) << "one point a frame";
    for (const std::string& error : Errors()) ADD_FAILURE() << error;
}

}  // namespace
