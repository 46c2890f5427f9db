#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "framework/content/ContentLibrary.h"
#include "framework/save/SaveFile.h"
#include "framework/startup/ManagerMenuUI.h"
#include "platform/core/World.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "tests/integration/menu_CheckServer.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/StepUntil.h"

using testsupport::MenuCheckServer;
using testsupport::TestCertificate;

namespace {

namespace fs = std::filesystem;

constexpr const char* RetryText = "No connection.\nRe-trying connect...";
constexpr const char* Date1994 = "Sun, 06 Nov 1994 08:49:37 GMT";
constexpr const char* Date1994Obsolete = "Sunday, 06-Nov-94 08:49:37 GMT";   // the same second
constexpr const char* Date1993 = "Sat, 06 Nov 1993 08:49:37 GMT";
constexpr const char* Date2026 = "Sat, 26 Dec 2026 04:00:00 GMT";

// The game's menu scene, its connectivity check pointed at a local HTTPS server that
// the check trusts. Frames are a quarter second of clock time.
class MenuConnectivityTest : public testsupport::WorldTest {
protected:
    static constexpr double frame = 0.25;

    TestCertificate certificate{"IP:127.0.0.1"};
    MenuCheckServer server{certificate};
    std::optional<ContentLibrary> content;
    ManagerMenuUI* menu = nullptr;
    platform::GameObject* banner = nullptr;

    // The game's tables, with the menu's settings for this test.
    void OpenMenu(int waitForConnection) {
        const fs::path tables = fs::path(headless.dataDir()) / "tables";
        fs::create_directories(tables);
        for (const auto& entry : fs::directory_iterator(SHELTER_CONTENT_DIR "/tables"))
            if (entry.is_regular_file()) fs::copy(entry.path(), tables);
        std::ofstream(tables / "menuSettings.json", std::ios::trunc)
            << R"({"types": {"id": "Text", "value": "Text"}, "data": [)"
            << R"({"id": "waitForConnection", "value": ")" << waitForConnection << R"("},)"
            << R"({"id": "connectivityUrl", "value": ")" << server.Url() << R"("}]})";
        content.emplace(tables);

        GameScenes::Register(world(), *content, LaunchSettings{.localClock = true});
        world().LoadScene(GameScenes::First);
        menu = world().FindObjectOfType<ManagerMenuUI>();
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->waitForConnection, waitForConnection);
        menu->caFile = certificate.CertFile();
        // The scene turns the check off on the local clock, which these tests keep for the game clock.
        EXPECT_FALSE(menu->checkConnectivity);
        menu->checkConnectivity = true;
        banner = menu->connectionPanel.Get();
        ASSERT_NE(banner, nullptr);
    }

    // The menu scene once more, after it was left or to start it anew.
    void ReopenMenu() {
        world().LoadScene(GameScenes::First);
        menu = world().FindObjectOfType<ManagerMenuUI>();
        ASSERT_NE(menu, nullptr);
        menu->caFile = certificate.CertFile();
        menu->checkConnectivity = true;
        banner = menu->connectionPanel.Get();
    }

    bool BannerShown() const { return banner->IsActiveInHierarchy(); }
    std::string BannerText() const {
        return banner->transform().Find("Text")->gameObject().GetComponent<platform::ui::Text>()->GetText();
    }
    bool StepUntil(const std::function<bool()>& done) { return testsupport::StepUntil(headless, done, frame); }
    // The first check, answered with a date.
    void PassFirstCheck() {
        ASSERT_TRUE(StepUntil([&] { return !BannerShown(); }));
        ASSERT_EQ(menu->timeNow, Date1994);
    }
    int Received() { return server.Count().received; }
};

TEST_F(MenuConnectivityTest, TheFirstAnswerIsAcceptedAndKeptInThePreferences) {
    server.AnswerDate(Date1994);   // long before today: the first answer is taken whatever it says
    OpenMenu(2);
    EXPECT_EQ(menu->timeNow, "Thu, 01 Jan 1970 00:00:00 GMT");
    headless.Step(frame);
    EXPECT_TRUE(BannerShown());
    EXPECT_EQ(BannerText(), "Checking the connection...");   // the scene's text until the first outcome
    PassFirstCheck();
    EXPECT_TRUE(menu->lastConnection);
    EXPECT_FALSE(menu->waitForTime);
    EXPECT_EQ(platform::Preferences::GetString("timeNow"), Date1994);
    platform::Preferences::Reload();   // written to storage, not only kept in memory
    EXPECT_EQ(platform::Preferences::GetString("timeNow"), Date1994);
    EXPECT_TRUE(headless.log().Contains(Date1994));
}

