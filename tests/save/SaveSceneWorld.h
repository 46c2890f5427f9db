#pragma once

#include <gtest/gtest.h>

#include "framework/content/ContentLibrary.h"
#include "framework/registries/Static_Managers.h"
#include "framework/save/SaveFile.h"
#include "hobos/ManagerObjectHumans.h"
#include "hobos/ManagerQueue.h"
#include "hobos/ThisHuman.h"
#include "scenes/GameScenes.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ThisRoom.h"
#include "tests/support/HeadlessWorld.h"

namespace savetest {

// The game's own main scene, headless on the device clock; Restart loads it again, as the next
// start of the game does, from the same data folder.
class SaveSceneTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        GameScenes::Register(world(), content, LaunchSettings{.localClock = true});
        world().LoadScene(GameScenes::First);
        headless.Step();
        Restart();
    }
    void Restart() {
        world().LoadScene("MainGame");
        headless.StepFrames(5);
        building = Static_Managers::ManagerBuilding();
        income = Static_Managers::ManagerIncome();
        queue = Static_Managers::ManagerQueue();
        humans = Static_Managers::ManagerObjectHumans();
        ASSERT_TRUE(building && income && queue && humans);
    }
    ThisRoom* RoomAt(int x, int y) {
        const auto& object = building->Cell(x, y).room;
        return object ? object->GetComponent<ThisRoom>() : nullptr;
    }
    std::vector<std::string> QueuedNames() const {
        std::vector<std::string> names;
        for (const auto& space : queue->queue)
            if (space.human) names.push_back(space.human->GetComponent<ThisHuman>()->humanName);
        return names;
    }
    std::vector<std::string> Errors() {
        std::vector<std::string> lines;
        for (const auto& line : headless.log().Lines())
            if (line.level == platform::LogLevel::Error) lines.push_back(line.text);
        return lines;
    }

    ContentLibrary content{SHELTER_CONTENT_DIR "/tables"};
    ManagerBuilding* building = nullptr;
    ManagerIncome* income = nullptr;
    ManagerQueue* queue = nullptr;
    ManagerObjectHumans* humans = nullptr;
};

}  // namespace savetest
