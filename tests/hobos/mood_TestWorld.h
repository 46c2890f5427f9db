#pragma once

#include <string>
#include <vector>

#include "framework/events/MoodGameEvent.h"
#include "hobos/ManagerFeaturesBlocker.h"
#include "hobos/ManagerHoboQuit.h"
#include "hobos/ManagerMoods.h"
#include "shelter/ThisBar.h"
#include "tests/hobos/queue_TestWorld.h"
#include "hobos/Whereabouts.h"

namespace moodtest {

// Bands given out of order, so that the sort shows: best 80, good 60, normal 40, bad 20, worst 0;
// the two lowest let hobos quit.
inline ContentDataTable Bands() {
    return hobotest::Table("moods", {{"id", "Text"}, {"startMoodAt", "Number"}, {"newHoboSpawnRate", "Number"},
                                     {"hobosCanQuit", "Boolean"}},
                           {{{"id", "good"}, {"startMoodAt", 60}, {"newHoboSpawnRate", 1.25}, {"hobosCanQuit", false}},
                            {{"id", "worst"}, {"startMoodAt", 0}, {"newHoboSpawnRate", 0.25}, {"hobosCanQuit", true}},
                            {{"id", "best"}, {"startMoodAt", 80}, {"newHoboSpawnRate", 1.5}, {"hobosCanQuit", false}},
                            {{"id", "bad"}, {"startMoodAt", 20}, {"newHoboSpawnRate", 0.5}, {"hobosCanQuit", true}},
                            {{"id", "normal"}, {"startMoodAt", 40}, {"newHoboSpawnRate", 1}, {"hobosCanQuit", false}}});
}

// The queue world with the mood (start 50, steps of 1 every 2 s, quitting 10 percent plus 5 per
// tick), its quitting and the feature gates (quitting opens at 2 hobos). The two stock bars measure
// 30 minutes of demand each, so a bar's fill is its stock / 30 at a demand of 1.
class MoodTest : public queuetest::QueueTest {
protected:
    MoodTest() {
        {
            platform::World::CreationBatch batch(world());
            platform::GameObject& object = headless.Create("ManagerMoods");
            moods = &object.AddComponent<ManagerMoods>();
            moods->m_mainMoodSettings = &moodSettings;
            moods->m_moodsData = &bands;
            quit = &object.AddComponent<ManagerHoboQuit>();
            moods->m_managerHoboQuit = quit;
            blocker = &object.AddComponent<ManagerFeaturesBlocker>();
            blocker->m_settings = &featureSettings;
            alcohol = &headless.Create("BarAlcohol").AddComponent<ThisBar>();
            tabaco = &headless.Create("BarTabaco").AddComponent<ThisBar>();
            for (ThisBar* bar : {alcohol, tabaco}) bar->barData = &barRow.data;
            moods->m_alcoholBar = alcohol;
            moods->m_tabacoBar = tabaco;
        }
        spawn->m_managerMoods = moods;  // the arrivals started before the mood existed
        bus->Register(GameEventType::HOBO_MOOD_CHANGE, GameEventCallback::From([this](GameEvent& e) {
            moodEvents.push_back(static_cast<MoodGameEvent&>(e).mood);
            moodFocus = e.GetFocusTarget();
        }));
        bus->Register(GameEventType::HOBO_WANNA_QUIT, GameEventCallback::From([this](GameEvent& e) {
            quitFocus.push_back(e.GetFocusTarget());
        }));
        headless.Step();
    }

    // Both bars at these fills; a negative fill is a bar without demand.
    void Fill(float alcoholFill, float tabacoFill) {
        for (auto [bar, fill] : {std::pair{alcohol, alcoholFill}, std::pair{tabaco, tabacoFill}}) {
            bar->demand(fill < 0 ? 0 : 1);
            bar->currentStock(fill < 0 ? 0 : fill * 30);
        }
    }

    // A hobo filed in the shelter (working at his place unless told otherwise), or in the queue.
    ThisHuman& Sheltered(bool atWork = true) {
        ThisHuman& human = MakeHobo();
        human.work = atWork;
        Whereabouts::ToRoom(human, nullptr, humans);
        return human;
    }
    ThisHuman& Queued() {
        ThisHuman* human = queue->AddNewToQueue();
        if (!human) throw std::runtime_error("the test queue is full");
        return *human;
    }

    ContentDataRow moodSettings = hobotest::NumberRow(
        "moodSettings", {{"tickPower", 1}, {"tickIntervalSeconds", 2}, {"hoboQuitBaseChance", 10},
                         {"hoboQuitChanceIncrease", 5}, {"startMoodLevel", 50}});
    ContentDataTable bands = Bands();
    ContentDataRow featureSettings = hobotest::NumberRow(
        "featuresSettings", {{"notificationsRequired", 1}, {"partyRequired", 3}, {"fireInBuildingsRequired", 4},
                             {"hoboQuitRequired", 2}, {"ratAttackRequired", 5}, {"policeAttackRequired", 6},
                             {"crocodileAttackRequired", 7}, {"deletingFromQueueRequired", 8}});
    ContentDataRow barRow = hobotest::NumberRow(
        "stockBar", {{"marginValueRatio", 10}, {"boost1", -10}, {"boost2", 0}, {"boost3", 10}});
    ManagerMoods* moods = nullptr;
    ManagerHoboQuit* quit = nullptr;
    ManagerFeaturesBlocker* blocker = nullptr;
    ThisBar* alcohol = nullptr;
    ThisBar* tabaco = nullptr;
    std::vector<std::string> moodEvents;
    platform::GameObject* moodFocus = nullptr;
    std::vector<platform::GameObject*> quitFocus;
};

}  // namespace moodtest
