#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "framework/camera/ManagerCamera.h"
#include "framework/clock/ManagerTime.h"
#include "framework/connection/ManagerConnection.h"
#include "framework/connection/ThisPanel_Connection.h"
#include "framework/content/ContentLibrary.h"
#include "framework/registries/Static_Managers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "tests/support/FakeNtpServer.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/StepUntil.h"

namespace {

// The main scene as the game builds it, with the clock asking a local NTP server.
class ConnectionFreezeTest : public testsupport::WorldTest {
protected:
    static constexpr std::int64_t serverUnix = 1798257600;
    // Frames of an eighth of a second: the half-second steps of the dots fall on frames exactly.
    static constexpr double frame = 0.125;

    testsupport::FakeNtpServer server{serverUnix * 1000};
    ContentLibrary content{SHELTER_CONTENT_DIR "/tables"};

    void StartMainScene(bool localClock = false) {
        auto& clock = headless.Create("ManagerTime").AddComponent<ManagerTime>();
        clock.ntpServer = "127.0.0.1";
        clock.ntpPort = server.Port();
        clock.allowLocalTime = localClock;
        GameScenes::Register(world(), content, {});
        world().LoadScene("MainGame");
        camera = Static_Managers::ManagerCamera();
        ASSERT_NE(camera, nullptr);
        ASSERT_EQ(camera, world().FindObjectOfType<ManagerCamera>());
        panel = world().FindObjectOfType<ThisPanel_Connection>(/*includeInactive=*/true);
        ASSERT_NE(panel, nullptr);
    }

    struct Freeze {
        bool timeStopped, cameraLocked, panelShown;
        bool operator==(const Freeze&) const = default;
        friend void PrintTo(const Freeze& f, std::ostream* out) {
            *out << "{time stopped " << f.timeStopped << ", camera locked " << f.cameraLocked << ", panel shown "
                 << f.panelShown << "}";
        }
    };
    static constexpr Freeze Frozen{true, true, true};
    static constexpr Freeze Running{false, false, false};
    Freeze Observe() const {
        return {platform::Time::TimeScale() == 0, camera->locker.Holds(CameraLocker::LockType::CONNECTION),
                panel->gameObject().IsActiveInHierarchy()};
    }
    const std::string& Dots() const { return panel->textButtonRefresh->GetText(); }

    ManagerCamera* camera = nullptr;
    ThisPanel_Connection* panel = nullptr;
};

TEST_F(ConnectionFreezeTest, TheFreezeHoldsUntilTheClockAnswersAndLiftsInThatFrame) {
    StartMainScene();
    int frozenFrames = 0;
    // Every frame shows the freeze exactly while the clock is not valid: applied in the
    // scene's first frame, lifted in the frame that applies the answer, never a frame late.
    ASSERT_TRUE(testsupport::StepUntil(headless, [&] {
        const bool valid = ManagerTime::IsValid();
        if (platform::Time::FrameCount() > 0) {
            EXPECT_EQ(Observe(), valid ? Running : Frozen) << "frame " << platform::Time::FrameCount();
            frozenFrames += !valid;
        }
        return valid;
    }, frame));
    EXPECT_GE(frozenFrames, 8);   // the answer is applied a real second after the exchange
    EXPECT_EQ(ManagerTime::Now(), serverUnix);
    EXPECT_TRUE(camera->locker.IsUnlocked());

    // The game runs again; the hidden panel's dots stand still.
    const std::string dots = Dots();
    const double scaled = platform::Time::TimeSinceStart();
    headless.RunFor(2, frame);
    EXPECT_DOUBLE_EQ(platform::Time::TimeSinceStart() - scaled, 2.0);
    EXPECT_EQ(Dots(), dots);
    EXPECT_EQ(Observe(), Running);
}

TEST_F(ConnectionFreezeTest, AClockValidFromTheStartNeverFreezesTheGame) {
    StartMainScene(/*localClock=*/true);
    headless.Step(frame);
    EXPECT_EQ(Observe(), Running);
    EXPECT_EQ(server.requests, 0);
}

TEST_F(ConnectionFreezeTest, TheDotsCountOnRealTimeWhileTheGameIsFrozen) {
    server.silent = true;
    StartMainScene();
    headless.Step(frame);
    ASSERT_EQ(Observe(), Frozen);
    EXPECT_FALSE(panel->buttonRefresh->IsInteractable());
    const double opened = platform::Time::RealtimeSinceStartup();
    const double scaled = platform::Time::TimeSinceStart();

    // ".", "..", "...", then "." again, one step every half second of real time.
    std::vector<std::string> seen{Dots()};
    for (int i = 1; i <= 28; ++i) {
        headless.Step(frame);
        const int steps = static_cast<int>((platform::Time::RealtimeSinceStartup() - opened) / 0.5);
        EXPECT_EQ(Dots(), std::string(1 + steps % 3, '.')) << "after " << i * frame << " s";
        if (Dots() != seen.back()) seen.push_back(Dots());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{".", "..", "...", ".", "..", "...", ".", ".."}));
    EXPECT_EQ(platform::Time::TimeSinceStart(), scaled);   // no game time passed meanwhile
    EXPECT_FALSE(panel->buttonRefresh->IsInteractable());
    EXPECT_FALSE(ManagerTime::IsValid());
}

} // namespace
