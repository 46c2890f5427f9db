#include <gtest/gtest.h>

#include <filesystem>

#include "framework/content/ContentLibrary.h"
#include "scenes/MainGameEconomy.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ThisRoom.h"
#include "shelter/ThisRoomPlace.h"
#include "tests/hobos/queue_TestWorld.h"
#include "hobos/Whereabouts.h"

namespace {

// The queues with the economy on the shipped tables (room for 6 hobos) and a scrap room of two
// places on the street's floor.
class QueueRefilingTest : public queuetest::QueueTest {
protected:
    QueueRefilingTest() : content(std::filesystem::path(SHELTER_CONTENT_DIR) / "tables") {
        {
            platform::World::CreationBatch batch(world());
            income = BuildEconomy(content, *parts.managers).income;
            platform::GameObject& object = headless.Create("Room");
            object.transform().SetPosition({10, 0, -2.5f});
            room = &object.AddComponent<ThisRoom>();
            room->roomId = Rooms::Room::production_0;
            auto& places = object.AddComponent<ThisRoomPlace>();
            for (float x : {9.0f, 11.0f}) places.roomPlaces.push_back({nullptr, &Place("Place", {x, 0, -2.5f})});
        }
        headless.Step();
    }

    ContentLibrary content;
    ManagerIncome* income = nullptr;
    ThisRoom* room = nullptr;
};

// Entrance queue -> shelter -> street -> back-door queue -> shelter, each refiling announced with the
// population and counted by the economy.
TEST_F(QueueRefilingTest, EveryRefilingAnnouncesThePopulation) {
    ThisHuman& hobo = *queue->AddNewToQueue();
    ThisHuman& waiting = *queue->AddNewToQueue();
    EXPECT_EQ(counts, (std::vector<int>{0, 0}));
    EXPECT_EQ(income->currentHumansCount, 0);
    EXPECT_FLOAT_EQ(income->demandAlcoholPerM, 0);

    ASSERT_TRUE(room->MoveHumanHere(hobo, false, false));
    EXPECT_FALSE(hobo.inQueue());
    EXPECT_EQ(hobo.room().Get(), &room->gameObject());
    EXPECT_EQ(counts.back(), 1);
    EXPECT_EQ(income->currentHumansCount, 1);
    EXPECT_FLOAT_EQ(income->demandAlcoholPerM, hobo.usageAlcohol);
    ASSERT_EQ(humans->humansInShelter().size(), 1u);
    EXPECT_EQ(humans->humansInQueue().size(), 1u);
    EXPECT_EQ(Sent("hobo_assign", "value"), (std::vector<std::string>{"1"}));
    EXPECT_EQ(PlaceOf(hobo), 0);  // let go of on the next frame
    headless.Step();
    EXPECT_EQ(PlaceOf(hobo), -1);
    EXPECT_EQ(PlaceOf(waiting), 0);

    Whereabouts::ToStreet(hobo, nullptr, humans);
    EXPECT_TRUE(room->people().empty());
    EXPECT_EQ(counts.back(), 1);
    back->QueueAdd(hobo, true);
    EXPECT_TRUE(hobo.inQueueBack());
    EXPECT_FALSE(hobo.inStreet());
    EXPECT_EQ(hobo.room().Get(), street);
    EXPECT_EQ(counts.back(), 1);
    EXPECT_EQ(humans->humansInQueueBack().size(), 1u);
    EXPECT_FLOAT_EQ(income->usageAlcoholPerM, 0);  // waiting at the back door, drinking nothing
    EXPECT_FLOAT_EQ(income->demandAlcoholPerM, hobo.usageAlcohol);

    ASSERT_TRUE(room->MoveHumanHere(hobo, false, false));
    EXPECT_FALSE(hobo.inQueueBack());
    EXPECT_TRUE(back->queue().empty());
    EXPECT_EQ(humans->humansInShelter().size(), 1u);
    EXPECT_EQ(Sent("hobo_assign", "value").size(), 1u);  // only from the entrance queue
    EXPECT_EQ(counts.back(), 1);
}

// Back from trips, they wait by the back door in arrival order; when one goes, the rest walk up.
TEST_F(QueueRefilingTest, TheBackDoorQueueClosesUpWhenOneIsAssigned) {
    std::vector<ThisHuman*> scavengers;
    for (int i = 0; i < 3; ++i) {
        ThisHuman& h = queue->CreateHuman(People::Gender::male, allHumans, {-2, 0, -2.5f});
        Agent(h).SetEnabled(true);
        back->QueueAdd(h, true);
        scavengers.push_back(&h);
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(scavengers[static_cast<std::size_t>(i)]->transform().GetPosition().x, -2 - STEP * static_cast<float>(i));
    EXPECT_EQ(humans->GetTotalHumansCount(), 3);

    ASSERT_TRUE(room->MoveHumanHere(*scavengers[0], false, false));
    ASSERT_EQ(back->queue().size(), 2u);
    EXPECT_FLOAT_EQ(Agent(*scavengers[1]).GetDestination().x, -2);
    EXPECT_FLOAT_EQ(Agent(*scavengers[2]).GetDestination().x, -2 - STEP);
    EXPECT_EQ(humans->GetTotalHumansCount(), 3);
}

// A newcomer needs room in the shelter; the load's moves are not held back by it.
TEST_F(QueueRefilingTest, ANewcomerIsRefusedWhileTheShelterIsFull) {
    income->currentHumanCap = 1;
    ThisHuman& first = *queue->AddNewToQueue();
    ThisHuman& second = *queue->AddNewToQueue();
    ASSERT_TRUE(room->MoveHumanHere(first, false, false));
    EXPECT_EQ(room->GetSelectColor(second), ThisRoomSelect::SelectColor::Red);

    const std::size_t announced = counts.size();
    EXPECT_FALSE(room->MoveHumanHere(second, false, false));
    EXPECT_TRUE(second.inQueue());
    EXPECT_EQ(counts.size(), announced);
    EXPECT_EQ(room->people().size(), 1u);

    EXPECT_TRUE(room->MoveHumanHere(second, true, false));
    EXPECT_EQ(humans->GetHumansInShelterCount(), 2);
}

}  // namespace
