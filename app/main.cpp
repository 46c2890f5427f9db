#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <random>
#include <thread>
#include <vector>

#include "app/CommandLine.h"
#include "framework/content/ContentLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "platform/storage/DataFolder.h"
#include "platform/time/Clock.h"
#include "scenes/GameScenes.h"

namespace {

int Run(const CommandLine& cl) {
    if (!cl.dataDir.empty()) platform::DataFolder::SetOverride(cl.dataDir);
    platform::Random::Shared().Seed(cl.seed ? *cl.seed : static_cast<std::uint64_t>(std::random_device{}()));

    const ContentLibrary content(SHELTER_CONTENT_DIR "/tables");
    platform::SystemClock clock;
    platform::World world(clock);
    GameScenes::Register(world, content);
    world.LoadScene(GameScenes::First);

    using Clock = std::chrono::steady_clock;
    const auto frameTime = std::chrono::microseconds(1'000'000 / 60);
    auto next = Clock::now();
    for (std::int64_t frame = 0; !world.QuitRequested() && (!cl.frames || frame < *cl.frames); ++frame) {
        world.Step();
        // A counted run goes as fast as it can; an open-ended one keeps 60 frames a second.
        if (!cl.frames) {
            next += frameTime;
            std::this_thread::sleep_until(next);
        }
    }
    world.Shutdown();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CommandLine cl;
    try {
        cl = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "shelter: %s\n%s", e.what(), CommandLine::Usage());
        return 2;
    }
    if (cl.help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }
    try {
        return Run(cl);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("shelter stopped: ") + e.what());
        return 1;
    }
}
