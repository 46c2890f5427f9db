// The level-up button, the level-up with its cans, and the lessons collected with their pop-up.

#include <gtest/gtest.h>

#include <set>

#include "framework/events/GameEventBus.h"
#include "framework/events/ResourceGameEvent.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "hobos/SkillUpView.h"
#include "hobos/ThisHumanHeadFogs.h"
#include "hobos/ThisHumanUI.h"
#include "hobos/ThisPanelHoboStats.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "tests/hobos/exp_Scene.h"
#include "hobos/Whereabouts.h"

namespace {

using exptest::ExpSceneTest;
using Stats = People::Stats;
using Room = Rooms::Room;

bool Shown(const platform::Ref<platform::GameObject>& o) { return o && o->IsActiveSelf(); }

// Shown exactly while he has his level's points, is alive, not fighting, not quitting, and stands
// at his place or has arrived in the back-door queue.
TEST_F(ExpSceneTest, TheLevelUpButtonShowsForAReadyHoboWhereHeStands) {
    ThisHuman& human = Worker(Room::production_0, 1);
    const struct {
        const char* what;
        void (*apply)(ThisHuman&);
        bool shown;
    } cases[] = {
        {"ready at his place", [](ThisHuman&) {}, true},
        {"one point short", [](ThisHuman& h) { h.CurrentExp = 9; }, false},
        {"fighting", [](ThisHuman& h) { h.IsAttacked = true; }, false},
        {"dead", [](ThisHuman& h) { h.isAlive = false; }, false},
        {"wanting to quit", [](ThisHuman& h) { h.m_wannaQuit = true; }, false},
        {"walking", [](ThisHuman& h) { h.work = false; }, false},
        // Last: he leaves his room for good.
        {"arrived in the back-door queue",
         [](ThisHuman& h) {
             h.work = false;
             Whereabouts::ToQueueBack(h, nullptr, nullptr);
             h.agent->SetEnabled(true);
             h.agent->SetDestination(h.transform().GetPosition());
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        human.CurrentExp = 10;
        human.work = true;
        human.IsAttacked = human.m_wannaQuit = false;
        human.isAlive = true;
        c.apply(human);
        human.TryDisplayLevelUpButton();
        EXPECT_EQ(Shown(human.ui->m_levelUpView), c.shown);
        EXPECT_EQ(human.IsLevelUpButtonShown(), c.shown);
        human.agent->SetEnabled(false);
    }
}

// From level 3 (25 cans a level): 75 cans at once, then seven can icons, level 4 with its
// higher cap, points from 0 on a clock restarted now, the confetti, and both hooks raised.
TEST_F(ExpSceneTest, ALevelUpPaysTheOldLevelInCansAndRaisesTheCap) {
    ThisHuman& human = Worker(Room::production_0, 1);
    human.Level = 3;
    auto stats = human.stats();
    stats[Stats::scrap] = 9;
    human.stats(stats);
    ASSERT_EQ(human.statsFinal[Stats::scrap], 8) << "capped at 4 + 2 x 2";
    human.CurrentExp = exp->ExpRequired(3);
    human.StartedEarningExpAt = start - 1000;
    int anyLevelUps = 0, hisLevelUps = 0;
    auto any = exp->HoboLevelUp.Subscribe([&] { ++anyLevelUps; });
    auto his = human.LeveledUp.Subscribe([&] { ++hisLevelUps; });
    std::vector<std::pair<std::string, float>> resources;  // the cans only
    Static_Managers::GameEventBus()->Register(GameEventType::RESOURCE, GameEventCallback::From([&](GameEvent& e) {
                                              const auto& r = static_cast<ResourceGameEvent&>(e);
                                              if (r.resource == "can") resources.emplace_back(r.resource, r.change);
                                          }));
    const int cansBefore = income->currentCans;
    ASSERT_TRUE(human.ui->m_levelUpConfettiGO);
    const auto& confetti = *human.ui->m_levelUpConfettiGO->GetComponent<platform::ParticleSystem>();
    ASSERT_FALSE(confetti.IsEmitting());

    human.LevelUp();
    EXPECT_TRUE(confetti.IsEmitting()) << "the confetti bursts";
    EXPECT_EQ(human.Level, 4);
    EXPECT_EQ(human.CurrentExp, 0);
    EXPECT_GE(human.StartedEarningExpAt, ManagerTime::Now() - 1);
    EXPECT_EQ(human.statsFinal[Stats::scrap], 9) << "the cap is 10 now";
    EXPECT_EQ(anyLevelUps, 1);
    EXPECT_EQ(hisLevelUps, 1);
    EXPECT_EQ(income->currentCans, cansBefore + 75) << "paid when earned";

    std::set<int> icons;
    for (int frame = 0; frame < 90; ++frame) {
        headless.Step();
        for (const platform::Transform* child : ui->canvas->transform().Children())
            if (child->gameObject().name == "FlyingIcon") icons.insert(child->gameObject().GetInstanceID());
    }
    EXPECT_EQ(icons.size(), 7u);
    EXPECT_EQ(income->currentCans, cansBefore + 75);
    ASSERT_EQ(resources.size(), 1u);
    EXPECT_EQ(resources[0].first, "can");
    EXPECT_FLOAT_EQ(resources[0].second, 75);
}

// A tap while the button shows runs the tap as ever (his card, or collecting his lesson) and then
// levels him up; the card shows the new level. Without the button a tap levels nobody up.
TEST_F(ExpSceneTest, ATapOnAReadyHoboLevelsHimUpAfterWhatTheTapDoes) {
    ThisPanelHoboStats* card = Static_Panels::s_hoboCard.Get();
    ASSERT_TRUE(card);
    const struct {
        const char* what;
        int x;
        bool ready, lesson;
    } cases[] = {
        {"ready", 1, true, false}, {"ready with a lesson", 4, true, true}, {"short of points", 7, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ThisHuman& human = Worker(Room::production_0, c.x);
        auto low = human.stats();
        low[Stats::street] = 1;
        human.stats(low);
        if (c.lesson) {
            human.learn[Stats::street] = 1;
            human.ui->headFogLearn->SetActive(true);
        }
        human.CurrentExp = c.ready ? 10 : 9;
        human.StartedEarningExpAt = ManagerTime::Now();  // no point comes meanwhile
        headless.StepFrames(2);
        ASSERT_EQ(human.IsLevelUpButtonShown(), c.ready);
        Look(human.gameObject());
        Tap(ScreenOf(human.gameObject(), 0.7f));
        EXPECT_EQ(human.Level, c.ready ? 2 : 1);
        EXPECT_FALSE(human.IsLevelUpButtonShown() && c.ready) << "the button goes with the points";
        if (c.lesson) {
            EXPECT_EQ(human.stats().at(Stats::street), 2) << "the lesson was collected too";
            EXPECT_NE(ui->selectedHuman.Get(), &human.gameObject());
        } else {
            EXPECT_EQ(ui->selectedHuman.Get(), &human.gameObject()) << "his card opened";
            headless.Step();
            EXPECT_EQ(card->m_levelText->GetText(), c.ready ? "LVL 2" : "LVL 1");
        }
        card->ButtonClosePanel();
        headless.StepFrames(2);
    }
}

// Collecting a finished lesson in a school raises the school's stat by one with the pop-up:
// "old/cap", the bump, "new/cap", and away, the level number hidden meanwhile. At the cap the
// lesson is used up without a point or a pop-up.
TEST_F(ExpSceneTest, ACollectedLessonRaisesTheSchoolsStatWithThePopUp) {
    const Stats taught = Rooms::GetRoomStat(Room::school_1);
    const struct {
        const char* what;
        int x, points, after;
        bool popup;
    } cases[] = {{"below the cap", 1, 2, 3, true}, {"at the cap", 4, 4, 4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ThisHuman& human = Worker(Room::school_1, c.x);
        auto stats = human.stats();
        stats[taught] = c.points;
        human.stats(stats);
        human.learn[taught] = 1;
        human.ui->headFogLearn->SetActive(true);
        SkillUpView& view = *human.ui->m_skillUpView;
        platform::GameObject& popup = view.m_view->gameObject();
        ASSERT_FALSE(popup.IsActiveSelf());

        human.LearnStatClick();
        EXPECT_EQ(human.stats().at(taught), c.after);
        EXPECT_EQ(human.learn[taught], 0);
        EXPECT_FALSE(Shown(human.ui->headFogLearn));
        EXPECT_EQ(popup.IsActiveSelf(), c.popup);
        if (!c.popup) continue;
        EXPECT_EQ(view.m_view->sprite, view.m_sprites[static_cast<std::size_t>(taught)]);
        EXPECT_EQ(view.m_text->GetText(), "2/4");
        EXPECT_FALSE(Shown(view.m_levelUp));
        headless.RunFor(0.5);
        EXPECT_EQ(view.m_text->GetText(), "2/4");
        headless.RunFor(0.2);
        EXPECT_EQ(view.m_text->GetText(), "3/4");
        headless.RunFor(0.6);
        EXPECT_FALSE(popup.IsActiveSelf());
        EXPECT_TRUE(Shown(view.m_levelUp));
    }
}

// Moved to another room, he takes his finished lesson along: the first stat at exactly 1 goes up,
// lessons still in progress stay as they are.
TEST_F(ExpSceneTest, AMoveAppliesTheFinishedLessonAndKeepsTheOthers) {
    ThisHuman& human = Worker(Room::school_1, 1);
    auto stats = human.stats();
    stats[Stats::tabaco] = 1;
    human.stats(stats);
    human.learn[Stats::tabaco] = 1;
    human.learn[Stats::storage] = 0.5f;
    human.ui->headFogLearn->SetActive(true);
    ThisRoom& other = BuildRoom(Room::production_0, 4, 1);
    other.AssignHuman(human);
    ASSERT_EQ(human.room().Get(), &other.gameObject());
    EXPECT_EQ(human.stats().at(Stats::tabaco), 2);
    EXPECT_EQ(human.learn[Stats::tabaco], 0);
    EXPECT_FLOAT_EQ(human.learn[Stats::storage], 0.5f);
    EXPECT_FALSE(Shown(human.ui->headFogLearn));
}

}  // namespace
