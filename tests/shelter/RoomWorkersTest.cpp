/*
 * Covers who counts as a worker in a room, how their skill adds up, and how places in a room are
 * held and freed. Hobos get fixed stats and enter rooms through Whereabouts::ToRoom, after which
 * the Rooms functions read the occupants back from the room. The place test works on a bare
 * ThisRoomPlace and writes the holders itself. Where a hobo is destroyed, a step has to follow
 * before the results are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hobos/Whereabouts.h"
#include "shelter/Rooms.h"
#include "shelter/ThisRoom.h"
#include "shelter/ThisRoomPlace.h"
#include "tests/hobos/HoboTestWorld.h"

namespace {

using Room = Rooms::Room;
using Stats = People::Stats;

class RoomWorkers : public hobotest::HoboTest {
protected:
    // A hobo whose final stats are exactly the given base stats (all within the cap of 3).
    ThisHuman& Hobo(int scrap, int storage) {
        ThisHuman& human = MakeHobo();
        human.stats({{Stats::scrap, scrap},
                     {Stats::alcohol, 1},
                     {Stats::tabaco, 1},
                     {Stats::street, 1},
                     {Stats::storage, storage},
                     {Stats::none, 0}});
        return human;
    }
    ThisRoom& RoomOf(Room kind, const std::vector<ThisHuman*>& occupants) {
        ThisRoom& room = headless.Create(Rooms::RoomName(kind)).AddComponent<ThisRoom>();
        // The kind decides which stat the skill sum reads: scrap for production_0, storage for
        // production_3.
        room.roomId = kind;
        room.size(3);
        for (ThisHuman* h : occupants) Whereabouts::ToRoom(*h, &room.gameObject(), nullptr);
        return room;
    }
};

TEST_F(RoomWorkers, PartyGoersTheDeadAndQuittersAreOccupantsButNotWorkers) {
    ThisHuman& worker = Hobo(2, 3);
    ThisHuman& partying = Hobo(3, 3);
    // Being at a party is told by roomParty pointing at an object; the hobo stays among the room's
    // people.
    partying.roomParty = &headless.Create("bedroom");
    ThisHuman& dead = Hobo(3, 3);
    dead.isAlive = false;
    ThisHuman& quitting = Hobo(3, 3);
    quitting.m_wannaQuit = true;
    ThisHuman& second = Hobo(1, 2);

    EXPECT_TRUE(Rooms::HumanWorking(worker));
    EXPECT_FALSE(Rooms::HumanWorking(partying));
    EXPECT_FALSE(Rooms::HumanWorking(dead));
    EXPECT_FALSE(Rooms::HumanWorking(quitting));

    const ThisRoom& scrapRoom = RoomOf(Room::production_0, {&worker, &partying, &dead, &quitting, &second});
    EXPECT_EQ(scrapRoom.people().size(), 5u);
    EXPECT_EQ(Rooms::WorkingPeopleCount(scrapRoom), 2);
    // Only worker (2) and second (1) add their scrap; counting all five occupants would give 2 + 3
    // + 3 + 3 + 1 = 12.
    EXPECT_EQ(Rooms::WorkingPeopleSkill(scrapRoom), 2 + 1);

    // Water rooms work with the storage stat.
    const ThisRoom& waterRoom = RoomOf(Room::production_3, {&worker, &partying, &second});
    // The same hobos now give their storage, 3 and 2; the partying one's 3 is still left out.
    EXPECT_EQ(Rooms::WorkingPeopleSkill(waterRoom), 3 + 2);
}

TEST_F(RoomWorkers, SkillUsesFinalStatsAndSkipsOccupantsThatAreGone) {
    ThisHuman& strong = Hobo(3, 1);
    ThisHuman& gone = Hobo(3, 1);
    strong.stats({{Stats::scrap, 7}, {Stats::storage, 1}});  // capped to 3 at level 1
    const ThisRoom& room = RoomOf(Room::production_0, {&strong, &gone});
    world().Destroy(&gone.gameObject());
    // The step completes the destruction. The room was filled with both hobos, so counting the
    // gone one would give 2 workers and a skill of 6.
    headless.Step();
    EXPECT_EQ(Rooms::WorkingPeopleCount(room), 1);
    EXPECT_EQ(Rooms::WorkingPeopleSkill(room), 3);
}

TEST_F(RoomWorkers, PlacesAreFoundByHolderAndFreedWhenTheHolderIsGone) {
    ThisRoomPlace& places = headless.Create("room").AddComponent<ThisRoomPlace>();
    std::vector<platform::GameObject*> spots;
    for (int i = 0; i < 3; ++i) {
        spots.push_back(&headless.Create("place" + std::to_string(i)));
        // Pointers into roomPlaces are taken after this loop, since growing the vector may move
        // its elements.
        places.roomPlaces.push_back({nullptr, spots.back()});
    }
    ThisHuman& first = MakeHobo();
    ThisHuman& second = MakeHobo();
    EXPECT_EQ(places.FirstFreePlace(), &places.roomPlaces[0]);
    EXPECT_EQ(places.FindPlaceOf(first.gameObject()), nullptr);

    // The holders are set out of order, and first holds two places, so the search has to match the
    // holder and stop at the lowest index.
    places.roomPlaces[0].human = &second.gameObject();
    places.roomPlaces[1].human = &first.gameObject();
    places.roomPlaces[2].human = &first.gameObject();
    EXPECT_EQ(places.FindPlaceOf(first.gameObject()), &places.roomPlaces[1]);  // the first he holds
    EXPECT_EQ(places.FindPlaceOf(second.gameObject()), &places.roomPlaces[0]);
    EXPECT_EQ(places.FirstFreePlace(), nullptr);

    world().Destroy(&second.gameObject());
    headless.Step();
    // Nobody clears the slot by hand: a holder that no longer exists makes it free, while its spot
    // object stays attached.
    EXPECT_EQ(places.FirstFreePlace(), &places.roomPlaces[0]);
    EXPECT_EQ(places.roomPlaces[0].place.Get(), spots[0]);
}

}  // namespace
