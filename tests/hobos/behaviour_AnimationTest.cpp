#include <algorithm>
#include <cmath>
#include <functional>

#include "hobos/ThisHumanUI.h"
#include "platform/anim/Animator.h"
#include "shelter/ThisPosition.h"
#include "shelter/ThisPositionObject.h"
#include "shelter/ThisRoomPlace.h"
#include "tests/hobos/behaviour_Scene.h"

namespace {

using behaviourtest::Room;
using platform::GameObject;

class BehaviourAnimationTest : public behaviourtest::MainSceneTest {
protected:
    // A hobo put straight onto the first place of a new room of the kind, arrived there.
    ThisHuman& WorkingIn(Room kind, int x = 1, int y = 1) {
        room = &BuildRoom(kind, x, y);
        ThisHuman& human = QueuedHobo();
        EXPECT_TRUE(room->MoveHumanHere(human, true, false));
        EXPECT_TRUE(Until([&] { return human.work; }, 1));
        headless.StepFrames(3);
        return human;
    }
    ThisPosition& Place(const ThisHuman& human) { return *human.workDestinationThisPos; }

    ThisRoom* room = nullptr;
};

// What a hobo standing at his place plays, by his room and his state.
TEST_F(BehaviourAnimationTest, APlaceAnimationRunsWhereTheRoomLetsItRun) {
    struct Case {
        const char* what;
        Room kind;
        std::function<void(ThisHuman&, ThisRoom&)> set;
        bool works;
    };
    const Case cases[] = {
        {"a production room with power", Room::production_0, [](ThisHuman&, ThisRoom&) {}, true},
        {"a production room without power", Room::production_1, [](ThisHuman&, ThisRoom& r) { r.electricity(false); },
         false},
        {"a warehouse without power", Room::warehouse_0, [](ThisHuman&, ThisRoom& r) { r.electricity(false); }, true},
        {"a school", Room::school_0, [](ThisHuman&, ThisRoom&) {}, true},
        {"a school teaching a stat he has at 10", Room::school_0,
         [](ThisHuman& h, ThisRoom&) {
             auto stats = h.stats();
             stats[People::Stats::scrap] = 10;
             h.stats(stats);
         },
         false},
        {"a school with his lesson finished", Room::school_2,
         [](ThisHuman& h, ThisRoom&) { h.ui->headFogLearn->SetActive(true); }, false},
    };
    int cell = 0;  // rooms side by side, three a row, so that no two merge
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ThisHuman& human = WorkingIn(c.kind, 1 + 3 * (cell % 3), 1 + cell / 3);
        ++cell;
        c.set(human, *room);
        headless.StepFrames(3);
        const int id = Place(human).animationId;
        EXPECT_TRUE(human.work) << "he stays at his place";
        EXPECT_EQ(human.animator->GetBool("work"), c.works);
        EXPECT_EQ(human.animator->GetInteger("workId"), c.works ? id : 0);
        EXPECT_EQ(State(human), c.works ? "work_" + std::to_string(id) : "idle");
        EXPECT_FALSE(human.animator->GetBool("move"));
    }
}

TEST_F(BehaviourAnimationTest, AProductionRoomsHoboIdlesWithoutPowerAndWorksAgainWhenItReturns) {
    ThisHuman& human = WorkingIn(Room::production_2);
    const int id = Place(human).animationId;
    ASSERT_EQ(State(human), "work_" + std::to_string(id));
    room->electricity(false);
    headless.StepFrames(3);
    EXPECT_EQ(State(human), "idle");
    room->electricity(true);
    headless.StepFrames(3);
    EXPECT_EQ(State(human), "work_" + std::to_string(id));
    EXPECT_TRUE(human.animator->GetBool("work"));
}

// The walking speed follows the animation: a run for the fight animation, a stagger at a party.
TEST_F(BehaviourAnimationTest, TheSpeedFollowsTheAnimation) {
    ThisHuman& walker = QueuedHobo();
    walker.agent->SetDestination({-10, 0, -2.2f});
    ASSERT_TRUE(Until([&] { return walker.IsMoving(); }, 1));
    headless.Step();
    EXPECT_FLOAT_EQ(walker.agent->speed, ThisHuman::MOVE_SPEED_NORMAL);
    EXPECT_EQ(State(walker), "walk_normal");

    walker.roomParty = building->entrance.Get();
    headless.StepFrames(3);
    EXPECT_TRUE(walker.animator->GetBool("drunk"));
    EXPECT_FLOAT_EQ(walker.agent->speed, ThisHuman::MOVE_SPEED_DRUNK);
    EXPECT_EQ(State(walker), "walk_drunk");

    // A place whose animation is the fight's makes its hobo run when he leaves it.
    ThisHuman& fighter = WorkingIn(Room::production_0, 3, 1);
    Place(fighter).animationId = ThisHuman::WORK_ID_RUN;
    fighter.animator->SetInteger("workId", 0);
    headless.StepFrames(2);
    EXPECT_EQ(fighter.animator->GetInteger("workId"), ThisHuman::WORK_ID_RUN);
    EXPECT_FLOAT_EQ(fighter.agent->speed, ThisHuman::MOVE_SPEED_RUN);
    EXPECT_EQ(State(fighter), "run");

    // While he fights, the fight sets his speed and animation, not his frame.
    fighter.IsAttacked = true;
    fighter.SetWalkSpeed();
    headless.StepFrames(2);
    EXPECT_FLOAT_EQ(fighter.agent->speed, ThisHuman::MOVE_SPEED_NORMAL);
}

