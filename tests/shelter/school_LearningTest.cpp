/*
 * Checks how schools turn clock time into progress, which is kept per stat in a student's learn
 * value from 0 to 1. Most tests seat a student with a chosen skill, move the clock with Pass and
 * compare learn with a fraction worked out by hand: seconds passed over lesson seconds. The lesson
 * time comes from the row of the skill, scaled by the factor of the room level. Progress stops at
 * 1, where the head icon appears, and the stat itself does not rise until the lesson is collected.
 */
#include <gtest/gtest.h>

#include "hobos/ThisHumanUI.h"
#include "tests/shelter/school_TestWorld.h"

namespace schooltest {
namespace {

TEST_F(SchoolTest, LessonTimeTakesTheRowOfTheLevelOrTheLastLevelRow) {
    ThisRoomSchool& school = SchoolOf(Build(2, 0, Room::school_0));
    struct Case {
        int level;
        float minutes;
    };
    // Level 4 has no row, 7 lies above the rows and 0 below them; these three take the 60 minutes
    // of lvl_5, the last level row. The school is at level 1 with factor 1, so the times come
    // through unscaled.
    for (const Case c : {Case{1, 10}, {2, 30}, {3, 32}, {4, 60}, {5, 60}, {7, 60}, {0, 60}}) {
        SCOPED_TRACE(c.level);
        EXPECT_FLOAT_EQ(school.GetHumanLevelTime(c.level), c.minutes);
        EXPECT_FLOAT_EQ(school.GetLearnTimeSec(c.level), c.minutes * 60);
    }
    // A table with room factors but no lesson rows gives 0 minutes, which shows that room_lvl_1 is
    // not taken for a level row.
    const ContentDataTable roomsOnly =
        hobotest::Table("schools", {{"id", "Text"}, {"value", "Number"}}, {{{"id", "room_lvl_1"}, {"value", 1}}});
    school.schoolData = &roomsOnly;
    EXPECT_FLOAT_EQ(school.GetHumanLevelTime(2), 0);
}

TEST_F(SchoolTest, TheTemplatesStartWithoutAStatAndTheFirstLessonTakesTheKinds) {
    const std::pair<Room, Stats> kinds[] = {{Room::school_0, Stats::scrap},
                                            {Room::school_1, Stats::alcohol},
                                            {Room::school_2, Stats::tabaco},
                                            {Room::school_3, Stats::street},
                                            {Room::school_4, Stats::storage}};
    int x = 2;
    for (const auto& [kind, stat] : kinds) {
        SCOPED_TRACE(Rooms::RoomName(kind));
        ThisRoom& room = Build(x, 0, kind);
        // The next school goes two columns on, beside the one just built; the kinds differ, so
        // each keeps its own student and stat.
        x += 2;
        ThisRoomSchool& school = SchoolOf(room);
        EXPECT_EQ(school.roomStat, Stats::none);
        EXPECT_EQ(school.schoolData, &schoolRows);
        ThisHuman& human = Student(room, 2);
        // The school picks its stat when it first teaches, so roomStat is still none before this
        // call. One second of the 30-minute lesson for skill 2 is 1/1800.
        school.LearnAllHumans(1);
        EXPECT_EQ(school.roomStat, stat);
        EXPECT_FLOAT_EQ(human.learn[stat], 1.0f / 1800);
    }
}

// Progress after one clock second and after thirty days away, in schools of each level; the
// first tick after a gap covers it in one step and stops at a finished lesson.
TEST_F(SchoolTest, EachTickAddsItsSecondsOverTheLessonTimeAndStopsAtOne) {
    struct Case {
        int schoolLevel;
        int skill;
        // Zero also marks the student who cannot learn; the second loop uses it to tell who must
        // have finished after the gap.
        float afterSecond;
    };
    const Case cases[] = {
        {1, 2, 1.0f / 1800},  // 30 min
        {3, 2, 1.0f / 450},   // 30 min x 0.25
        {2, 1, 1.0f / 300},   // 10 min x 0.5
        {1, 4, 1.0f / 3600},  // no lvl_4 row: the last one, 60 min
        {1, 5, 0},            // at the cap of level 2
    };
    std::vector<ThisHuman*> students;
    int y = 0;
    for (const Case& c : cases) {
        // A floor of its own for each case keeps the schools of the same kind from standing side
        // by side and merging.
        ThisRoom& room = Build(2, y++, Room::school_0, c.schoolLevel);
        students.push_back(&Student(room, c.skill));
    }
    Pass(1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(students[i]->learn[Stats::scrap], cases[i].afterSecond);
        EXPECT_FALSE(Shown(students[i]->ui->headFogLearn));
    }
    // One frame covers the whole gap. The longest lesson here takes 3600 s, so uncapped progress
    // would run far past 1.
    Pass(30 * DAY);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const bool learning = cases[i].afterSecond > 0;
        EXPECT_FLOAT_EQ(students[i]->learn[Stats::scrap], learning ? 1.0f : 0.0f);
        EXPECT_EQ(Shown(students[i]->ui->headFogLearn), learning);
        // The lesson waits to be collected: at most one level is gained while away.
        EXPECT_EQ(StatOf(*students[i], Stats::scrap), cases[i].skill);
    }
}

TEST_F(SchoolTest, TheCapStopsTheLessonAndALevelUpLetsItGoOn) {
    ThisRoom& room = Build(2, 0, Room::school_1);
    ThisHuman& human = Student(room, 5);
    // At level 2 the stat is capped at 5, so the ten minutes must leave no progress behind.
    Pass(600);
    EXPECT_FLOAT_EQ(human.learn[Stats::alcohol], 0);
    EXPECT_TRUE(Shown(human.ui->headFogZzz)) << "a capped student at his place sleeps";
    EXPECT_FALSE(Shown(human.ui->headFogLearn));

    human.Level = 3;  // caps at 7
    // Skill 5 takes the 60-minute row, so 900 s make 0.25. The 600 s spent at the cap are not
    // credited afterwards, or the result would be 1500/3600.
    Pass(900);
    EXPECT_FLOAT_EQ(human.learn[Stats::alcohol], 900.0f / 3600);
}

TEST_F(SchoolTest, StudentsWhoDoNotWorkAndSchoolsWithoutPowerTeachNothing) {
    struct Case {
        const char* what;
        // A lambda converts to a plain function pointer only without captures, which is why the
        // bedroom is handed in as an argument.
        void (*apply)(ThisRoom&, ThisHuman&, platform::GameObject& bedroom);
    };
    const Case cases[] = {
        {"no power", [](ThisRoom& r, ThisHuman&, platform::GameObject&) { r.electricity(false); }},
        {"at a party", [](ThisRoom&, ThisHuman& h, platform::GameObject& b) { h.roomParty = &b; }},
        {"dead", [](ThisRoom&, ThisHuman& h, platform::GameObject&) { h.isAlive = false; }},
        {"wants to quit", [](ThisRoom&, ThisHuman& h, platform::GameObject&) { h.m_wannaQuit = true; }},
    };
    platform::GameObject& bedroom = headless.Create("Bedroom");
    std::vector<ThisHuman*> students;
    int y = 0;
    for (const Case& c : cases) {
        ThisRoom& room = Build(2, y++, Room::school_0);
        students.push_back(&Student(room, 2));
        // The condition is applied after the student has been seated, so each case differs from a
        // working lesson in one point.
        c.apply(room, *students.back(), bedroom);
    }
    // A day is 48 times the 30-minute lesson, so a student who learned at all would show it
    // clearly.
    Pass(DAY);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_FLOAT_EQ(students[i]->learn[Stats::scrap], 0);
    }
}

