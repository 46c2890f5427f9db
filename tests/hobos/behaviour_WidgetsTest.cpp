#include "framework/registries/Static_Objects.h"
#include "hobos/ThisHumanHeadFogs.h"
#include "hobos/ThisPanelHoboStats.h"
#include "shelter/ManagerObjectRooms.h"
#include "tests/hobos/behaviour_Scene.h"

namespace {

using behaviourtest::Room;
using platform::GameObject;

class BehaviourWidgetsTest : public behaviourtest::MainSceneTest {
protected:
    ThisHuman& InRoom(Room kind, int x) {
        ThisRoom& room = BuildRoom(kind, x, 1);
        ThisHuman& human = QueuedHobo(-24.0f + static_cast<float>(x));
        EXPECT_TRUE(room.MoveHumanHere(human, true, false));
        headless.StepFrames(2);
        return human;
    }
    static bool Shown(const platform::Ref<GameObject>& o) { return o->IsActiveSelf(); }
};

// The widgets over a selected hobo: his HP with the water button while hurt, or at a party the
// pill button; a queued hobo shows none.
TEST_F(BehaviourWidgetsTest, SelectingShowsHPWaterOrPillByWhereHeIs) {
    ThisHuman& queued = QueuedHobo();
    queued.HumanSelect();
    EXPECT_TRUE(Shown(queued.m_selectedMark));
    EXPECT_FALSE(Shown(queued.headFogs->containerHP)) << "no HP bar in the queue";

    ThisHuman& worker = InRoom(Room::production_0, 1);
    worker.headFogZzz->SetActive(true);
    worker.HumanSelect();
    EXPECT_TRUE(Shown(worker.headFogs->containerHP));
    EXPECT_FALSE(Shown(worker.headFogs->water)) << "water only for the hurt";
    EXPECT_FALSE(Shown(worker.headFogZzz)) << "the HP bar replaces the sleeping icon";
    EXPECT_TRUE(Shown(worker.headFogs->levelLabel));
    worker.hpCurrent(worker.hpMax() / 2);
    worker.HumanSelect();
    EXPECT_TRUE(Shown(worker.headFogs->water));
    worker.HumanUnselect();
    EXPECT_FALSE(Shown(worker.m_selectedMark));
    EXPECT_FALSE(Shown(worker.headFogs->containerHP));
    EXPECT_FALSE(Shown(worker.headFogs->water));

    worker.roomParty = building->entrance.Get();
    worker.HumanSelect();
    EXPECT_TRUE(Shown(worker.headFogs->containerPill)) << "at a party, the pill";
    EXPECT_FALSE(Shown(worker.headFogs->containerHP));
    EXPECT_TRUE(Shown(worker.headFogs->levelLabel));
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
        low[People::Stats::alcohol] = 1;
        human.stats(low);
        human.learn[People::Stats::alcohol] = 1;
        human.headFogLearn->SetActive(true);
        headless.StepFrames(2);
        Look(human.gameObject());
        Tap(ScreenOf(human.gameObject(), 0.7f));
        EXPECT_FALSE(Shown(human.headFogLearn));
        EXPECT_EQ(human.stats().at(People::Stats::alcohol), 2);
        EXPECT_EQ(human.learn[People::Stats::alcohol], 0);
        EXPECT_NE(ui->selectedHuman.Get(), &human.gameObject()) << "the tap collected, it did not open the card";
    }
}

TEST_F(BehaviourWidgetsTest, AHoboSentAwayWalksToTheStreetsEndInNoListAndUnderNoHoboParent) {
    const platform::Transform* end = Static_Managers::ManagerObjectRooms()->street->transform().Find("placeR");
    ASSERT_NE(end, nullptr);
    ASSERT_TRUE(Static_Objects::s_trash);
    ThisHuman& human = QueuedHobo(-14);
    const platform::Transform* parentBefore = human.transform().GetParent();
    human.GoAway();
    EXPECT_TRUE(human.goAway);
    EXPECT_FALSE(human.inQueue);
    EXPECT_EQ(
        std::ranges::count_if(humans->humansInQueue, [&](const auto& o) { return o.Get() == &human.gameObject(); }), 0);
    EXPECT_NE(human.transform().GetParent(), parentBefore);
    EXPECT_EQ(human.transform().GetParent(), &Static_Objects::s_trash->transform());
    EXPECT_FALSE(ThisPanelHoboStats::Instance()->IsShown());
    EXPECT_TRUE(Until([&] { return human.transform().GetPosition().x < end->GetPosition().x + 0.1f; }, 10))
        << "he walks to the street's end";
    headless.StepFrames(10);
    EXPECT_EQ(State(human), "idle") << "and stands there";
}

}  // namespace