// Arrival takes the spot's height only for a free-position place; anywhere else he keeps his floor.
TEST_F(BehaviourAnimationTest, ArrivalSnapsTheHeightOnlyForAFreePositionPlace) {
    for (const bool freePosition : {true, false}) {
        SCOPED_TRACE(freePosition ? "free position" : "floor place");
        room = &BuildRoom(freePosition ? Room::production_0 : Room::production_1, freePosition ? 1 : 4, 1);
        GameObject& place = *room->gameObject().GetComponent<ThisRoomPlace>()->roomPlaces[0].place;
        auto& position = *place.GetComponent<ThisPosition>();
        // A spot on a crate beside the place, turned a little.
        GameObject& crate = world().CreateGameObject("Crate", &place.transform());
        crate.transform().localPosition = {0.2f, 0.6f, 0};
        position.warpTo = &crate;
        position.freePosition = freePosition;

        ThisHuman& human = QueuedHobo(freePosition ? -20.0f : -24.0f);
        ASSERT_TRUE(room->MoveHumanHere(human, false, false));
        ASSERT_TRUE(Until([&] { return human.work; }, 30));
        const float floor = place.transform().GetPosition().y;
        const platform::Vector3 spot = crate.transform().GetPosition();
        const platform::Vector3 at = human.transform().GetPosition();
        EXPECT_FLOAT_EQ(at.x, spot.x);
        EXPECT_FLOAT_EQ(at.z, spot.z);
        EXPECT_NEAR(at.y, freePosition ? spot.y : floor, 0.01f);
        EXPECT_FALSE(human.agent->IsEnabled());

        // Sent elsewhere, he steps off the spot onto the floor under his place and walks again.
        human.DoTeleportStuffOut();
        EXPECT_FALSE(human.work);
        EXPECT_TRUE(human.agent->IsEnabled());
        EXPECT_FLOAT_EQ(human.transform().GetPosition().x, place.transform().GetPosition().x);
    }
}

// A production place's press works while its hobo does, in step with his work cycle, and comes to
// rest when he stops: the power goes, or he walks off to another room.
TEST_F(BehaviourAnimationTest, APlacesPropWorksInStepWithItsHobo) {
    ThisHuman& human = WorkingIn(Room::production_0);
    ThisPosition& place = Place(human);
    ASSERT_TRUE(place.m_positionObjectAnimator) << "a production place has its press";
    const platform::Animator& prop = *place.m_positionObjectAnimator;
    const platform::GameObject& head = *prop.gameObject().GetComponent<ThisPositionObject>()->movingPart;
    // Where a head rests: that of the room's other place, where nobody works.
    const ThisRoomPlace& places = *room->gameObject().GetComponent<ThisRoomPlace>();
    const ThisPosition& idle = *places.roomPlaces.back().place->GetComponent<ThisPosition>();
    ASSERT_NE(&idle, &place);
    const auto& idleProp = *idle.m_positionObjectAnimator->gameObject().GetComponent<ThisPositionObject>();
    const float rest = idleProp.movingPart->transform().localPosition.y;
    auto cycleGap = [&] {
        const float gap = std::abs(std::fmod(prop.GetNormalizedTime(), 1.0f) -
                                   std::fmod(human.animator->GetNormalizedTime(), 1.0f));
        return std::min(gap, 1 - gap);
    };
    float lowest = rest;
    for (int i = 0; i < 60; ++i) {
        headless.Step();
        lowest = std::min(lowest, head.transform().localPosition.y);
        ASSERT_EQ(prop.GetCurrentStateName(), ThisPositionObject::WORKING_STATE) << "frame " << i;
        ASSERT_LT(cycleGap(), 0.02f) << "frame " << i;
    }
    EXPECT_LT(lowest, rest - 0.2f) << "the head strokes down";

    room->electricity(false);
    headless.StepFrames(3);
    EXPECT_EQ(prop.GetCurrentStateName(), "idle") << "no power, no work";
    EXPECT_FLOAT_EQ(head.transform().localPosition.y, rest);
    room->electricity(true);
    headless.StepFrames(3);
    EXPECT_EQ(prop.GetCurrentStateName(), ThisPositionObject::WORKING_STATE);

    ThisRoom& other = BuildRoom(Room::production_1, 4, 1);
    ASSERT_TRUE(other.MoveHumanHere(human, false, false));
    headless.StepFrames(3);
    EXPECT_FALSE(prop.GetBool("working")) << "he left his place";
    EXPECT_EQ(prop.GetCurrentStateName(), "idle");
}

}  // namespace
