/*
 * Drives the school panel as a player would and reads back what its rows show. Open selects a
 * school and builds the rows, Click fires a row's button, and Pass lets a tick refresh them. What
 * a click does depends on the state behind the row: it speeds up a running lesson, paid by a token
 * or by a rewarded video, or collects a finished one. The tests therefore set learn, tokens and
 * video availability before opening, then check both the text and the state of the student.
 */
#include <gtest/gtest.h>

#include "hobos/ThisHumanUI.h"
#include "tests/shelter/school_TestWorld.h"
#include "hobos/Whereabouts.h"

namespace schooltest {
namespace {

TEST_F(SchoolTest, TheRowsShowEachStudentsLessonAndWhatTheButtonDoes) {
    // Two schools side by side merge into one with four places, which gives the 4/4 below.
    ThisRoom& room = WideSchool(Room::school_2);
    ThisHuman& learning = Student(room, 2);
    ThisHuman& finished = Student(room, 3);
    ThisHuman& capped = Student(room, 5);
    ThisHuman& partying = Student(room, 1);
    platform::GameObject& bedroom = headless.Create("Bedroom");
    partying.roomParty = &bedroom;
    learning.learn[Stats::tabaco] = 0.5f;
    finished.learn[Stats::tabaco] = 1;
    income->currentTokens(3);
    Open(room);

    ASSERT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->textName->GetText(), room.gameObject().name);
    EXPECT_EQ(panel->textCount->GetText(), "4/4");
    struct Expected {
        ThisHuman* human;
        std::string level, time, label;
        bool interactable;
    };
    // Half of the 30-minute lesson is left for the first student, hence 15m 0s; the trailing space
    // belongs to the time format. The last one is below his cap, yet the party decides his label
    // and disables the button.
    const Expected rows[] = {
        {&learning, "LVL 2", "15m 0s ", "SPEED UP  <sprite=1> + 50%", true},
        {&finished, "LVL 3", "---", "LVL UP", true},
        {&capped, "LVL 5", "---", "MAX LVL", false},
        {&partying, "LVL 1", "---", "ON BREAK", false},
    };
    const auto shown = Rows();
    ASSERT_EQ(shown.size(), std::size(rows));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i]->human.Get(), rows[i].human);
        EXPECT_EQ(shown[i]->textName->GetText(), rows[i].human->humanName);
        EXPECT_EQ(shown[i]->textLvl->GetText(), rows[i].level);
        EXPECT_EQ(shown[i]->textTime->GetText(), rows[i].time);
        EXPECT_EQ(Label(*shown[i]), rows[i].label);
        EXPECT_EQ(Interactable(*shown[i]), rows[i].interactable);
    }
    EXPECT_FALSE(panel->buttonDestroy->gameObject().IsActiveSelf()) << "a school with students stays";

    // A clock second later the rows are set up again, not made anew.
    Pass(1);
    // Comparing the pointers proves that the same row objects were kept, which matters to code
    // holding on to a row between ticks.
    ASSERT_EQ(Rows(), shown);
    EXPECT_EQ(shown[0]->textTime->GetText(), "14m 59s ");

    // Opened again, the panel is built anew for who is there now.
    Whereabouts::Leave(capped, true, nullptr);
    // No frame runs between opening and counting, so the old rows must have left the content by
    // the time PanelOpen returns.
    Open(room);
    EXPECT_EQ(Rows().size(), 3u);
    EXPECT_EQ(panel->textCount->GetText(), "3/4");
}

TEST_F(SchoolTest, TheSpeedUpHalvesWhatRemainsUntilLittleIsLeftAndTakesOneTokenEach) {
    ThisRoom& room = Build(2, 0, Room::school_0);
    ThisHuman& human = Student(room, 3);     // 32 min: 1920 s
    human.learn[Stats::scrap] = 15.0f / 16;  // 2 minutes left
    income->currentTokens(2);
    Open(room);
    // The reference is used across both clicks, so a click has to refresh this row in place and
    // not rebuild it.
    ThisPanelHoboSchool& row = *Rows().at(0);
    EXPECT_EQ(Label(row), "SPEED UP  <sprite=1> + 50%");

    Click(row);
    EXPECT_EQ(income->currentTokens(), 1);
    // Half of the remaining 120 s is taken off: 60 s of 1920 are left, so progress is 1 - 60/1920
    // = 31/32.
    EXPECT_FLOAT_EQ(human.learn[Stats::scrap], 31.0f / 32);
    EXPECT_EQ(row.textTime->GetText(), "1m 0s ");
    EXPECT_EQ(Label(row), "SPEED UP  <sprite=1>") << "one minute left: the next one finishes";

    // With 60 s left the limit for finishing is reached, so this token completes the lesson
    // instead of halving the rest to 30 s.
    Click(row);
    EXPECT_EQ(income->currentTokens(), 0);
    EXPECT_FLOAT_EQ(human.learn[Stats::scrap], 1);
    EXPECT_TRUE(Shown(human.ui->headFogLearn));
    EXPECT_EQ(Label(row), "LVL UP");
    EXPECT_EQ(StatOf(human, Stats::scrap), 3) << "a speed-up finishes the lesson, it does not collect it";
}

