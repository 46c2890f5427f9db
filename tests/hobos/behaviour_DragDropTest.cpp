#include <array>
#include <string>
#include <vector>

#include "framework/registries/Static_Panels.h"
#include "hobos/ThisGhost.h"
#include "hobos/ThisHumanTouch.h"
#include "hobos/ThisHumanUI.h"
#include "hobos/ThisPanelHoboStats.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ThisPosition.h"
#include "shelter/ThisRoomPlace.h"
#include "shelter/ThisRoomSelect.h"
#include "tests/hobos/behaviour_Scene.h"

namespace {

using behaviourtest::Room;
using platform::GameObject;

class BehaviourDragDropTest : public behaviourtest::MainSceneTest {
protected:
    // The hobo's card, opened as the player does: a tap on him.
    void OpenCard(ThisHuman& human) {
        Look(human.gameObject());
        Tap(ScreenOf(human.gameObject(), 0.7f));
        headless.StepFrames(30);  // the view settles on him
        ASSERT_EQ(ui->selectedHuman.Get(), &human.gameObject()) << "a tap opens his card";
        ASSERT_TRUE(Static_Panels::s_hoboCard.Get()->IsShown());
        EXPECT_EQ(camera->GetCurrentFollow(), human.m_cameraFocusPoint.Get()) << "the view frames him";
        // The card takes the left of the screen: the view moves on, so that he shows beside it.
        LookBesideCard(human.gameObject());
    }
    static const ThisHumanTouch& Touch(const ThisHuman& human) { return *human.gameObject().GetComponent<ThisHumanTouch>(); }
    // What the rooms and the top bar show of an assignment under way.
    struct AssignShown {
        std::vector<std::string> verdicts;  // each room's: none, or its arrow and what he adds
        std::string count;
        bool pulses = false;
        bool operator==(const AssignShown&) const = default;
    };
    AssignShown Shown() const {
        AssignShown now;
        for (const ThisRoom* room : ThisRoom::AllRooms) {
            const platform::Transform* selected = room->transform().Find("Selected");
            const ThisRoomSelect* select = selected ? selected->gameObject().GetComponent<ThisRoomSelect>() : nullptr;
            std::string verdict = room->gameObject().name + ": ";
            if (select && select->gameObject().IsActiveSelf()) {
                for (const auto* arrow : {&select->arrowGreen, &select->arrowYellow, &select->arrowRed})
                    verdict += *arrow && (*arrow)->IsActiveSelf() ? "+" : "-";
                if (select->skillText) verdict += " " + select->skillText->GetText();
            }
            now.verdicts.push_back(verdict);
        }
        now.count = income->textAmmountHumans ? income->textAmmountHumans->GetText() : "";
        now.pulses = ui->sequenceHumans.IsActive();
        return now;
    }
    int Ghosts() {
        int n = 0;
        for (GameObject* o : world().ActiveScene().GetRootGameObjects())
            if (o->GetComponent<ThisGhost>() && !o->IsDestroying()) ++n;
        return n;
    }
};

TEST_F(BehaviourDragDropTest, AHoboDroppedOnARoomTwoFloorsDownWalksThereThroughTheLiftAndWorks) {
    ThisHuman& human = QueuedHobo();
    ThisRoom& room = BuildRoom(Room::production_0, 1, 2);
    headless.Step();
    OpenCard(human);
    EXPECT_TRUE(human.ui->m_selectedMark->IsActiveSelf());

    // Pressing and dragging him with his card open makes the ghost; the camera follows it and the
    // rooms show their verdicts.
    const platform::Vector2 from = ScreenOf(human.gameObject(), 0.7f);
    Press(from);
    EXPECT_FALSE(camera->Pans()) << "a press on a hobo stops panning";
    DragTo(from, {from.x + 40, from.y + 40}, 4);
    ASSERT_TRUE(Touch(human).Ghost()) << "the drag made a ghost";
    EXPECT_EQ(Ghosts(), 1);
    EXPECT_TRUE(camera->DraggingObject());
    EXPECT_EQ(camera->GetCurrentFollow(), Touch(human).Ghost());
    EXPECT_TRUE(room.transform().Find("Selected")->gameObject().IsActiveSelf()) << "the room shows its verdict";
    for (int i = 0; i < 40; ++i) {
        world().input.MoveTo(0, ScreenOf(room.gameObject()));
        headless.Step();
    }
    EXPECT_EQ(Touch(human).Ghost()->GetComponent<ThisGhost>()->room.Get(), &room.gameObject()) << "the ghost is over the room";
    Release();

    // The drop assigns him: he leaves the queue, holds a place of the room and walks there.
    EXPECT_EQ(Ghosts(), 0) << "the ghost goes at the release";
    EXPECT_FALSE(Touch(human).Ghost());
    EXPECT_FALSE(camera->DraggingObject());
    EXPECT_FALSE(room.transform().Find("Selected")->gameObject().IsActiveSelf()) << "the verdicts are hidden again";
    ASSERT_EQ(human.room().Get(), &room.gameObject());
    EXPECT_FALSE(human.inQueue());
    EXPECT_EQ(room.people().size(), 1u);
    GameObject* place = room.gameObject().GetComponent<ThisRoomPlace>()->FindPlaceOf(human.gameObject())->place.Get();
    ASSERT_EQ(human.workDestination.Get(), place);
    EXPECT_FALSE(human.work);

    // On his way he walks, and rides the lift down: his height passes the floor between.
    ASSERT_TRUE(Until([&] { return human.IsMoving(); }, 1));
    EXPECT_EQ(State(human), "walk_normal");
    EXPECT_FLOAT_EQ(human.agent->speed, ThisHuman::MOVE_SPEED_NORMAL);
    const float floorY = place->transform().GetPosition().y;
    bool seenBetweenFloors = false, seenInLiftShaft = false;
    ASSERT_TRUE(Until(
        [&] {
            const platform::Vector3 at = human.transform().GetPosition();
            if (at.y < -1 && at.y > floorY + 1) seenBetweenFloors = true;
            if (at.y < -1 && at.x < building->Cell(1, 1).mapX) seenInLiftShaft = true;
            return human.work;
        },
        60))
        << "he arrives";
    EXPECT_TRUE(seenBetweenFloors && seenInLiftShaft) << "he went down the lift column";

    // At his place: the agent is off, he stands on the place's spot and plays its animation.
    EXPECT_FALSE(human.agent->IsEnabled());
    const platform::Vector3 at = human.transform().GetPosition();
    const platform::Vector3 spot = place->GetComponent<ThisPosition>()->warpTo->transform().GetPosition();
    EXPECT_FLOAT_EQ(at.x, spot.x);
    EXPECT_FLOAT_EQ(at.z, spot.z);
    EXPECT_NEAR(at.y, spot.y, 0.01f);
    headless.StepFrames(3);
    const int id = place->GetComponent<ThisPosition>()->animationId;
    EXPECT_EQ(human.animator->GetInteger("workId"), id);
    EXPECT_TRUE(human.animator->GetBool("work"));
    EXPECT_EQ(State(human), "work_" + std::to_string(id));
    EXPECT_FALSE(human.IsMoving());
}

TEST_F(BehaviourDragDropTest, DraggingAHoboWhoseCardIsClosedPansTheView) {
    ThisHuman& human = QueuedHobo();
    Look(human.gameObject());
    ASSERT_EQ(ui->selectedHuman.Get(), nullptr);
    const platform::Vector3 viewBefore = camera->cameraMainCM->transform().GetPosition();
    const platform::Vector2 from = ScreenOf(human.gameObject(), 0.7f);
    Press(from);
    DragTo(from, {from.x - 150, from.y}, 10);
    EXPECT_FALSE(Touch(human).Ghost()) << "no ghost without his card";
    EXPECT_TRUE(Touch(human).Moved());
    EXPECT_TRUE(camera->Pans()) << "the drag hands the touch back to panning";
    Release();
    EXPECT_GT(camera->cameraMainCM->transform().GetPosition().x, viewBefore.x + 1) << "the view moved with the finger";
    EXPECT_EQ(ui->selectedHuman.Get(), nullptr) << "a moved touch is no tap";
    EXPECT_TRUE(human.inQueue());
}

TEST_F(BehaviourDragDropTest, AHoboDroppedOnAFullRoomSwapsWithItsWeakestOccupant) {
    ThisRoom& from = BuildRoom(Room::production_1, 1, 1);
    ThisRoom& full = BuildRoom(Room::production_0, 3, 1);
    std::vector<ThisHuman*> hobos;
    for (int i = 0; i < 3; ++i) hobos.push_back(&QueuedHobo(-24.0f + 2 * static_cast<float>(i)));
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(full.MoveHumanHere(*hobos[static_cast<std::size_t>(i)], true, false));
    ThisHuman& mover = *hobos[2];
    ASSERT_TRUE(from.MoveHumanHere(mover, true, false));
    // Scrap points: the second occupant is the weaker, the mover the strongest.
    const std::array<int, 2> points{3, 1};
    for (std::size_t i = 0; i < points.size(); ++i) {
        auto stats = hobos[i]->stats();
        stats[People::Stats::scrap] = points[i];
        hobos[i]->stats(stats);
    }
    auto strong = mover.stats();
    strong[People::Stats::scrap] = 3;
    mover.stats(strong);
    Until([&] { return mover.work; }, 5);

    OpenCard(mover);
    DragHoboTo(mover, full.gameObject());
    EXPECT_EQ(mover.room().Get(), &full.gameObject()) << "the mover takes the full room";
    EXPECT_EQ(hobos[1]->room().Get(), &from.gameObject()) << "its weakest goes to the mover's room";
    EXPECT_EQ(full.people().size(), 2u);
    EXPECT_EQ(from.people().size(), 1u);
    EXPECT_TRUE(Until([&] { return mover.work && hobos[1]->work; }, 30)) << "both walk to their new places";
}

TEST_F(BehaviourDragDropTest, ATapOnAHoboOpensHisCardAndADragOfAPartyGoerMakesNoGhost) {
    ThisHuman& human = QueuedHobo();
    OpenCard(human);

    // A party-goer keeps his place: dragging him with his card open neither drags nor pans.
    human.roomParty = building->entrance.Get();
    const platform::Vector3 viewBefore = camera->cameraMainCM->transform().GetPosition();
    const platform::Vector2 from = ScreenOf(human.gameObject(), 0.7f);
    Press(from);
    DragTo(from, {from.x + 120, from.y}, 8);
    EXPECT_TRUE(Touch(human).Moved());
    EXPECT_FALSE(Touch(human).Ghost());
    EXPECT_FALSE(camera->Pans()) << "no panning either";
    Release();
    EXPECT_EQ(camera->cameraMainCM->transform().GetPosition().x, viewBefore.x);
}

// The card's Assign turns the view to the rooms; a tap on one then takes the hobo, and the card
// leaves its assign mode.
TEST_F(BehaviourDragDropTest, AssignFromTheCardThenATapOnARoomSendsTheHoboThere) {
    ThisHuman& human = QueuedHobo();
    ThisRoom& room = BuildRoom(Room::production_0, 1, 1);
    headless.Step();
    OpenCard(human);
    ThisPanelHoboStats& card = *Static_Panels::s_hoboCard.Get();
    card.bottomButtonAssign->onClick.Invoke();
    ASSERT_TRUE(camera->Assigning());
    EXPECT_TRUE(room.transform().Find("Selected")->gameObject().IsActiveSelf()) << "the room shows its verdict";
    headless.StepFrames(30);

    Look(room.gameObject());
    Tap(ScreenOf(room.gameObject()));
    EXPECT_EQ(human.room().Get(), &room.gameObject()) << "the tapped room took him";
    EXPECT_FALSE(human.inQueue());
    EXPECT_FALSE(camera->Assigning()) << "the card left its assign mode";
    EXPECT_FALSE(room.transform().Find("Selected")->gameObject().IsActiveSelf());
    EXPECT_TRUE(Until([&] { return human.work; }, 30)) << "he walks there and works";
}

// The card's Assign and a drag of the hobo with his card open show one and the same: each room's
// verdict and, for a newcomer over a full shelter, the hobo count in red with its pulse; the
// cancel and the drop take all of it back.
TEST_F(BehaviourDragDropTest, TheCardsAssignAndADragShowTheSameVerdictsAndTheFullShelter) {
    ThisRoom& taken = BuildRoom(Room::production_0, 1, 1);
    BuildRoom(Room::production_1, 3, 1);
    ThisHuman& worker = QueuedHobo(-24);
    ASSERT_TRUE(taken.MoveHumanHere(worker, true, false));
    ThisHuman& human = QueuedHobo();
    headless.Step();
    income->currentHumanCap = static_cast<float>(income->currentHumansCount);
    OpenCard(human);
    const AssignShown idle = Shown();
    ASSERT_FALSE(idle.pulses);

    ThisPanelHoboStats& card = *Static_Panels::s_hoboCard.Get();
    card.bottomButtonAssign->onClick.Invoke();
    const AssignShown byCard = Shown();
    card.ButtonHumanCancel();
    const AssignShown cancelled = Shown();
    headless.StepFrames(60);  // the pulse ends at the end of its beat

    LookBesideCard(human.gameObject());
    const platform::Vector2 from = ScreenOf(human.gameObject(), 0.7f);
    Press(from);
    DragTo(from, {from.x + 40, from.y + 40}, 4);
    ASSERT_TRUE(Touch(human).Ghost());
    const AssignShown byDrag = Shown();
    Release();

    EXPECT_EQ(byCard, byDrag);
    EXPECT_NE(byCard.verdicts, idle.verdicts) << "the rooms show their verdicts";
    EXPECT_NE(byCard.count.find("red"), std::string::npos) << byCard.count;
    EXPECT_TRUE(byCard.pulses);
    EXPECT_EQ(cancelled.verdicts, idle.verdicts);
    EXPECT_EQ(cancelled.count, Shown().count) << "the cancel and the drop give the count its colour back";
    EXPECT_EQ(Shown().verdicts, idle.verdicts);
    EXPECT_TRUE(human.inQueue()) << "dropped on no room";
}

}  // namespace
