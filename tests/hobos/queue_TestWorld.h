/*
 * Builds the small world that the queue and arrivals tests run in, and helpers to read it. The
 * constructor makes the settings table, installs recording analytics and registers the hobo
 * templates, then creates and links the managers in one creation batch. After that it subscribes
 * to the bus, sets the clock and runs one frame, so a test's body starts with that frame already
 * behind it. Tests call the managers directly, step frames, and compare places, recorded events
 * and announced counts.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/clock/ManagerTime.h"
#include "framework/events/GameEventBus.h"
#include "framework/events/HoboCountGameEvent.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerObjectHumans.h"
#include "hobos/ManagerQueue.h"
#include "hobos/ManagerQueueBack.h"
#include "hobos/ManagerSpawn.h"
#include "platform/nav/NavGraph.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/MainGameParts.h"
#include "scenes/MainGameRegistries.h"
#include "services/analytics/AnalyticsServices.h"
#include "tests/hobos/HoboTestWorld.h"
#include "tests/support/AnalyticsFakes.h"
#include "tests/support/GameClock.h"

namespace queuetest {

namespace services = Analytics::Integrations;

// A settings table of rows "id"/"value", values written as the shipped table writes them.
inline ContentDataTable Settings(const nlohmann::json& values) {
    nlohmann::json rows = nlohmann::json::array();
    // Each value goes into its row with its JSON type, so a number stays a number although the
    // column is declared Text. The rows come sorted by id, since a JSON object iterates in key
    // order.
    for (const auto& [id, value] : values.items()) rows.push_back({{"id", id}, {"value", value}});
    return hobotest::Table("queueSettings", {{"id", "Text"}, {"value", "Text"}}, rows);
}

// The scene's publishers and registries, a queue of `length` places from (0, 0, -2.5) one and a
// half footprints apart along +x, the back-door queue from (-2, 0, -2.5) along -x, the arrivals
// with their spawn place at (-20, 0, -2.5), on a street that is walkable from -40 to 40. Hobo
// templates of the test's own; the game clock is valid and set by the test.
class QueueTest : public hobotest::HoboTest {
protected:
    static constexpr std::int64_t START = 1'800'000'000;
    // Place i lies at x = STEP * i, so the last of the five default places is at 4 x 1.5 = 6.
    static constexpr float STEP = 1.5f;  // padding 1.5 x a footprint of 1

    // The defaults give five places and a start queue of nobody: count 0 and no listed hobos. A
    // fixture that needs other values must pass them here, because the managers get the table
    // before the test's body runs.
    explicit QueueTest(int length = 5, const std::string& start = "[0, []]") {
        settings = Settings({{"queueLength", length},
                             {"queuePadding", 1.5},
                             {"queueStart", start},
                             {"spawnTimeM", 1},
                             {"spawnChance", 30},
                             {"spawnChanceIncrease", 10}});
        // The installed services are shared by the whole process. The recorder already exists
        // here, as member initialisers run before the constructor's body.
        services::AnalyticsServices::Install(analytics, std::make_shared<testsupport::QuietAttribution>(),
                                             std::make_shared<testsupport::QuietSocial>());
        // The strip spans x from -40 to 40 and a band from -3 to -2 around z = -2.5, the line on
        // which every start and spawn point below lies.
        world().GetService<platform::NavGraph>().AddStrip({0, -40, 40, -3, -2});
        for (People::Gender gender : {People::Gender::male, People::Gender::female}) RegisterHobo(gender);
        {
            // The batch ends with this scope, ahead of the first Step, so the fields that link the
            // managers are filled by the time a frame runs.
            platform::World::CreationBatch batch(world());
            time = &headless.Create("ManagerTime").AddComponent<ManagerTime>();
            time->allowLocalTime = true;
            // These two calls come first because the bus and the humans registry are then read out
            // of parts.managers.
            MainGameRegistries::Build(parts);
            MainGameRegistries::BuildObjects(parts);
            bus = parts.managers->gameObject().GetComponent<GameEventBus>();
            humans = parts.managers->managerObjectHumans.Get();
            platform::GameObject& scripts = humans->gameObject();
            allHumans = &headless.Create("AllHumans");
            // Serves as a measure only, which is why it is switched off. Both queues take their
            // footprint from its box: a width of 1 times the padding of 1.5 gives STEP.
            platform::GameObject& seed = headless.Create("SquareHumanSeed");
            seed.AddComponent<platform::BoxCollider>().size = {1, 2, 1};
            seed.SetActive(false);

            queue = &scripts.AddComponent<ManagerQueue>();
            queue->settings = &settings;
            // This is the object that carries the humans registry, and the queue and the arrivals
            // are components of it too.
            queue->managerObject = &scripts;
            queue->squareHumanSeed = &seed;
            queue->allHumans = allHumans;
            queue->queueStart = &Place("QueueStart", {0, 0, -2.5f});

            spawn = &scripts.AddComponent<ManagerSpawn>();
            spawn->settings = &settings;
            spawn->allHumans = allHumans;
            spawn->spawnPlace = &Place("SpawnPlace", {-20, 0, -2.5f});
            spawn->managerQueue = queue;

            platform::GameObject& rooms = headless.Create("AllRooms");
            street = &headless.Create("Street", &rooms.transform());
            back = &street->AddComponent<ManagerQueueBack>();
            back->settings = &settings;
            // A hobo waiting at the back door has this object as his room, so tests can compare
            // room() with street.
            back->street = street;
            back->queueStart = &Place("QueueBackStart", {-2, 0, -2.5f});
            back->squareHumanSeed = &seed;
            back->managerObjects = &scripts;
        }
        // Announcements are kept in order: counts.back() is the latest, and an unchanged size
        // shows that a refused move announced nothing. The cast relies on this event type being
        // sent with a HoboCountGameEvent.
        bus->Register(GameEventType::HOBO_COUNT_CHANGE, GameEventCallback::From([this](GameEvent& e) {
            counts.push_back(static_cast<HoboCountGameEvent&>(e).count);
        }));
        bus->Register(GameEventType::NEW_HOBO, GameEventCallback::From([this](GameEvent&) { ++newHobos; }));
        // Set before the frame, so that the first frame already sees START and the arrivals count
        // from it: with an interval of 60 seconds the first roll comes at START + 60.
        ClockAt(START);
        headless.Step();
    }

    // Without this, later tests in the same process would go on reporting to this fixture's
    // recorder.
    ~QueueTest() override { services::AnalyticsServices::InstallDesktop(); }

    // A failing frame step is only logged: none may fail.
    void TearDown() override {
        // The log also holds lines from the constructor's frame, so an error during setup fails
        // the test too. EXPECT lets the loop go on and print each error.
        for (const auto& line : headless.log().Lines())
            EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
    }

    platform::GameObject& Place(const char* name, platform::Vector3 at) {
        platform::GameObject& object = headless.Create(name);
        object.transform().SetPosition(at);
        return object;
    }

    // A plain hobo: the record on its tables, a walker and a touch box.
    void RegisterHobo(People::Gender gender) {
        // The function runs later, each time a hobo is made, so gender is captured by value.
        // Capturing this lets the hobos point at the fixture's own row and name tables, which must
        // outlive them in use.
        world().RegisterTemplate(People::GetHumanPrefab(gender), [this, gender](platform::World& w, platform::Transform* parent) -> platform::GameObject& {
            platform::GameObject& object = w.CreateGameObject("Human", parent);
            object.tag = "Human";
            ThisHuman& human = object.AddComponent<ThisHuman>();
            human.gender = gender;
            human.humanData = &hoboRow;
            human.humanMaleNames = &maleNames;
            human.humanFemaleNames = &femaleNames;
            // Fast enough for short runs: from x = -10 to place 1 at x = 1.5 is 11.5 units, just
            // under two seconds at full speed.
            object.AddComponent<platform::NavMeshAgent>().speed = 6;
            object.AddComponent<platform::BoxCollider>();
            return object;
        });
    }

    // The game clock at t, and a frame with it.
    void ClockAt(std::int64_t t) { testsupport::ClockAt(*time, t); }
    void FrameAt(std::int64_t t) { testsupport::FrameAt(headless, *time, t); }

    // The place index of each queued hobo, by hobo, -1 for one in no place.
    int PlaceOf(const ThisHuman& human) const {
        // Compares objects, not the hobo's own state. One who has left is therefore still found
        // until the queue lets go of his place: the front hobo moved to a room keeps index 0 until
        // the next Step.
        for (std::size_t i = 0; i < queue->queue().size(); ++i)
            if (queue->queue()[i].human.Get() == &human.gameObject()) return static_cast<int>(i);
        return -1;
    }

    static platform::NavMeshAgent& Agent(const ThisHuman& human) {
        // The hobo must have an agent, as those made from the templates above do; the result is
        // dereferenced without a check.
        return *human.gameObject().GetComponent<platform::NavMeshAgent>();
    }

    // The hobo objects under the hobos' parent.
    int HobosMade() const { return allHumans->transform().ChildCount(); }

    // Gathers one parameter from every recorded event of the given name, in the order sent.
    // Integers become decimal text, so 1 is compared as "1"; a value of any other type adds
    // nothing. Tests that run several cases clear the events between them.
    std::vector<std::string> Sent(const std::string& name, const std::string& parameter) const {
        std::vector<std::string> values;
        for (const auto& [event, parameters] : analytics->events) {
            if (event != name) continue;
            for (const auto& p : parameters) {
                if (p.id != parameter) continue;
                if (const auto* text = std::get_if<std::string>(&p.value)) values.push_back(*text);
                if (const auto* number = std::get_if<std::int64_t>(&p.value)) values.push_back(std::to_string(*number));
            }
        }
        return values;
    }

    ContentDataTable settings;
    GameScenes::MainGameParts parts;  // the publishers, for the steps a test adds
    std::shared_ptr<testsupport::RecordedMain> analytics = std::make_shared<testsupport::RecordedMain>();
    // The raw pointers from here on own nothing: the world holds the objects, and the constructor
    // fills each pointer before a test begins.
    ManagerTime* time = nullptr;
    GameEventBus* bus = nullptr;
    ManagerObjectHumans* humans = nullptr;
    ManagerQueue* queue = nullptr;
    ManagerSpawn* spawn = nullptr;
    ManagerQueueBack* back = nullptr;
    platform::GameObject* allHumans = nullptr;
    platform::GameObject* street = nullptr;
    std::vector<int> counts;
    int newHobos = 0;
};

}  // namespace queuetest
