#pragma once

#include <gtest/gtest.h>

#include "framework/save/SaveFile.h"
#include "hobos/ThisHuman.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/MainSceneFixture.h"

namespace savetest {

// The game's own main scene, headless on the device clock; Restart loads it again, as the next
// start of the game does, from the same data folder.
class SaveSceneTest : public testsupport::MainSceneFixture<testsupport::WorldTest> {
protected:
    void SetUp() override {
        EnterTheMainScene();
        FirstFrames();
    }
    void Restart() {
        world().LoadScene("MainGame");
        FirstFrames();
    }
    // Its first frames, and the managers it published.
    void FirstFrames() {
        headless.StepFrames(5);
        FindManagers();
        ASSERT_TRUE(building && income && queue && humans);
    }
    ThisRoom* RoomAt(int x, int y) {
        const auto& object = building->Cell(x, y).room;
        return object ? object->GetComponent<ThisRoom>() : nullptr;
    }
    std::vector<std::string> QueuedNames() const {
        std::vector<std::string> names;
        for (const auto& space : queue->queue())
            if (space.human) names.push_back(space.human->GetComponent<ThisHuman>()->humanName);
        return names;
    }
    std::vector<std::string> Errors() {
        std::vector<std::string> lines;
        for (const auto& line : headless.log().Lines())
            if (line.level == platform::LogLevel::Error) lines.push_back(line.text);
        return lines;
    }
};

}  // namespace savetest