TEST_F(MenuConnectivityTest, OnTheComputersClockNoCheckRunsAndNoBannerShows) {
    server.AnswerWithoutDate();
    OpenMenu(1);
    menu->checkConnectivity = false;
    for (int i = 0; i < 12; ++i) headless.Step(frame);
    world().SendFocus(false);
    world().SendFocus(true);
    for (int i = 0; i < 12; ++i) headless.Step(frame);
    EXPECT_EQ(Received(), 0);
    EXPECT_FALSE(BannerShown());
}

TEST_F(MenuConnectivityTest, TheDateMayNotGoBack) {
    server.AnswerDate(Date1994);
    OpenMenu(1);
    PassFirstCheck();

    server.AnswerDate(Date1993);
    ASSERT_TRUE(StepUntil([&] { return headless.log().Contains("Wrong DataTime."); }));
    EXPECT_EQ(menu->timeNow, Date1994);
    EXPECT_EQ(platform::Preferences::GetString("timeNow"), Date1994);
    EXPECT_FALSE(BannerShown());
    EXPECT_TRUE(menu->lastConnection);

    // The same second in another form is not earlier: taken, as the server wrote it.
    server.AnswerDate(Date1994Obsolete);
    ASSERT_TRUE(StepUntil([&] { return menu->timeNow == Date1994Obsolete; }));
    EXPECT_EQ(platform::Preferences::GetString("timeNow"), Date1994Obsolete);
    server.AnswerDate(Date2026);
    ASSERT_TRUE(StepUntil([&] { return menu->timeNow == Date2026; }));
    EXPECT_EQ(platform::Preferences::GetString("timeNow"), Date2026);
}

