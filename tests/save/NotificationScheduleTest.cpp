// What a save tells the phone: the schedule the save computes and the rules of the manager that
// keeps it.

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include <nlohmann/json.hpp>

#include "framework/content/ContentLibrary.h"
#include "framework/registries/Static_Managers.h"
#include "framework/save/ManagerSaveLoad.h"
#include "services/notifications/MobileNotificationsManager.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using Type = MobileNotificationType;

// Compares the manager's pending list with a list of kind, delay and whether an id is set. The
// fixture hands a manager the shipped texts and steps once; the tests then schedule through that
// manager, or through the save's static function, and read the pending list or the JSON lines of
// the log file. A kind scheduled with true may stand several times and has no id. One scheduled
// with false has an id and takes the place of its earlier entry.
struct Expected {
    Type type;
    float seconds;
    bool single;
    bool operator==(const Expected&) const = default;
};

// gtest prints a failed comparison through this operator, so a wrong schedule reads as kinds and
// seconds instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Expected& e) {
    return out << ToString(e.type) << " at " << e.seconds << (e.single ? " (single)" : "");
}

class NotificationScheduleTest : public testsupport::WorldTest {
protected:
    // The table is set before the step, so the texts are in place when the manager's first frame
    // runs.
    void SetUp() override {
        auto& object = world().CreateGameObject("MobileNotificationsManager");
        phone = &object.AddComponent<MobileNotificationsManager>();
        phone->notificationsData = &content.Table("mobileNotifications");
        headless.Step();
    }
    // An entry counts as single when it carries an id; the flag passed to the scheduling call is
    // not read back itself.
    std::vector<Expected> Pending() const {
        std::vector<Expected> out;
        for (const auto& n : phone->Pending()) out.push_back({n.type, n.seconds, n.id.has_value()});
        return out;
    }

    // The manager holds a pointer to a table of this library, so the library is a member and
    // outlives the single test body.
    ContentLibrary content{SHELTER_CONTENT_DIR "/tables"};
    MobileNotificationsManager* phone = nullptr;
};

TEST_F(NotificationScheduleTest, ArrivalsAreAnnouncedUntilTheQueueIsFull) {
    struct Case {
        int freeSlots;
        float interval;
        std::vector<Expected> expected;
    };
    // Arrival k comes at k times the interval, and the one that takes the last place is announced
    // as FullQueue instead of NewHobo. Three free places at 600 give NewHobo at 600 and 1200, then
    // FullQueue at 1800. No free place gives the same as one: FullQueue after one interval.
    const Case cases[] = {
        {3, 600, {{Type::NewHobo, 600, false}, {Type::NewHobo, 1200, false}, {Type::FullQueue, 1800, true}}},
        {4, 600,
         {{Type::NewHobo, 600, false},
          {Type::NewHobo, 1200, false},
          {Type::NewHobo, 1800, false},
          {Type::FullQueue, 2400, true}}},
        {1, 600, {{Type::FullQueue, 600, true}}},
        {0, 600, {{Type::FullQueue, 600, true}}},
        {3, 0, {}},  // no arrivals: nothing to announce
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.freeSlots);
        // The cases share one manager, so what the case before left pending has to go first.
        MobileNotificationsManager::CancelAllNotifications();
        ManagerSaveLoad::ScheduleSpawnNotifications({0, c.freeSlots, c.interval});
        EXPECT_EQ(Pending(), c.expected);
    }
}

TEST_F(NotificationScheduleTest, NothingForNoTimeAndASingleOneReplacesItsKind) {
    // Zero, negative, infinite, NaN and far too large delays: none of them reaches the pending
    // list. The log check asks for one such error, not for one per call.
    phone->ScheduleMobileNotification(Type::ProductionFinished, 0, false);
    phone->ScheduleMobileNotification(Type::LearningFinished, -5, false);
    phone->ScheduleMobileNotification(Type::LearningFinished, std::numeric_limits<float>::infinity(), false);
    phone->ScheduleMobileNotification(Type::LearningFinished, std::numeric_limits<float>::quiet_NaN(), false);
    phone->ScheduleMobileNotification(Type::LearningFinished, 1e30f, false);
    EXPECT_TRUE(Pending().empty());
    EXPECT_TRUE(headless.log().ContainsError("has no usable delay"));

    phone->ScheduleMobileNotification(Type::TrashCanReady, 90, false);
    phone->ScheduleMobileNotification(Type::NewHobo, 60, true);
    phone->ScheduleMobileNotification(Type::NewHobo, 120, true);
    // A second save without a return in between: the new time stands, not the old one.
    phone->ScheduleMobileNotification(Type::TrashCanReady, 30, false);
    // The trash entry was scheduled first, at 90, yet stands last: replacing removes the old entry
    // and adds the new one at the end. The two NewHobo entries stay side by side because they were
    // scheduled with true.
    EXPECT_EQ(Pending(), (std::vector<Expected>{
                             {Type::NewHobo, 60, false}, {Type::NewHobo, 120, false}, {Type::TrashCanReady, 30, true}}));
    const auto& trash = phone->Pending().back();
    // The id belongs to the kind and is no running number: this is 3 after four accepted calls,
    // while HoboReturned gets 4 after two in a test below.
    EXPECT_EQ(trash.id, 3);
    EXPECT_EQ(trash.title, "Fresh trash");
    // Exact equality holds because the test does not move the clock between the call and this
    // check.
    EXPECT_EQ(trash.fireTimeLocal, platform::Time::UtcNowSeconds() + 30);

    MobileNotificationsManager::CancelAllNotifications();
    EXPECT_TRUE(Pending().empty());
}

