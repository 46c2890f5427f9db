/*
 * Checks which game events make the sound manager play a sound. A bus and a manager that only
 * records its calls sit in a headless world; the first frame registers the handler with the bus,
 * and an event dispatched after that ends in PlaySound or in nothing. Further tests follow the
 * registrations through the manager's destruction and through a start without a bus.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/AttackGameEvent.h"
#include "framework/audio/ManagerSounds.h"
#include "framework/events/FireGameEvent.h"
#include "framework/events/GameEventBus.h"
#include "framework/events/MoodGameEvent.h"
#include "framework/events/PlainGameEvents.h"
#include "tests/support/HeadlessWorld.h"

using Sound = ManagerSounds::Sound;

namespace {

// Replaces only the playing. Start and registration remain the real manager's, so the tests run
// the true path from the bus to PlaySound.
class RecordingSounds : public ManagerSounds {
public:
    std::vector<Sound> played;
    void PlaySound(Sound sound) override { played.push_back(sound); }
};

// The handler tells attacks apart by this id, so it is the one field that is set.
std::unique_ptr<GameEvent> Attack(const std::string& type) {
    AttackGameEvent::AttackGameEventData data;
    data.NotificationId = type;
    return std::make_unique<AttackGameEvent>(data);
}

class GameEventSoundHandlerTest : public testsupport::WorldTest {
protected:
    GameEventBus& bus = headless.Create("ManagerScripts").AddComponent<GameEventBus>();
    RecordingSounds& sounds = headless.Create("ManagerSounds").AddComponent<RecordingSounds>();

    // Adds up the callbacks of the three event types the handler listens to; 3 means that it is
    // registered.
    std::size_t Registered() {
        return bus.CallbackCount(GameEventType::NEW_HOBO) + bus.CallbackCount(GameEventType::ATTACK) +
               bus.CallbackCount(GameEventType::HOBO_MOOD_CHANGE);
    }
};

TEST_F(GameEventSoundHandlerTest, EachEventGivesItsSoundOrNone) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<GameEvent>()> make;
        std::vector<Sound> expected;
    };
    // Ids are matched exactly, so "Police" stays silent where "police" sounds. Of the moods here
    // only the worst one has a sound.
    const Case cases[] = {
        {"new hobo", [] { return std::make_unique<NewHoboGameEvent>(); }, {Sound::NEW_HOBO}},
        {"police raid", [] { return Attack("police"); }, {Sound::POLICE}},
        {"other attack", [] { return Attack("rats"); }, {}},
        {"police in other case", [] { return Attack("Police"); }, {}},
        {"worst mood", [] { return std::make_unique<MoodGameEvent>("worst"); }, {Sound::BAD_MOOD}},
        {"bad mood", [] { return std::make_unique<MoodGameEvent>("bad"); }, {}},
        {"a returning hobo", [] { return std::make_unique<HoboReturnGameEvent>(); }, {}},
    };
    headless.Step();  // the handler registers on the manager's first frame
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder is shared by the cases, so the sounds of the previous one have to go first.
        sounds.played.clear();
        bus.Dispatch(*c.make());
        EXPECT_EQ(sounds.played, c.expected);
    }
}

TEST_F(GameEventSoundHandlerTest, RegistersOnTheFirstFrameAndLeavesWhenDestroyed) {
    EXPECT_EQ(Registered(), 0u);
    headless.Step();
    EXPECT_EQ(Registered(), 3u);

    world().Destroy(&sounds.gameObject());
    headless.Step();
    EXPECT_EQ(Registered(), 0u);
    // With the handler gone, an event it used to answer must not reach the destroyed manager.
    NewHoboGameEvent e;
    EXPECT_NO_THROW(bus.Dispatch(e));
}

TEST_F(GameEventSoundHandlerTest, WithoutABusTheManagerStillStarts) {
    // Destroyed before the manager's first frame, when it would look for the bus. The empty log
    // shows that a missing bus is not treated as an error.
    world().Destroy(&bus.gameObject());
    headless.Step();
    headless.Step();
    EXPECT_TRUE(headless.log().Lines().empty());
}

}  // namespace