TEST_F(SchoolTest, AFinishedLessonHidesItsIconWhileTheStudentIsAwayFromHisPlace) {
    ThisRoom& room = Build(2, 0, Room::school_0);
    ThisHuman& human = Student(room, 2);
    ThisRoomSchool& school = SchoolOf(room);
    ASSERT_TRUE(school.IsHumanInWorkPhysically(human));
    Pass(1800);
    ASSERT_TRUE(Shown(human.ui->headFogLearn));

    // The student is moved without changing his workplace. The check of his place answers at once,
    // but the icon follows with the next tick, hence the Pass(1) after each move.
    human.transform().SetPosition(human.transform().GetPosition() + platform::Vector3{3, 0, 0});
    EXPECT_FALSE(school.IsHumanInWorkPhysically(human));
    Pass(1);
    EXPECT_FALSE(Shown(human.ui->headFogLearn));
    // Being away hides the icon but keeps the finished lesson.
    EXPECT_FLOAT_EQ(human.learn[Stats::scrap], 1);

    human.transform().SetPosition(human.transform().GetPosition() - platform::Vector3{3, 0, 0});
    Pass(1);
    EXPECT_TRUE(Shown(human.ui->headFogLearn)) << "back at his place, the next tick shows it again";
}

TEST_F(SchoolTest, ASchoolTableWithoutTheFactorOfARoomLevelFailsWhenTheSceneIsBuilt) {
    // The table has factors for room levels 1 and 2, while validation is asked for levels up to 3,
    // so the missing room_lvl_3 must throw.
    const ContentDataTable missing = hobotest::Table(
        "schools", {{"id", "Text"}, {"value", "Number"}},
        {{{"id", "lvl_1"}, {"value", 10}}, {{"id", "room_lvl_1"}, {"value", 1}}, {{"id", "room_lvl_2"}, {"value", 1}}});
    EXPECT_THROW(ThisRoomSchool::ValidateSchoolData(missing, 3), std::runtime_error);
    EXPECT_NO_THROW(ThisRoomSchool::ValidateSchoolData(schoolRows, 3));
    EXPECT_NO_THROW(ThisRoomSchool::ValidateSchoolData(content.Table("schools"), 3)) << "the shipped table";
}

}  // namespace
}  // namespace schooltest
