#include <gtest/gtest.h>

#include <vector>

#include "tests/hobos/queue_TestWorld.h"
#include "hobos/Whereabouts.h"

namespace {

using queuetest::QueueTest;

class QueuePlacesTest : public QueueTest {
protected:
    // A hobo made by hand and put into the first free place, as the load does.
    ThisHuman& Queued() {
        ThisHuman& human = queue->CreateHuman(People::Gender::male, allHumans, {});
        Agent(human).SetEnabled(true);
        queue->AddToQueue(human);
        return human;
    }
};

TEST_F(QueuePlacesTest, PlacesRunFromTheStartAlongXOneAndAHalfFootprintsApart) {
    ASSERT_EQ(queue->queue().size(), 5u);
    for (std::size_t i = 0; i < queue->queue().size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(queue->queue()[i].position.x, STEP * static_cast<float>(i));
        EXPECT_FLOAT_EQ(queue->queue()[i].position.z, -2.5f);
        EXPECT_FALSE(queue->queue()[i].human);
    }
    EXPECT_EQ(queue->GetLastIndex(), 0);
    EXPECT_TRUE(queue->IsFreeSpaceInQueue());
}

// Everyone behind a gap moves up one place a frame and walks to his new place.
TEST_F(QueuePlacesTest, HobosBehindGapsMoveUpOnePlaceAFrame) {
    // Places 0, 1 and 3 are left: their places go one a frame, front first.
    Whereabouts::Leave(Queued(), true, humans);
    Whereabouts::Leave(Queued(), true, humans);
    ThisHuman& a = Queued();
    Whereabouts::Leave(Queued(), true, humans);
    ThisHuman& b = Queued();
    const struct {
        int a, b;
    } frames[] = {{1, 3}, {0, 2}, {0, 1}, {0, 1}};
    for (const auto& expected : frames) {
        headless.Step();
        EXPECT_EQ(PlaceOf(a), expected.a);
        EXPECT_EQ(PlaceOf(b), expected.b);
    }
    EXPECT_FLOAT_EQ(Agent(a).GetDestination().x, queue->queue()[0].position.x);
    EXPECT_FLOAT_EQ(Agent(b).GetDestination().x, queue->queue()[1].position.x);
    EXPECT_EQ(queue->HumansInQueueCount(), 2);
    EXPECT_EQ(queue->GetLastIndex(), 2);
}

// One who left is let go of one a frame, front first; the others close up behind.
TEST_F(QueuePlacesTest, TwoWhoLeaveInOneFrameAreLetGoInTwoFrames) {
    ThisHuman& first = Queued();
    ThisHuman& second = Queued();
    ThisHuman& stays = Queued();
    Whereabouts::Leave(first, true, humans);
    Whereabouts::Leave(second, true, humans);
    // The registry lets go of them with the move; the places one a frame.
    ASSERT_EQ(humans->humansInQueue().size(), 1u);
    EXPECT_EQ(humans->humansInQueue().front().Get(), &stays.gameObject());

    headless.Step();
    EXPECT_EQ(PlaceOf(first), -1);
    EXPECT_EQ(PlaceOf(second), 0);  // moved up, still held
    EXPECT_EQ(PlaceOf(stays), 1);

    headless.Step();
    EXPECT_EQ(PlaceOf(second), -1);
    EXPECT_EQ(PlaceOf(stays), 0);
}

// Moving up only shifts the place of one who already left: he keeps walking where he was sent.
TEST_F(QueuePlacesTest, OneWhoLeftIsNotCalledBackToAPlace) {
    Whereabouts::Leave(Queued(), true, humans);
    ThisHuman& leaving = Queued();
    Whereabouts::Leave(leaving, true, humans);
    ASSERT_TRUE(Agent(leaving).SetDestination({30, 0, -2.5f}));

    headless.Step();
    EXPECT_EQ(PlaceOf(leaving), 0);
    EXPECT_FLOAT_EQ(Agent(leaving).GetDestination().x, 30);
}

TEST_F(QueuePlacesTest, AddingPlacesAtOnceWalkingInWalksAndAFullQueueTakesNobody) {
    ThisHuman* added = queue->AddNewToQueue();
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->inQueue());
    EXPECT_FALSE(added->room());
    EXPECT_TRUE(Agent(*added).IsEnabled());
    EXPECT_FLOAT_EQ(added->transform().GetPosition().x, queue->queue()[0].position.x);
    EXPECT_EQ(added->transform().GetParent(), &allHumans->transform());

