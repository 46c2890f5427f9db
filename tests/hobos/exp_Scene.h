#pragma once

#include <cstdint>

#include "framework/clock/ManagerTime.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ExpManager.h"
#include "tests/hobos/behaviour_Scene.h"
#include "tests/support/GameClock.h"

namespace exptest {

// The main scene with its own experience tables: a point every 2 minutes, 10 points for level 2,
// stat caps of 4 at level 1 and 2 more per level, 25 cans per old level at a level-up.
class ExpSceneTest : public behaviourtest::MainSceneTest {
protected:
    static constexpr std::int64_t INTERVAL = 120;

    void SetUp() override {
        behaviourtest::MainSceneTest::SetUp();
        exp = Static_Managers::ExpManager();
        clock = Static_Managers::ManagerTime();
        ASSERT_TRUE(exp && clock);
        ASSERT_EQ(exp->ExpInterval(), INTERVAL);
        ASSERT_EQ(exp->ExpRequired(1), 10);
        start = ManagerTime::Now();
    }

    // A hobo sent to a new two-cell room of the kind at (x, y), standing at his place there.
    ThisHuman& Worker(behaviourtest::Room kind, int x, int y = 1) {
        ThisRoom& room = BuildRoom(kind, x, y);
        ThisHuman& human = QueuedHobo(-24.0f + static_cast<float>(x + 3 * y));
        EXPECT_TRUE(room.MoveHumanHere(human, true, false));
        EXPECT_TRUE(Until([&] { return human.work; }, 30)) << "he reached his place";
        return human;
    }
    // One frame with the game clock this many seconds after the test's start.
    void FrameAfter(std::int64_t seconds) { testsupport::FrameAt(headless, *clock, start + seconds); }

    ExpManager* exp = nullptr;
    ManagerTime* clock = nullptr;
    std::int64_t start = 0;
};

}  // namespace exptest
