/*
 * Exercises how hobos get into rooms and how a room answers while one is dragged over it.
 * MoveHumanHere is the direct step that takes a work place and reports success, while AssignHuman
 * is the player's drop, which may move the hobo, swap it with the occupant GetWorstHuman picks, or
 * do nothing. The highlight colour and skill text are checked against the same situations: free
 * space, a full room, an attack, nobody to swap. Later tests cover power, the static room list and
 * the pavement check. Rooms are built through the grid, so their cell numbers decide which rooms
 * are neighbours.
 */
#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "shelter/ThisRoomPlace.h"
#include "tests/shelter/GridTestWorld.h"
#include "hobos/Whereabouts.h"

namespace {

using gridtest::Room;
using Color = ThisRoomSelect::SelectColor;
using Stats = People::Stats;

class RoomAssign : public gridtest::GridTest {
public:
    // Only scrap varies and the other work stats stay at 1, so a ranking in a scrap room depends
    // on the argument alone.
    ThisHuman& Hobo(int scrap) {
        ThisHuman& human = MakeHobo();
        human.stats({{Stats::scrap, scrap},
                     {Stats::alcohol, 1},
                     {Stats::tabaco, 1},
                     {Stats::street, 1},
                     {Stats::storage, 1},
                     {Stats::none, 0}});
        return human;
    }
    // A full scrap room (size 1) with hobos of the given scrap stats.
    ThisRoom& FullRoom(int x, int y, int first, int second) {
        // The moves use EXPECT because ASSERT returns without a value and so cannot be used in a
        // function that returns a reference.
        ThisRoom& room = Build(x, y, Room::production_0);
        EXPECT_TRUE(room.MoveHumanHere(Hobo(first), true, false));
        EXPECT_TRUE(room.MoveHumanHere(Hobo(second), true, false));
        return room;
    }
    int assigned = 0;
    // HumanAssigned is static, so the count covers every room. The counter is declared before the
    // subscription and therefore outlives it when the fixture is destroyed.
    platform::Subscription counting = ThisRoom::HumanAssigned.Subscribe([this] { ++assigned; });
};

TEST_F(RoomAssign, AMoveTakesTheFirstFreePlaceAndLeavesTheOldRoom) {
    ThisRoom& from = Build(3, 0, Room::production_0);
    ThisRoom& to = Build(5, 0, Room::production_1);
    ThisHuman& hobo = Hobo(2);
    // The hobo starts in the queue so that the check after the move shows that taking a place also
    // ends the waiting.
    Whereabouts::ToQueue(hobo, nullptr, nullptr);
    ASSERT_TRUE(from.MoveHumanHere(hobo, true, false));
    EXPECT_FALSE(hobo.inQueue());
    EXPECT_EQ(hobo.room().Get(), &from.gameObject());
    auto& places = *from.gameObject().GetComponent<ThisRoomPlace>();
    EXPECT_EQ(places.roomPlaces[0].human.Get(), &hobo.gameObject());
    EXPECT_EQ(hobo.workDestination.Get(), places.roomPlaces[0].place.Get());

    EXPECT_FALSE(from.MoveHumanHere(hobo, true, false));  // already here
    ASSERT_TRUE(to.MoveHumanHere(hobo, false, false));
    EXPECT_TRUE(from.people().empty());
    // The old place must be released along with the entry in people(), or it would stay blocked
    // for the next hobo.
    EXPECT_FALSE(places.roomPlaces[0].human);
    EXPECT_EQ(to.people().size(), 1u);
}

TEST_F(RoomAssign, AMoveWithNoFreeWorkPlaceIsRefusedAndTheHoboStays) {
    ThisRoom& from = Build(3, 0, Room::production_0);
    ThisRoom& to = Build(5, 0, Room::production_1);
    ThisHuman& hobo = Hobo(2);
    ASSERT_TRUE(from.MoveHumanHere(hobo, true, false));
    // Places that are all held (a template short of places, or holders not yet counted).
    for (auto& place : to.gameObject().GetComponent<ThisRoomPlace>()->roomPlaces) place.human = &headless.Create("x");
    // The target's people() is empty, so its headcount would allow the move and the held places
    // alone cause the refusal. The old room must keep the hobo, or a failed move would leave it
    // with no room.
    EXPECT_FALSE(to.MoveHumanHere(hobo, false, false));
    EXPECT_EQ(hobo.room().Get(), &from.gameObject());
    EXPECT_EQ(from.people().size(), 1u);
    EXPECT_TRUE(to.people().empty());
}

TEST_F(RoomAssign, AssigningRaisesTheEventForMovesButNotForSwaps) {
    ThisRoom& full = FullRoom(3, 0, 3, 1);
    ThisRoom& other = Build(5, 0, Room::production_2);  // another kind, so that it stays a room of its own
    ThisHuman& strong = Hobo(3);
    ASSERT_TRUE(Build(7, 0, Room::production_1).MoveHumanHere(strong, true, false));

    other.AssignHuman(strong);  // a room with space
    // Three direct MoveHumanHere calls came before, two in FullRoom and one for the strong hobo,
    // yet the count is 1. The event belongs to AssignHuman, not to the move itself.
    EXPECT_EQ(assigned, 1);
    EXPECT_EQ(strong.room().Get(), &other.gameObject());

    // Taken before the swap, because afterwards the room holds scrap 3 and 3 and this hobo is no
    // longer among its occupants.
    ThisHuman* weakest = full.GetWorstHuman();
    ASSERT_NE(weakest, nullptr);
    EXPECT_EQ(weakest->statsFinal.at(Stats::scrap), 1);
    // The strong hobo comes from the other room, so the weakest takes its place there and the
    // headcounts stay at 2 and 1.
    full.AssignHuman(strong);  // full: swapped with the weakest
    EXPECT_EQ(assigned, 1);
    EXPECT_EQ(strong.room().Get(), &full.gameObject());
    EXPECT_EQ(weakest->room().Get(), &other.gameObject());
    EXPECT_EQ(full.people().size(), 2u);
    EXPECT_EQ(other.people().size(), 1u);
}

TEST_F(RoomAssign, NewcomersAreNotSwappedIntoAFullRoomAndLiftsAndBedroomsTakeNoAssignment) {
    ThisRoom& full = FullRoom(3, 0, 2, 2);
    ThisHuman& newcomer = Hobo(3);
    // Scrap 3 beats both occupants with 2, but a newcomer has no room to offer in exchange, so
    // nothing happens and no event is raised.
    full.AssignHuman(newcomer);
    EXPECT_FALSE(newcomer.room());
    EXPECT_EQ(assigned, 0);

    ThisRoom& bedroom = Build(5, 0, Room::bedroom_0);
    bedroom.AssignHuman(newcomer);
    ThisRoom& lift = Lift(1);
    lift.AssignHuman(newcomer);
    EXPECT_FALSE(newcomer.room());
    EXPECT_EQ(assigned, 0);

    full.IsRoomAttacked = true;
    ThisRoom& other = Build(7, 0, Room::production_0);
    ThisHuman& mover = Hobo(1);
    // The mover has a room of its own, so unlike for the newcomer above, lacking one cannot be why
    // it stays put.
    ASSERT_TRUE(other.MoveHumanHere(mover, true, false));
    full.AssignHuman(mover);
    EXPECT_EQ(mover.room().Get(), &other.gameObject());
}

TEST_F(RoomAssign, TheWorstOccupantIsTheWeakestAliveOneAtWork) {
    // Cells 3 to 6 make a room of size 2, which holds 2 * 2 = 4 hobos, enough for all the moves
    // below.
    ThisRoom& room = grid().BuildSavedRoom(3, 6, 0, Room::production_0, 1);
    ThisHuman& weakDead = Hobo(1);
    ThisHuman& partying = Hobo(1);
    ThisHuman& firstOfTwo = Hobo(2);
    ThisHuman& secondOfTwo = Hobo(2);
    for (ThisHuman* h : {&weakDead, &partying, &firstOfTwo, &secondOfTwo})
        ASSERT_TRUE(room.MoveHumanHere(*h, true, false));
    weakDead.isAlive = false;
    // A hobo with a party room is still one of the occupants but does not count as at work, so its
    // scrap of 1 must not make it the worst.
    partying.roomParty = &headless.Create("Bedroom");
    EXPECT_EQ(room.GetWorstHuman(), &firstOfTwo);  // ties go to the earlier occupant
    firstOfTwo.isAlive = false;
    secondOfTwo.isAlive = false;
    // The partying hobo is still alive, yet it is not used as a fallback. Callers must be ready
    // for null even when the room is full.
    EXPECT_EQ(room.GetWorstHuman(), nullptr);
}

struct ColorCase {
    const char* name;
    bool full;
    bool attacked;
    int from;  // 0: no room (a newcomer), 1: another room, 2: this room
    // False makes the test mark the room's occupants dead, which leaves GetWorstHuman with nobody
    // to return.
    bool swapPossible;
    Color expected;
};

TEST_F(RoomAssign, TheHighlightGivesItsVerdictOnTheDraggedHobo) {
    const ColorCase cases[] = {
        {"attacked", false, true, 1, true, Color::Red},
        {"already here", false, false, 2, true, Color::None},
        {"newcomer, space", false, false, 0, true, Color::Green},
        {"newcomer, full", true, false, 0, true, Color::Red},
        {"other room, space", false, false, 1, true, Color::Green},
        {"other room, full, swap possible", true, false, 1, true, Color::Yellow},
        {"other room, full, nobody to swap", true, false, 1, false, Color::Red},
    };
    for (const ColorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh world, since the cases build on the same cells. The empty
        // TestBody is needed because gtest declares it pure virtual, and as gtest does not run
        // this object, its setup has to come from the constructors.
        struct One : RoomAssign {
            void TestBody() override {}
        } one;
        ThisRoom& room = c.full ? one.FullRoom(3, 0, 2, 2) : one.Build(3, 0, Room::production_0);
        room.IsRoomAttacked = c.attacked;
        ThisHuman& dragged = one.Hobo(2);
        if (c.from == 1) {
            ASSERT_TRUE(one.Build(7, 0, Room::production_1).MoveHumanHere(dragged, true, false));
        }
        if (c.from == 2) {
            ASSERT_TRUE(room.MoveHumanHere(dragged, true, false));
        }
        if (!c.swapPossible)
            for (const auto& occupant : room.people()) occupant->GetComponent<ThisHuman>()->isAlive = false;
        EXPECT_EQ(room.GetSelectColor(dragged), c.expected);
    }
}

TEST_F(RoomAssign, TheSkillTextShowsTheGainOrTheSignedDifferenceToTheWorst) {
    ThisRoom& room = Build(3, 0, Room::production_0);
    ThisRoomSelect& select =
        *room.gameObject().transform().Find("Selected")->gameObject().GetComponent<ThisRoomSelect>();
    platform::GameObject& canvas = headless.Create("Texts");
    auto& text = canvas.AddComponent<platform::ui::Text>();
    // The label has to be connected before the highlight is shown, because showing it writes the
    // text.
    select.skillText = &text;
    ThisHuman& dragged = Hobo(1);
    ASSERT_TRUE(Build(5, 0, Room::production_1).MoveHumanHere(dragged, true, false));

    room.HumanAssignShow(dragged);
    EXPECT_TRUE(room.gameObject().transform().Find("Selected")->gameObject().IsActiveSelf());
    // The room is empty, so the text is the dragged hobo's full scrap stat of 1.
    EXPECT_EQ(text.GetText(), "+1");
    ASSERT_TRUE(room.MoveHumanHere(Hobo(3), true, false));
    ASSERT_TRUE(room.MoveHumanHere(Hobo(1), true, false));
    select.SetUpSkillText(Color::Yellow, &dragged);
    // The room now holds scrap 3 and 1, so the difference to the worst is 1 - 1 = 0, shown with a
    // plus.
    EXPECT_EQ(text.GetText(), "+0");
    room.GetWorstHuman()->stats({{Stats::scrap, 3}, {Stats::storage, 1}});
    select.SetUpSkillText(Color::Yellow, &dragged);
    // With the worst raised to 3 the difference is 1 - 3 = -2.
    EXPECT_EQ(text.GetText(), "-2");
    for (const auto& occupant : room.people()) occupant->GetComponent<ThisHuman>()->isAlive = false;
    // Yellow promises a swap, so having no living occupant to compare with is an error, not an
    // empty text.
    EXPECT_THROW(select.SetUpSkillText(Color::Yellow, &dragged), std::runtime_error);
    room.HumanAssignHide();
    EXPECT_FALSE(room.gameObject().transform().Find("Selected")->gameObject().IsActiveSelf());
}

TEST_F(RoomAssign, PowerShowsTheSignExceptOnLifts) {
    ThisRoom& room = Build(3, 0, Room::production_0);
    platform::GameObject& sign = room.gameObject().transform().Find("Electricity")->gameObject();
    EXPECT_FALSE(sign.IsActiveSelf());
    room.electricity(false);
    EXPECT_TRUE(sign.IsActiveSelf());
    room.electricity(true);
    EXPECT_FALSE(sign.IsActiveSelf());
    ThisRoom& lift = Lift(1);
    lift.electricity(false);
    // Cutting the power of a lift is ignored: the getter still reports true.
    EXPECT_TRUE(lift.electricity());
}

TEST_F(RoomAssign, EnabledRoomsAreListedUntilTheyGo) {
    const std::size_t before = ThisRoom::AllRooms.size();
    EXPECT_EQ(before, 2u);  // the entrance and the metro: rooms of earlier worlds left with them
    ThisRoom& room = Build(3, 0, Room::production_0);
    EXPECT_EQ(ThisRoom::AllRooms.size(), before + 1);
    grid().DestroyRoom(room);
    EXPECT_EQ(ThisRoom::AllRooms.size(), before + 1);  // readable until the end of the frame
    // The destroyed room leaves the list during this step. Code that walks AllRooms in the same
    // frame as a DestroyRoom still meets it.
    headless.Step();
    EXPECT_EQ(ThisRoom::AllRooms.size(), before);
}

TEST_F(RoomAssign, APavementIsTheFloorBetweenTheWalls) {
    ThisRoom& room = Build(3, 0, Room::production_0);  // x 6 to 10, floor at y 0
    ThisHuman& hobo = Hobo(1);
    // The wall at x 6 is itself outside. Height is judged loosely: 4.9 above the floor still
    // counts although a cell is only 3 high, while 5.1 below does not.
    const struct {
        platform::Vector3 at;
        bool inside;
    } cases[] = {{{8, 0, 0}, true}, {{6, 0, 0}, false}, {{9.9f, 4.9f, 0}, true}, {{8, -5.1f, 0}, false}};
    for (const auto& c : cases) {
        hobo.transform().localPosition = c.at;
        EXPECT_EQ(room.HasHumanInPavement(hobo), c.inside) << c.at.x << "," << c.at.y;
    }
}

}  // namespace