TEST_F(SchoolTest, WithoutTokensTheSpeedUpIsPaidByOneVideoOnce) {
    ThisRoom& room = Build(2, 0, Room::school_0);
    ThisHuman& human = Student(room, 2);  // 1800 s
    // The fixture starts with no tokens, so an available video is what makes the row offer the
    // speed-up.
    ads->available = true;
    Open(room);
    ThisPanelHoboSchool& row = *Rows().at(0);
    // Searching backwards from position 0 finds the text only at the very start, so this compares
    // the beginning of the label and leaves its end open.
    EXPECT_EQ(Label(row).rfind("SPEED UP  <sprite=0> + 50%", 0), 0u) << Label(row);

    Click(row);
    ASSERT_EQ(ads->shown, std::vector<std::string>{"SpeedUpLearn"});
    EXPECT_FLOAT_EQ(human.learn[Stats::scrap], 0) << "nothing before the reward";
    ads->Grant("SpeedUpLearn");
    // The reward halves the 1800 s that remain, giving 0.5. Paying a second time would halve the
    // rest again and give 0.75.
    EXPECT_FLOAT_EQ(human.learn[Stats::scrap], 0.5f);
    ads->Grant("SpeedUpLearn");
    EXPECT_FLOAT_EQ(human.learn[Stats::scrap], 0.5f) << "a reward granted twice pays once";
    EXPECT_EQ(income->currentTokens(), 0);
}

TEST_F(SchoolTest, AVideoThatEndsAfterTheStudentLeftTheSchoolPaysNothingThere) {
    ThisRoom& room = Build(2, 0, Room::school_0);
    // Both schools teach the same stat, so a reward wrongly paid after the move would show up in
    // the value checked below.
    ThisRoom& other = Build(2, 1, Room::school_0);
    ThisHuman& human = Student(room, 2);
    ads->available = true;
    Open(room);
    Click(*Rows().at(0));
    // The move falls between the click and the reward, while the video is still running.
    ASSERT_TRUE(other.MoveHumanHere(human, true, false));
    ads->Grant("SpeedUpLearn");
    EXPECT_FLOAT_EQ(human.learn[Stats::scrap], 0);
}

TEST_F(SchoolTest, CollectingFromTheRowRaisesTheStatAndStartsTheNextLesson) {
    ThisRoom& room = Build(2, 0, Room::school_3);
    ThisHuman& human = Student(room, 2);
    income->currentTokens(1);
    Pass(1800);
    ASSERT_TRUE(Shown(human.ui->headFogLearn));
    Open(room);
    ThisPanelHoboSchool& row = *Rows().at(0);
    ASSERT_EQ(Label(row), "LVL UP");

    // The finished lesson makes this click collect: the stat goes from 2 to 3, progress returns to
    // 0, and the row at once shows the next lesson at its full 32 minutes.
    Click(row);
    EXPECT_EQ(StatOf(human, Stats::street), 3);
    EXPECT_FLOAT_EQ(human.learn[Stats::street], 0);
    EXPECT_FALSE(Shown(human.ui->headFogLearn));
    EXPECT_EQ(row.textLvl->GetText(), "LVL 3");
    EXPECT_EQ(row.textTime->GetText(), "32m 0s ");
    EXPECT_EQ(Label(row), "SPEED UP  <sprite=1> + 50%");
    EXPECT_EQ(income->currentTokens(), 1) << "collecting is free";
}

TEST_F(SchoolTest, TappingASchoolOpensItsPanelAndPowerLossHidesItAtTheNextSecond) {
    ThisRoom& room = Build(2, 0, Room::school_4);
    Student(room, 2);
    // The room opens the panel itself here instead of the Open helper, so the selection is also
    // set by the room's own code.
    room.ShowInfoPanel();
    ASSERT_TRUE(panel->IsShown());
    EXPECT_EQ(ui->selectedRoom.Get(), &room.gameObject());
    ASSERT_EQ(Rows().size(), 1u);

    room.electricity(false);
    // Power is checked on the tick: the panel closes then, but its rows are removed later, by the
    // deselection.
    Pass(1);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(Rows().size(), 1u) << "the rows wait for the deselection";
    room.SelectedByCamera(false);
    EXPECT_TRUE(Rows().empty());
}

TEST_F(SchoolTest, TheDestroyButtonShowsForAnEmptySchoolAndAsksThroughThePopup) {
    ThisRoom& room = Build(2, 0, Room::school_0);
    Open(room);
    // The grid must allow destroying first; otherwise a hidden button would say nothing about the
    // panel's own rule.
    ASSERT_TRUE(grid().IsRoomAvailableForDestroy(room.minMapIndex, room.maxMapIndex));
    EXPECT_TRUE(panel->buttonDestroy->gameObject().IsActiveSelf());
    ThisHuman& human = Student(room, 2);
    // The panel is opened again after each change, so that the button is set from the new state.
    Open(room);
    EXPECT_FALSE(panel->buttonDestroy->gameObject().IsActiveSelf());
    // He loses his workplace here but is still standing where his place was, so the school has no
    // student and yet must not be destroyed.
    Whereabouts::ToRoom(human, nullptr, humans);
    human.currentSpeed = 1;
    Open(room);
    EXPECT_FALSE(panel->buttonDestroy->gameObject().IsActiveSelf()) << "a hobo still on its floor";
}

}  // namespace
}  // namespace schooltest