    ThisHuman& walker = queue->CreateHuman(People::Gender::female, allHumans, {-10, 0, -2.5f});
    EXPECT_EQ(walker.gender, People::Gender::female);
    EXPECT_FALSE(Agent(walker).IsEnabled());  // the caller switches it on
    Agent(walker).SetEnabled(true);
    queue->GoToQueue(walker);
    EXPECT_EQ(PlaceOf(walker), 1);
    EXPECT_FLOAT_EQ(walker.transform().GetPosition().x, -10);
    EXPECT_FLOAT_EQ(Agent(walker).GetDestination().x, queue->queue()[1].position.x);
    headless.RunFor(3);
    EXPECT_NEAR(walker.transform().GetPosition().x, queue->queue()[1].position.x, 0.01f);

    while (queue->IsFreeSpaceInQueue()) queue->AddNewToQueue();
    const int made = HobosMade();
    EXPECT_EQ(queue->AddNewToQueue(), nullptr);
    EXPECT_EQ(HobosMade(), made);
    ThisHuman& extra = queue->CreateHuman(People::Gender::male, allHumans, {});
    queue->AddToQueue(extra);
    queue->GoToQueue(extra);
    EXPECT_FALSE(extra.inQueue());
    EXPECT_EQ(PlaceOf(extra), -1);
    EXPECT_EQ(humans->humansInQueue().size(), 5u);
}

TEST_F(QueuePlacesTest, DeletingTheQueueDestroysItsHobosAndEmptiesEveryPlace) {
    queue->AddNewToQueue();
    queue->AddNewToQueue();
    queue->DeleteAllQueue();
    EXPECT_EQ(queue->HumansInQueueCount(), 0);
    EXPECT_TRUE(humans->humansInQueue().empty());
    EXPECT_EQ(HobosMade(), 0);  // off the parent at once, gone at the end of the frame
    headless.Step();
    EXPECT_EQ(world().Find("Human"), nullptr);
}

// A queue made with the start settings: listed hobos first, random ones after.
class StartQueueTest : public QueueTest {
protected:
    StartQueueTest()
        : QueueTest(4, R"([3, [["female", "Mabel", 1, 3, 2, 1, 1], ["1", "Agnes", 5, 1, 1, 1, 1]]])") {}
};

TEST_F(StartQueueTest, ListedHobosComeFirstWithTheirNamesAndStats) {
    queue->InitStartQueue();
    ASSERT_EQ(queue->HumansInQueueCount(), 3);
    const ThisHuman& mabel = *queue->queue()[0].human->GetComponent<ThisHuman>();
    EXPECT_EQ(mabel.humanName, "Mabel");
    EXPECT_EQ(mabel.gameObject().name, "Mabel");
    EXPECT_EQ(mabel.gender, People::Gender::female);
    EXPECT_EQ(mabel.stats(), (ThisHuman::StatMap{{People::Stats::scrap, 1}, {People::Stats::alcohol, 3},
                                                 {People::Stats::tabaco, 2}, {People::Stats::street, 1},
                                                 {People::Stats::storage, 1}}));
    EXPECT_EQ(mabel.statsFinal.at(People::Stats::alcohol), 3);
    const ThisHuman& agnes = *queue->queue()[1].human->GetComponent<ThisHuman>();
    EXPECT_EQ(agnes.gender, People::Gender::female);  // by number
    EXPECT_EQ(agnes.statsFinal.at(People::Stats::scrap), 3);  // the level's cap
    EXPECT_TRUE(queue->queue()[2].human->GetComponent<ThisHuman>()->inQueue());
    EXPECT_EQ(humans->humansInQueue().size(), 3u);
    EXPECT_EQ(humans->GetTotalHumansCount(), 0);  // the entrance queue is not population
}

// A start queue never makes more hobos than there are free places: one without a place would be
// in no list.
TEST_F(StartQueueTest, NoHoboIsMadeBeyondTheFreePlaces) {
    queue->AddNewToQueue();
    queue->AddNewToQueue();
    queue->InitStartQueue();
    EXPECT_EQ(queue->HumansInQueueCount(), 4);
    EXPECT_EQ(HobosMade(), 4);
    EXPECT_EQ(queue->queue()[2].human->GetComponent<ThisHuman>()->humanName, "Mabel");
}

TEST_F(StartQueueTest, TheSceneFillsItOnTheFirstFrameOfANewGame) {
    platform::GameObject& other = headless.Create("Another");
    ManagerQueue* fresh = nullptr;
    {
        platform::World::CreationBatch batch(world());
        fresh = &other.AddComponent<ManagerQueue>();
        fresh->settings = &settings;
        fresh->managerObject = queue->managerObject;
        fresh->squareHumanSeed = queue->squareHumanSeed;
        fresh->allHumans = allHumans;
        fresh->queueStart = queue->queueStart;
        fresh->startQueueOnFirstFrame = true;
    }
    EXPECT_EQ(fresh->HumansInQueueCount(), 0);
    headless.Step();
    EXPECT_EQ(fresh->HumansInQueueCount(), 3);
    EXPECT_EQ(queue->HumansInQueueCount(), 0);  // the one without the flag
}

}  // namespace