TEST_F(MenuConnectivityTest, NoUsableAnswerShowsTheRetryBannerUntilTheNextGoodOne) {
    server.AnswerDate(Date1994);
    OpenMenu(2);
    PassFirstCheck();
    const struct {
        const char* what;
        std::function<void()> answer;
    } cases[] = {
        {"no Date field", [&] { server.AnswerWithoutDate(); }},
        {"a Date field that is no date", [&] { server.AnswerDate("not a date"); }},
        // Last: the requests that time out leave workers behind for a while.
        {"an answer later than the time-out", [&] {
             server.AnswerDate(Date2026);
             server.Delay(5);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.Delay(0);
        server.AnswerDate(Date1994);
        ASSERT_TRUE(StepUntil([&] { return !BannerShown(); }));
        c.answer();
        ASSERT_TRUE(StepUntil([&] { return BannerShown(); }));
        EXPECT_EQ(BannerText(), RetryText);
        EXPECT_FALSE(menu->lastConnection);
        EXPECT_TRUE(menu->waitForTime);
        EXPECT_EQ(menu->timeNow, Date1994);
        EXPECT_EQ(platform::Preferences::GetString("timeNow"), Date1994);
    }
}

TEST_F(MenuConnectivityTest, TheCheckAsksOnceAnIntervalAfterAnswersAndAfterFailuresAlike) {
    constexpr int interval = 1;
    constexpr double span = 10;
    const struct {
        const char* what;
        std::optional<std::string> date;
    } cases[] = {{"answered", Date2026}, {"no usable answer", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.date)
            server.AnswerDate(*c.date);
        else
            server.AnswerWithoutDate();
        if (!menu) OpenMenu(interval);
        const int before = Received();
        // Real time passes too, so that each request can be answered well within its interval.
        for (int i = 0; i < static_cast<int>(span / frame); ++i) {
            headless.Step(frame);
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        const int asked = Received() - before;
        EXPECT_LE(asked, static_cast<int>(span / interval) + 1);   // never sooner than the interval
        EXPECT_GE(asked, 2);                                       // and it keeps asking
        EXPECT_EQ(BannerShown(), !c.date);
    }
}

TEST_F(MenuConnectivityTest, RegainedFocusRestartsTheCheckAndShowsTheBannerAtOnce) {
    constexpr int interval = 30;   // long: no request comes on its own during this test
    server.AnswerDate(Date1994);
    OpenMenu(interval);
    world().SendFocus(false);
    world().SendFocus(true);   // before the menu's first frame: nothing happens
    EXPECT_EQ(BannerText(), "Checking the connection...");
    EXPECT_FALSE(menu->waitForTime);
    PassFirstCheck();
    ASSERT_TRUE(StepUntil([&] { return Received() == 2; }));   // the next check begins with its request

    world().SendFocus(false);
    EXPECT_FALSE(BannerShown());   // losing focus changes nothing
    world().SendFocus(true);
    EXPECT_TRUE(BannerShown());    // before any frame
    EXPECT_EQ(BannerText(), RetryText);
    EXPECT_FALSE(menu->lastConnection);
    EXPECT_TRUE(menu->waitForTime);
    // A new request at once, not at the end of the interval.
    const double regained = platform::Time::RealtimeSinceStartup();
    ASSERT_TRUE(StepUntil([&] { return Received() == 3; }));
    EXPECT_LT(platform::Time::RealtimeSinceStartup() - regained, interval / 2);
    ASSERT_TRUE(StepUntil([&] { return !BannerShown(); }));
    EXPECT_FALSE(menu->waitForTime);
    EXPECT_TRUE(menu->lastConnection);
}

TEST_F(MenuConnectivityTest, NeitherFocusNorLeavingTheMenuWaitsForARequestThatHangs) {
    const struct {
        const char* what;
        std::function<void(ManagerMenuUI&)> act;
    } cases[] = {
        {"focus regained", [&](ManagerMenuUI&) {
             world().SendFocus(false);
             world().SendFocus(true);
         }},
        {"new game", [](ManagerMenuUI& m) { m.OnClick_ButtonNewGame(); }},
        {"continue", [](ManagerMenuUI& m) { m.OnClick_ButtonPlay(); }},
    };
    server.AnswerDate(Date1994);
    OpenMenu(30);   // the requests' time-out too: far longer than the hold below
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (&c != cases) ReopenMenu();   // a menu of its own for every case
        headless.Step(frame);
        // This menu's own first check is answered at once (an earlier menu's request may arrive
        // meanwhile, so the server's count cannot tell).
        ASSERT_TRUE(StepUntil([&] { return menu->lastConnection; }));
        // The request after the good answer hangs. The server lets it go by itself after
        // a while, so a menu that waits for it comes back only then, and finds it answered.
        server.Hold(5);
        ASSERT_TRUE(StepUntil([&] { return server.Count().waiting >= 1; }));
        c.act(*menu);
        headless.Step(frame);
        EXPECT_GE(server.Count().waiting, 1) << "the menu waited for its hanging request";
        server.Release();
    }
}

TEST_F(MenuConnectivityTest, ContinueNeedsASaveAndNewGameDeletesIt) {
    const struct {
        const char* what;
        bool saved;
        bool newGame;
    } cases[] = {
        {"no save, new game", false, true},
        {"a save, continue", true, false},
        {"a save, new game", true, true},
    };
    server.AnswerDate(Date1994);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string save = SaveFile::Path();
        if (c.saved) platform::Files::WriteAtomic(save, "a shelter");
        if (!menu)
            OpenMenu(2);
        else
            ReopenMenu();
        headless.Step(frame);
        EXPECT_EQ(menu->savePath, save);
        auto* cont = menu->buttonContinue->GetComponent<platform::ui::Button>();
        EXPECT_EQ(cont->IsInteractable(), c.saved);

        if (c.newGame)
            menu->OnClick_ButtonNewGame();
        else
            menu->OnClick_ButtonPlay();
        EXPECT_EQ(world().ActiveScene().Name(), "LoadGame");
        EXPECT_EQ(platform::Files::Exists(save), c.saved && !c.newGame);
        platform::Files::Delete(save);
    }
}

} // namespace
