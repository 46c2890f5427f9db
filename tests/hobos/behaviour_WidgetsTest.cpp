/*
 * Plays the main scene headless and checks what is drawn over a hobo as his state changes: icons,
 * the HP bar and the buttons a tap can reach. Hobos start in the street queue, and the tests that
 * need a resident move one into a freshly built room. State is then set directly on the hobo, and
 * the outcome is read from his widgets, the shared panels and the managers of the fixture. Where a
 * touch matters, the camera is placed first and the screen point taken afterwards, since moving
 * the view moves that point.
 */
#include <functional>

#include "framework/registries/Static_Objects.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "hobos/ThisHumanHeadFogs.h"
#include "hobos/ThisHumanUI.h"
#include "hobos/ThisPanelGetRidOf.h"
#include "hobos/ThisPanelHoboStats.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "shelter/ManagerObjectRooms.h"
#include "tests/hobos/behaviour_Scene.h"

namespace {

using behaviourtest::Room;
using platform::GameObject;

class BehaviourWidgetsTest : public behaviourtest::MainSceneTest {
protected:
    // Builds a room and houses a new hobo in it. The street position follows the room's x, so
    // hobos made for different rooms do not start on one spot: x 1, 4 and 7 give -23, -20 and -17.
    // A refused move is recorded as a failure, but the hobo is still returned. Two frames run
    // before the caller sees him.
    ThisHuman& InRoom(Room kind, int x) {
        ThisRoom& room = BuildRoom(kind, x, 1);
        ThisHuman& human = QueuedHobo(-24.0f + static_cast<float>(x));
        EXPECT_TRUE(room.MoveHumanHere(human, true, false));
        headless.StepFrames(2);
        return human;
    }
    // Reads the object's own active flag, so a hidden parent makes no difference. The reference
    // must be set, as it is dereferenced without a check.
    static bool Shown(const platform::Ref<GameObject>& o) { return o->IsActiveSelf(); }
};

// The hobo template gives every hobo all his widgets, the overhead ones on the holder that stays level.
TEST_F(BehaviourWidgetsTest, TheTemplateWiresEveryWidget) {
    using Widget = ThisHumanUI::Widget;
    const ThisHuman& hobo = QueuedHobo();
    ASSERT_TRUE(hobo.ui);
    const ThisHumanUI& widgets = *hobo.ui;
    const struct {
        const char* name;
        Widget widget;
        bool overhead;
    } cases[] = {{"zzz", Widget::zzz, true},
                 {"learn", Widget::learn, true},
                 {"cans", Widget::cans, true},
                 {"items", Widget::items, true},
                 {"go away", Widget::goAway, true},
                 {"extinguisher", Widget::extinguisher, true},
                 {"level-up button", Widget::levelUp, true},
                 {"pill sparkles", Widget::pillSparkles, true},
                 {"selection mark", Widget::selectedMark, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GameObject* object = widgets.Of(c.widget);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->transform().IsChildOf(widgets.transform()), c.overhead);
        EXPECT_FALSE(widgets.Shown(c.widget)) << "hidden on a new hobo";
    }
    // These parts have no row in the table above, so only their wiring is checked.
    EXPECT_TRUE(widgets.headFogs && widgets.particleHeal && widgets.m_levelUpConfettiGO && widgets.m_skillUpView &&
                widgets.m_hoboWannaQuitView);
}

// The widgets over a selected hobo: his HP with the water button while hurt, or at a party the
// pill button; a queued hobo shows none.
TEST_F(BehaviourWidgetsTest, SelectingShowsHPWaterOrPillByWhereHeIs) {
    ThisHuman& queued = QueuedHobo();
    queued.HumanSelect();
    EXPECT_TRUE(Shown(queued.ui->m_selectedMark));
    EXPECT_FALSE(Shown(queued.ui->headFogs->containerHP)) << "no HP bar in the queue";

    ThisHuman& worker = InRoom(Room::production_0, 1);
    // Switched on by hand, so that finding it hidden below proves that selecting him hid it.
    worker.ui->headFogZzz->SetActive(true);
    worker.HumanSelect();
    EXPECT_TRUE(Shown(worker.ui->headFogs->containerHP));
    EXPECT_FALSE(Shown(worker.ui->headFogs->water)) << "water only for the hurt";
    EXPECT_FALSE(Shown(worker.ui->headFogZzz)) << "the HP bar replaces the sleeping icon";
    EXPECT_TRUE(Shown(worker.ui->headFogs->levelLabel));
    // Half HP makes him hurt. He is selected again without being unselected first, so a repeated
    // selection has to work out the widgets anew.
    worker.hpCurrent(worker.hpMax() / 2);
    worker.HumanSelect();
    EXPECT_TRUE(Shown(worker.ui->headFogs->water));
    worker.HumanUnselect();
    EXPECT_FALSE(Shown(worker.ui->m_selectedMark));
    EXPECT_FALSE(Shown(worker.ui->headFogs->containerHP));
    EXPECT_FALSE(Shown(worker.ui->headFogs->water));

    // Only the party reference changes: he stays at half HP in his production room, which shows
    // that the pill takes precedence over the HP bar even for a hurt hobo.
    worker.roomParty = building->entrance.Get();
    worker.HumanSelect();
    EXPECT_TRUE(Shown(worker.ui->headFogs->containerPill)) << "at a party, the pill";
    EXPECT_FALSE(Shown(worker.ui->headFogs->containerHP));
    EXPECT_TRUE(Shown(worker.ui->headFogs->levelLabel));
}

// A tap on a finished lesson applies it: the school's stat in a school; elsewhere (a hobo moved
// out of his school before collecting it) the finished lesson, instead of failing on a room that
// teaches nothing.
TEST_F(BehaviourWidgetsTest, ATapOnTheLessonIconAppliesTheFinishedLessonInAnyRoom) {
    struct Case {
        const char* what;
        Room kind;
        int x;
    };
    for (const Case c : {Case{"in a school", Room::school_1, 1}, Case{"in a production room", Room::production_0, 4}}) {
        SCOPED_TRACE(c.what);
        ThisHuman& human = InRoom(c.kind, c.x);
        auto low = human.stats();
        // A low stat leaves room for the point. At the cap the lesson would be used up with the
        // stat unchanged, and the check for 2 would fail.
        low[People::Stats::alcohol] = 1;
        human.stats(low);
        // 1 is a finished lesson. As it is set directly, the icon is switched on by hand too.
        human.learn[People::Stats::alcohol] = 1;
        human.ui->headFogLearn->SetActive(true);
        headless.StepFrames(2);
        Look(human.gameObject());
        Tap(ScreenOf(human.gameObject(), 0.7f));
        EXPECT_FALSE(Shown(human.ui->headFogLearn));
        EXPECT_EQ(human.stats().at(People::Stats::alcohol), 2);
        EXPECT_EQ(human.learn[People::Stats::alcohol], 0);
        EXPECT_NE(ui->selectedHuman.Get(), &human.gameObject()) << "the tap collected, it did not open the card";
    }
}

// Leaving the queue and changing parent happen within the GoAway call, so they are checked before
// any frame runs; the walk and the removal at its end need game time.
TEST_F(BehaviourWidgetsTest, AHoboSentAwayWalksToTheStreetsEndInNoListAndUnderNoHoboParent) {
    const platform::Transform* end = Static_Managers::ManagerObjectRooms()->street->transform().Find("placeR");
    ASSERT_NE(end, nullptr);
    ASSERT_TRUE(Static_Objects::s_trash);
    ThisHuman& human = QueuedHobo(-14);
    const platform::Transform* parentBefore = human.transform().GetParent();
    human.GoAway();
    EXPECT_TRUE(human.goAway());
    EXPECT_FALSE(human.inQueue());
    EXPECT_EQ(
        std::ranges::count_if(humans->humansInQueue(), [&](const auto& o) { return o.Get() == &human.gameObject(); }), 0);
    EXPECT_NE(human.transform().GetParent(), parentBefore);
    EXPECT_EQ(human.transform().GetParent(), &Static_Objects::s_trash->transform());
    EXPECT_FALSE(Static_Panels::s_hoboCard.Get()->IsShown());
    // Tells when he has been destroyed, which the plain reference cannot; from here on he is
    // reached only through this.
    const platform::Ref<ThisHuman> leaving = &human;
    const float startX = human.transform().GetPosition().x;
    // The null test comes first because he may be gone before a frame sees him 5 units along. The
    // limit is game time: 10 seconds are about 600 steps.
    EXPECT_TRUE(Until([&] { return !leaving || leaving->transform().GetPosition().x < startX - 5; }, 10))
        << "he walks off along the street";
    EXPECT_TRUE(Until([&] { return !leaving; }, 15)) << "and is gone at its end";
}

// The HP bar shows his HP whatever changes it: its fill shrinks towards its left end as he is
// hurt and grows back as he heals; healing shows the bar, with the water button while still hurt.
TEST_F(BehaviourWidgetsTest, TheHPBarFollowsHisHP) {
    ThisHuman& worker = InRoom(Room::production_0, 1);
    const platform::Transform& fill = *worker.ui->headFogs->containerHP->transform().Find("Fill");
    const float width = fill.gameObject().GetComponent<platform::SpriteRenderer>()->size.x;
    // Kept from before the steps, since one of them changes the maximum.
    const float full = worker.hpMax();
    EXPECT_FLOAT_EQ(fill.localScale.x, 1) << "a new hobo is at full HP";
    struct Step {
        const char* what;
        std::function<void()> act;
        float share;
    };
    // Each step starts from the HP the one before left, so their order matters. A quarter of full
    // HP against a halved maximum is 0.25 / 0.5 = 0.5; loading restores the full maximum at 0.3,
    // and healing by 0.2 of it gives 0.5.
    const Step steps[] = {
        {"hurt", [&] { worker.hpCurrent(full / 4); }, 0.25f},
        {"a higher maximum", [&] { worker.hpMax(full / 2); }, 0.5f},
        {"loaded", [&] { worker.RebuildHumansLifeHP(full * 0.3f, full); }, 0.3f},
        {"healed", [&] { worker.HealHP(0.2f); }, 0.5f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_NEAR(fill.localScale.x, step.share, 1e-4f);
        // Scaling works about the fill's centre, so the centre must shift left as the bar shrinks.
        // With a width of 2 and a share of 0.5 it belongs at -0.5, which keeps the left end at
        // -0.5 - 0.5 = -1.
        EXPECT_NEAR(fill.localPosition.x - width * step.share / 2, -width / 2, 1e-4f) << "the left end stays";
    }
    EXPECT_TRUE(Shown(worker.ui->headFogs->containerHP)) << "healing shows the bar";
    EXPECT_TRUE(Shown(worker.ui->headFogs->water)) << "he is still hurt";
    EXPECT_TRUE(Shown(worker.ui->headFogs->levelLabel));
    // From half HP a whole maximum more would come to 1.5, so this also checks that healing stops
    // at full.
    worker.HealHP(1);
    EXPECT_FLOAT_EQ(fill.localScale.x, 1);
    EXPECT_FALSE(Shown(worker.ui->headFogs->water)) << "no water for the healthy";
}

// A queued hobo's go-away icon, once the shelter holds enough hobos, opens the question; No
// keeps him in the queue, Yes sends him off to the street's end.
TEST_F(BehaviourWidgetsTest, TheGoAwayIconAsksBeforeAQueuedHoboIsSentAway) {
    ThisPanelGetRidOf* popup = Static_Panels::s_panelGetRidOf.Get();
    ASSERT_NE(popup, nullptr);
    ThisHuman& queued = QueuedHobo(-16);
    // Opens his card by a real tap, with him to the right of the card so that it does not cover
    // him or his icon. A failed ASSERT in here leaves only the lambda, and the test goes on.
    auto openCard = [&] {
        LookBesideCard(queued.gameObject());
        Tap(ScreenOf(queued.gameObject(), 0.7f));
        headless.StepFrames(40);  // the view settles on him
        ASSERT_EQ(ui->selectedHuman.Get(), &queued.gameObject());
    };
    openCard();
    EXPECT_FALSE(Shown(queued.ui->headFogGoAway)) << "locked while the shelter is small";
    Static_Panels::s_hoboCard.Get()->ButtonClosePanel();
    headless.StepFrames(60);
    // These three arrivals take the shelter past the limit between the locked check above and the
    // shown icon below.
    for (int x : {1, 4, 7}) InRoom(Room::production_0, x);

    openCard();
    ASSERT_TRUE(Shown(queued.ui->headFogGoAway));
    Tap(ScreenOf(*queued.ui->headFogGoAway));
    ASSERT_TRUE(popup->IsShown()) << "the icon asks";
    EXPECT_EQ(popup->human.Get(), &queued);
    // The buttons are invoked directly; only the icon is reached by touch.
    popup->buttonNo->onClick.Invoke();
    headless.StepFrames(2);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_TRUE(queued.inQueue()) << "No keeps him";
    EXPECT_FALSE(queued.goAway());

    // His card was not closed by No, so the icon can be tapped again without reopening it.
    Tap(ScreenOf(*queued.ui->headFogGoAway));
    ASSERT_TRUE(popup->IsShown());
    popup->buttonYes->onClick.Invoke();
    headless.StepFrames(2);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_TRUE(queued.goAway());
    EXPECT_FALSE(queued.inQueue());
    EXPECT_TRUE(Until([] { return !Static_Panels::s_hoboCard.Get()->IsShown(); }, 2)) << "his card closes as he goes";
    const platform::Ref<ThisHuman> leaving = &queued;
    EXPECT_TRUE(Until([&] { return !leaving; }, 25)) << "he walks to the street's end and is gone";
}

}  // namespace