// The newcomer gives way, not the one already registered, and its whole object goes with it. The
// reference must not be used after the step.
TEST_F(NotificationScheduleTest, ASecondManagerRemovesItself) {
    auto& second = world().CreateGameObject("Again").AddComponent<MobileNotificationsManager>();
    headless.Step();
    EXPECT_EQ(Static_Managers::MobileNotificationsManager(), phone);
    EXPECT_EQ(world().Find("Again"), nullptr);
    (void)second;
}

TEST_F(NotificationScheduleTest, TheTextsTableNamesEveryKindOnce) {
    EXPECT_EQ(MobileNotificationsManager::TableProblems(content.Table("mobileNotifications")), std::vector<std::string>{});

    // Rows 2 and 5 share a kind, row 6 names an unknown one, and two kinds are absent. The
    // problems of the rows come first, in row order and counted from 1, then the missing kinds.
    ContentDataTable table;
    table.name = "phoneTexts";
    for (const char* id : {"NewHobo", "FullQueue", "ProductionFinished", "HoboReturned", "FullQueue", "Dinner"}) {
        ContentRow row;
        row.Set("id", ContentValue::FromText(id));
        table.data.push_back(row);
    }
    EXPECT_EQ(MobileNotificationsManager::TableProblems(table),
              (std::vector<std::string>{
                  "content file \"phoneTexts.json\": the kind \"FullQueue\" has more than one row",
                  "content file \"phoneTexts.json\", row 6: \"Dinner\" is no phone notification kind",
                  "content file \"phoneTexts.json\": the kind \"TrashCanReady\" has no row",
                  "content file \"phoneTexts.json\": the kind \"LearningFinished\" has no row",
              }));
}

// A kind whose row is missing (a table the start-up check did not see) is left out; the others go.
TEST_F(NotificationScheduleTest, AKindWithoutTextsIsLeftOutAndTheRestAreLogged) {
    ContentDataTable table;
    table.name = "phoneTexts";
    ContentRow row;
    row.Set("id", ContentValue::FromText("HoboReturned"));
    row.Set("Title", ContentValue::FromText("Back"));
    row.Set("Text", ContentValue::FromText("A scavenger is back."));
    table.data.push_back(row);
    phone->notificationsData = &table;
    // Called by hand because the step in SetUp already ran the first frame with the shipped table;
    // this makes the manager take up the new one.
    phone->OnFirstFrame();

    phone->ScheduleMobileNotification(Type::LearningFinished, 60, false);
    phone->ScheduleMobileNotification(Type::HoboReturned, 90, false);
    phone->ScheduleMobileNotification(Type::HoboReturned, 45, false);
    EXPECT_EQ(Pending(), (std::vector<Expected>{{Type::HoboReturned, 45, true}}));
    EXPECT_TRUE(headless.log().ContainsError("No texts for the phone notification LearningFinished"));

    // The log holds one JSON object per line, so it is parsed line by line and not as one
    // document.
    std::vector<nlohmann::json> lines;
    std::ifstream in(headless.dataDir() + "/phone-notifications.log");
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    std::vector<std::string> scheduled, cancelled;
    for (const auto& line : lines) {
        if (line.contains("scheduled")) scheduled.push_back(line["scheduled"].get<std::string>() + " " +
                                                            std::to_string(line["inSeconds"].get<int>()));
        if (line.contains("cancelled")) cancelled.push_back(line["cancelled"]);
    }
    // The kind without texts leaves no scheduled line. The second HoboReturned cancels the one at
    // 90 before it is logged itself, so the last line is the one at 45.
    EXPECT_EQ(scheduled, (std::vector<std::string>{"HoboReturned 90", "HoboReturned 45"}));
    EXPECT_EQ(cancelled, std::vector<std::string>{"HoboReturned"});
    EXPECT_EQ(lines.back()["title"], "Back");
    EXPECT_EQ(lines.back()["id"], 4);
}

// A batch (one save's schedule) holds its lines until the outermost one closes, then appends them
// in order after what the log held.
TEST_F(NotificationScheduleTest, ABatchAppendsItsLinesOnceWhenItCloses) {
    const std::string path = headless.dataDir() + "/phone-notifications.log";
    const auto lines = [&] {
        std::vector<std::string> out;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) {
            const auto json = nlohmann::json::parse(line);
            // A line that schedules is named by its kind, another by its first key. nlohmann::json
            // sorts the keys of an object, so that is the first in the alphabet, not the first
            // written.
            out.push_back(json.contains("scheduled") ? json["scheduled"].get<std::string>() : json.begin().key());
        }
        return out;
    };
    // Taken as the starting point, so the test does not depend on what the log held before.
    const std::vector<std::string> before = lines();
    {
        const MobileNotificationsManager::LogBatch save;
        phone->ScheduleMobileNotification(Type::NewHobo, 60, true);
        {
            const MobileNotificationsManager::LogBatch inner;
            phone->ScheduleMobileNotification(Type::FullQueue, 120, false);
        }
        phone->ScheduleMobileNotification(Type::FullQueue, 90, false);
        // The inner batch has closed by now, but the outer one is still open, so the file must be
        // unchanged.
        EXPECT_EQ(lines(), before);
    }
    std::vector<std::string> expected = before;
    // The FullQueue at 90 replaces the one at 120, which puts a "cancelled" line between the two.
    // NewHobo replaces nothing.
    expected.insert(expected.end(), {"NewHobo", "FullQueue", "cancelled", "FullQueue"});
    EXPECT_EQ(lines(), expected);
    MobileNotificationsManager::CancelAllNotifications();  // no batch: at once
    expected.push_back("cancelledAll");
    EXPECT_EQ(lines(), expected);
}

}  // namespace
