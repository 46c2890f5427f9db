/*
 * Runs the game from the command line to the exit code. main parses the arguments, answers the
 * flags that need no game, and hands the rest to Run, which checks the content, builds the window
 * and the world, loads the first scene and steps the world until it quits or the frame count is
 * reached. Scripted commands act on the same world and window through a subscription. The exit
 * code is 2 for a bad argument, 1 for a failure and 0 otherwise.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/CommandLine.h"
#include "app/WindowBackends.h"
#include "framework/clock/ManagerTime.h"
#include "framework/content/ContentCheck.h"
#include "framework/content/ContentLibrary.h"
#include "platform/app/Application.h"
#include "platform/app/KeepFreedMemory.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/World.h"
#include "platform/input/ScriptedInput.h"
#include "platform/math/Random.h"
#include "platform/net/Dns.h"
#include "platform/storage/DataFolder.h"
#include "platform/time/Clock.h"
#include "progression/ManagerTutorial.h"
#include "progression/quests/QuestManager.h"
#include "scenes/GameScenes.h"
#include "scenes/MainGameCombat.h"
#include "scenes/MainGameDropSlot.h"
#include "scenes/MainGameItems.h"
#include "scenes/MainGameLootbox.h"
#include "scenes/MainGameToasts.h"
#include "shelter/Rooms.h"

namespace {

// One exchange with the time server, as the game's clock makes it.
int CheckTimeServer(const LaunchSettings& launch) {
    const std::string server = launch.ntpServer + ":" + std::to_string(launch.ntpPort);
    try {
        // Name lookup and exchange share one try block, so a name that cannot be resolved is
        // reported like a server that stays silent.
        ManagerTime::AskServer(platform::Dns::Resolve(launch.ntpServer), launch.ntpPort, 0);
        std::printf("shelter: the time server %s answered.\n", server.c_str());
        return 0;
    } catch (const std::exception& e) {
        std::printf("shelter: the time server %s did not answer: %s\n", server.c_str(), e.what());
        return 1;
    }
}

int Run(const CommandLine& cl) {
    if (!cl.dataDir.empty()) platform::DataFolder::SetOverride(cl.dataDir);
    // The optional is tested, not the number, so "--seed 0" is a seed like any other. Without the
    // flag each run draws a fresh one.
    platform::Random::Shared().Seed(cl.seed ? *cl.seed : static_cast<std::uint64_t>(std::random_device{}()));

    std::optional<platform::ScriptedInput> script;
    // These words match the branches of the Command handler below; a new command needs a place in
    // both.
    if (!cl.script.empty()) script.emplace(platform::ScriptedInput::Load(cl.script, {"screenshot", "quit", "attack", "loot", "drop", "lootbox"}));
    const ContentLibrary content(SHELTER_CONTENT_DIR "/tables");
    // Before any scene, so that none starts on content it cannot use.
    ContentCheck::Require(content, [](std::string_view name) { return Rooms::RoomFromName(name).has_value(); },
                          [&content] {
                              // The lambda is called on the spot, so Require gets one list with
                              // the problems of all four sources instead of stopping at the first
                              // source that has some.
                              std::vector<std::string> more = MainGameCombat::ContentProblems(content);
                              for (std::string& problem : ManagerTutorial::TableProblems(content)) more.push_back(std::move(problem));
                              for (std::string& problem : MainGameToasts::ContentProblems(content)) more.push_back(std::move(problem));
                              for (std::string& problem : QuestManager::TableProblems(content)) more.push_back(std::move(problem));
                              return more;
                          }());

    // The window outlives the world, so that everything the world drew is gone first.
    std::optional<WindowBackends> window;
    if (!cl.headless) {
        // A counted run does not wait for vsync. Frames are kept for --screenshot because the last
        // frame is only known to be the last after the loop, when no other will be drawn.
        window.emplace(/*vsync=*/!cl.frames, /*keepFrames=*/!cl.screenshot.empty());
    }

    platform::SystemClock clock;
    platform::World world(clock);
    world.SetStartupFailureStops(true);
    if (window) window->Attach(world);
    GameScenes::Register(world, content, cl.launch);
    world.LoadScene(GameScenes::First);

    // Declared after the script, the world and the window, so the subscriptions are destroyed
    // first, while everything the handler captures by reference is still alive.
    platform::Subscription feed, commands;
    if (script) {
        script->SetScreenSize({static_cast<float>(platform::Screen::Width()), static_cast<float>(platform::Screen::Height())});
        feed = script->Attach(world);
        commands = script->Command.Subscribe([&](const std::vector<std::string>& words) {
            if (words[0] == "quit") world.RequestQuit();
            if (words[0] == "attack") MainGameCombat::RunCommand(words);
            if (words[0] == "loot") MainGameItems::RunCommand(words);
            if (words[0] == "drop") MainGameDropSlot::RunCommand(words);
            if (words[0] == "lootbox") MainGameLootbox::RunCommand(words);
            if (words[0] == "screenshot") {
                if (!window || words.size() < 2)
                    platform::Log::Error("A screenshot needs the window and a file name.");
                else
                    window->Screenshot(words[1]);
            }
        });
    }

    using Steady = std::chrono::steady_clock;
    auto next = Steady::now();
    // With "--frames 0" the scene is loaded but the world never steps.
    for (std::int64_t frame = 0; !world.QuitRequested() && (!cl.frames || frame < *cl.frames); ++frame) {
        if (window) window->PollEvents();
        world.Step();
        if (window) window->WriteScreenshots();
        // A counted run goes as fast as it can; an open-ended one keeps the target frame rate
        // (the window's vsync may hold it back further).
        const int fps = platform::Application::TargetFrameRate();
        if (!cl.frames && fps > 0) {
            // Each deadline builds on the one before, so a slow frame is made up for by shorter
            // sleeps. The max limits that debt to 100 ms: at 60 fps, after a stall of two seconds,
            // about six frames run without a sleep instead of 120.
            next = std::max(next + std::chrono::microseconds(1'000'000 / fps), Steady::now() - std::chrono::milliseconds(100));
            std::this_thread::sleep_until(next);
        }
    }
    // Asked for before the shutdown, while the renderer still holds the last frame; as frames are
    // kept, it is written at once. If none was drawn, the request stays waiting and is reported
    // below.
    if (window && !cl.screenshot.empty()) window->Screenshot(cl.screenshot);
    world.Shutdown();
    if (const std::string& failure = world.StartupFailure(); !failure.empty()) {
        std::fprintf(stderr, "shelter stopped: %s\n", failure.c_str());
        // Only a player at the window is asked to read it; a scripted or counted run just ends.
        if (window && !script && !cl.frames) window->ShowError("The game stopped", failure);
    }
    // The window outlives the world, and its callbacks hold a reference to it, so they are removed
    // here before the world is destroyed.
    if (window) window->Detach(world);
    // A startup failure is decided first, as it may also be why no frame was drawn; the screenshot
    // error would hide the real cause.
    if (!world.StartupFailure().empty()) return 1;
    if (window && window->ScreenshotsWaiting())
        throw std::runtime_error("The game ended before it drew a frame to take the screenshot of.");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    platform::KeepFreedMemory();
    CommandLine cl;
    try {
        cl = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "shelter: %s\n%s", e.what(), CommandLine::Usage());
        return 2;
    }
    // Looked at only after the whole line has parsed: an unknown argument next to --help still
    // ends with code 2.
    if (cl.help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }
    if (cl.checkTimeServer) return CheckTimeServer(cl.launch);
    try {
        return Run(cl);
    } catch (const platform::NoDisplayError& e) {
        std::fprintf(stderr, "shelter: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("shelter stopped: ") + e.what());
        return 1;
    }
}
