#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/time/Clock.h"

namespace testsupport {

// A world on a manual clock with the log captured and a private data folder.
// Frames are stepped by hand; each step advances the clock by dt first.
class HeadlessWorld {
public:
    HeadlessWorld();
    ~HeadlessWorld();

    platform::World& world() { return *w; }
    platform::ManualClock& clock() { return c; }
    platform::LogCapture& log() { return capture; }
    const std::string& dataDir() const { return data; }

    platform::GameObject& Create(const std::string& name, platform::Transform* parent = nullptr) {
        return w->CreateGameObject(name, parent);
    }

    void Step(double dt = 1.0 / 60.0);
    void StepFrames(int frames, double dt = 1.0 / 60.0);
    // Steps frames of dt until `seconds` of clock time have passed.
    void RunFor(double seconds, double dt = 1.0 / 60.0);

private:
    platform::LogCapture capture;   // first, so that it sees the world's last lines
    platform::ManualClock c;
    std::string data;
    std::optional<platform::World> w;   // reset first, while the data folder still exists
};

// The usual test base: a fresh HeadlessWorld per test.
class WorldTest : public ::testing::Test {
protected:
    HeadlessWorld headless;
    platform::World& world() { return headless.world(); }
};

// The path of a file under tests/data.
std::string TestData(const std::string& relative);

} // namespace testsupport
