/*
 * Moves hobos between queues, street and rooms, and checks that the registries of hobos and rooms
 * agree with the flags on the hobo. Whereabouts makes each move: it updates the hobo, the lists of
 * ManagerObjectHumans and the people of the room, and the new population goes out over the event
 * bus. The fixture builds the managers, then listens on the bus and collects the announced numbers
 * in counts. The other tests ask ManagerObjectRooms for rooms by their occupants, kind or product.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "framework/events/GameEventBus.h"
#include "framework/events/HoboCountGameEvent.h"
#include "framework/events/ResourceGameEvent.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerObjectHumans.h"
#include "hobos/Whereabouts.h"
#include "scenes/MainGameParts.h"
#include "scenes/MainGameRegistries.h"
#include "shelter/ManagerObjectRooms.h"
#include "shelter/ThisRoom.h"
#include "tests/hobos/HoboTestWorld.h"

namespace {

class RegistryTest : public hobotest::HoboTest {
protected:
    RegistryTest() {
        {
            // Building happens inside the batch, which ends with this block, before the bus is
            // used. BuildObjects works on the parts that Build has filled, so the order of the two
            // matters.
            platform::World::CreationBatch batch(world());
            GameScenes::MainGameParts parts;
            MainGameRegistries::Build(parts);
            rooms = &MainGameRegistries::BuildObjects(parts);
            humans = parts.managers->managerObjectHumans.Get();
            bus = parts.managers->gameObject().GetComponent<GameEventBus>();
        }
        // The cast relies on this event type being sent as a HoboCountGameEvent.
        bus->Register(GameEventType::HOBO_COUNT_CHANGE, GameEventCallback::From([this](GameEvent& e) {
            counts.push_back(static_cast<HoboCountGameEvent&>(e).count);
        }));
    }

    ThisRoom& MakeRoom(Rooms::Room kind, platform::Vector3 at, ManagerObjectRooms::RoomList& list) {
        ThisRoom& room = headless.Create("Room").AddComponent<ThisRoom>();
        room.roomId = kind;
        room.transform().SetPosition(at);
        // A room counts for the registry once it is in one of its lists. The caller picks the
        // list, and it has to suit the kind.
        list.emplace_back(&room.gameObject());
        return room;
    }

    GameEventBus* bus = nullptr;
    ManagerObjectHumans* humans = nullptr;
    ManagerObjectRooms* rooms = nullptr;
    std::vector<int> counts;
};

// Every move takes the hobo out of the list and the room he was in, sets his flags and room with
// it, and announces the population; the entrance queue is not population, and leaving is no move.
TEST_F(RegistryTest, EveryMoveKeepsTheFlagsTheRoomAndOneListTogether) {
    ThisHuman& a = MakeHobo();
    // The second hobo enters no list until after the loop, so the totals inside it are about the
    // first one alone.
    ThisHuman& b = MakeHobo();
    ThisRoom& room = MakeRoom(Rooms::Room::production_0, {}, rooms->production);
    headless.Step();
    using Humans = ManagerObjectHumans;
    struct Step {
        const char* what;
        std::function<void(ThisHuman&)> move;
        // A pointer to the getter of the list that must hold him after the move.
        const Humans::HumanList& (Humans::*list)() const;
        int total;
        bool inQueue, inQueueBack, inStreet, inRoom;
    };
    // The order matters, as each move starts where the one before ended. The back queue counts
    // towards the population, so the total stays at 1 there, while the entrance queue gives 0.
    const Step steps[] = {
        {"queue", [&](ThisHuman& h) { Whereabouts::ToQueue(h, nullptr, humans); }, &Humans::humansInQueue, 0, true, false, false, false},
        {"room", [&](ThisHuman& h) { Whereabouts::ToRoom(h, &room.gameObject(), humans); }, &Humans::humansInShelter, 1, false, false, false, true},
        {"street", [&](ThisHuman& h) { Whereabouts::ToStreet(h, nullptr, humans); }, &Humans::humansInStreet, 1, false, false, true, false},
        {"back queue", [&](ThisHuman& h) { Whereabouts::ToQueueBack(h, nullptr, humans); }, &Humans::humansInQueueBack, 1, false, true, false, false},
        {"room again", [&](ThisHuman& h) { Whereabouts::ToRoom(h, &room.gameObject(), humans); }, &Humans::humansInShelter, 1, false, false, false, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.move(a);
        // back() needs at least one event to have arrived; even joining the entrance queue
        // announces a total, which is 0.
        EXPECT_EQ(counts.back(), s.total);
        EXPECT_EQ(humans->GetTotalHumansCount(), s.total);
        // Adds up all four lists. A total of 1 means that he was taken out of his old list and not
        // put into two.
        std::size_t holding = 0;
        for (auto* list : {&humans->humansInQueue(), &humans->humansInQueueBack(), &humans->humansInStreet(),
                           &humans->humansInShelter()})
            holding += list->size();
        EXPECT_EQ(holding, 1u);
        // Stops the test here if the list is empty, because front() would then be undefined.
        ASSERT_EQ((humans->*s.list)().size(), 1u);
        EXPECT_EQ((humans->*s.list)().front().Get(), &a.gameObject());
        EXPECT_EQ(a.inQueue(), s.inQueue);
        EXPECT_EQ(a.inQueueBack(), s.inQueueBack);
        EXPECT_EQ(a.inStreet(), s.inStreet);
        EXPECT_FALSE(a.goAway());
        EXPECT_EQ(a.room().Get() == &room.gameObject(), s.inRoom);
        // The link between hobo and room is kept on both sides, so the room's own list is checked
        // along with the hobo's pointer.
        EXPECT_EQ(room.people().size(), s.inRoom ? 1u : 0u);
    }
    // A hobo can be in the shelter without a room. The first one ended the loop there too, which
    // makes 2.
    Whereabouts::ToRoom(b, nullptr, humans);
    EXPECT_EQ(counts.back(), 2);
    EXPECT_EQ(humans->GetHumansInShelterCount(), 2);

    // Remembers how many announcements there were, so that an extra one is noticed whatever number
    // it carries.
    const std::size_t announced = counts.size();
    Whereabouts::Leave(a, true, humans);
    EXPECT_EQ(counts.size(), announced);  // no event
    EXPECT_EQ(humans->GetTotalHumansCount(), 1);
    EXPECT_TRUE(a.goAway());
    EXPECT_FALSE(a.room());
    EXPECT_TRUE(room.people().empty());

    // A hobo object that is gone no longer counts.
    world().Destroy(&b.gameObject());
    headless.Step();
    EXPECT_EQ(humans->GetTotalHumansCount(), 0);
}

// Attacks aim at rooms with a living hobo off a party: top floor first, then from the left.
TEST_F(RegistryTest, AttackTargetsAreRoomsWithLivingHobosInFloorOrder) {
    // Larger y is higher up, so the floor at -3 comes before the one at -6. The low room is made
    // first, so the order of creation cannot pass for the expected result.
    ThisRoom& low = MakeRoom(Rooms::Room::production_1, {0, -6, 0}, rooms->production);
    ThisRoom& highRight = MakeRoom(Rooms::Room::bedroom_0, {8, -3, 0}, rooms->bedroom);
    ThisRoom& highLeft = MakeRoom(Rooms::Room::school_0, {2, -3, 0}, rooms->school);
    ThisRoom& dead = MakeRoom(Rooms::Room::warehouse_0, {4, -3, 0}, rooms->storage);
    // Nobody is put into this room, so it must not become a target.
    MakeRoom(Rooms::Room::production_0, {6, -3, 0}, rooms->production);
    ThisRoom& partying = MakeRoom(Rooms::Room::production_2, {9, -3, 0}, rooms->production);
    ThisHuman& h1 = MakeHobo();
    ThisHuman& h2 = MakeHobo();
    ThisHuman& h3 = MakeHobo();
    ThisHuman& corpse = MakeHobo();
    ThisHuman& guest = MakeHobo();
    headless.Step();
    Whereabouts::ToRoom(h1, &low.gameObject(), humans);
    Whereabouts::ToRoom(h2, &highRight.gameObject(), humans);
    Whereabouts::ToRoom(h3, &highLeft.gameObject(), humans);
    // Set directly, so he is dead without the steps of dying, which need a place to lie on.
    corpse.isAlive = false;
    Whereabouts::ToRoom(corpse, &dead.gameObject(), humans);
    // The guest belongs to the room at x 9 but is at a party, so that room is no target. The room
    // of the party is one because of h2, who lives there.
    guest.roomParty = &highRight.gameObject();
    Whereabouts::ToRoom(guest, &partying.gameObject(), humans);

    const std::vector<ThisRoom*> targets = rooms->GetRoomsWithAliveHobosWithoutFireInOrder();
    // The left room at x 2 comes before the one at x 8 on the same floor, and the lower floor
    // comes last.
    EXPECT_EQ(targets, (std::vector<ThisRoom*>{&highLeft, &highRight, &low}));
    EXPECT_EQ(rooms->GetProductionRoom(Rooms::Room::production_2), &partying.gameObject());
    // A kind that has not been built gives null.
    EXPECT_EQ(rooms->GetProductionRoom(Rooms::Room::production_4), nullptr);

    rooms->RemoveRoom(low.gameObject());
    // The plain query does not sort by position: the room at x 8 comes before the one at x 2. The
    // removed room is gone, although h1 was not moved out.
    EXPECT_EQ(rooms->GetRoomsWithAliveHobos(), (std::vector<ThisRoom*>{&highRight, &highLeft}));
}

// A change of a made resource points the camera at the first room making it.
TEST_F(RegistryTest, ResourceNewsFocusesOnTheRoomMakingIt) {
    MakeRoom(Rooms::Room::production_0, {}, rooms->production);
    // Two rooms of this kind exist, and the first one added has to be the answer. The other kind
    // ahead of it shows that the match goes by product.
    ThisRoom& brewery = MakeRoom(Rooms::Room::production_1, {}, rooms->production);
    MakeRoom(Rooms::Room::production_1, {}, rooms->production);
    headless.Step();
    EXPECT_EQ(rooms->GetRoomMaking("alcohol"), &brewery.gameObject());
    EXPECT_EQ(rooms->GetRoomMaking("tabacco"), nullptr);  // nobody makes it
    // Null is the answer here too, though production rooms of two kinds are standing.
    EXPECT_EQ(rooms->GetRoomMaking("can"), nullptr);
}

}  // namespace
