/*
 * Presses the two buttons of the popup that sends a queued hobo away, then checks the queue, the
 * camera and the recorded analytics events. The fixture fills three places before each test: two
 * hobos wait in the queue, two live in the shelter and one is on the street. Each test opens the
 * popup for the same queued hobo, clears the events and invokes one button, so what it reads
 * afterwards comes from that press.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "hobos/ThisPanelGetRidOf.h"
#include "framework/registries/Static_Panels.h"
#include "platform/ui/Button.h"
#include "tests/hobocards/HoboCardTestWorld.h"
#include "hobos/Whereabouts.h"

namespace {

using hobocards::HoboCardTest;

class GetRidOfTest : public HoboCardTest {
protected:
    // The base constructor has already built the scene, so the popup is in its registry and humans
    // is set before the places are filled.
    GetRidOfTest() {
        popup = Static_Panels::s_panelGetRidOf.Get();
        queued = &Hobo("Queued", {1, 1, 1, 1, 1});
        Whereabouts::ToQueue(*queued, nullptr, humans);
        ThisHuman& other = Hobo("Other", {1, 1, 1, 1, 1});
        Whereabouts::ToQueue(other, nullptr, humans);
        for (const char* name : {"S1", "S2"}) ShelterHobo(name, {1, 1, 1, 1, 1});
        ThisHuman& away = Hobo("Away", {1, 1, 1, 1, 1});
        Whereabouts::ToStreet(away, nullptr, humans);
    }
    bool Queued(const ThisHuman& human) const {
        // The queue refers to game objects, not to ThisHuman, so the match is by the object's
        // address. The two calls must give iterators into the same container.
        return std::any_of(humans->humansInQueue().begin(), humans->humansInQueue().end(),
                           [&](const auto& r) { return r.Get() == &human.gameObject(); });
    }

    ThisPanelGetRidOf* popup = nullptr;
    ThisHuman* queued = nullptr;
};

// Yes: he leaves the queue and walks out; the report counts the shelter (two), not the queue or
// the street.
TEST_F(GetRidOfTest, YesSendsTheQueuedHoboAwayAndReportsTheShelterCount) {
    ASSERT_NE(popup, nullptr);
    popup->OpenPanel(*queued);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_TRUE(popup->backlight->IsActiveSelf());
    // Whatever opening the popup recorded is dropped here, so the exact count of one event below
    // belongs to the button alone.
    analytics->events.clear();

    popup->buttonYes->onClick.Invoke();
    EXPECT_FALSE(popup->IsShown());
    EXPECT_FALSE(popup->backlight->IsActiveSelf());
    EXPECT_TRUE(camera->Swallowing());
    EXPECT_FALSE(Queued(*queued));
    EXPECT_EQ(humans->humansInQueue().size(), 1u) << "the other queued hobo stays";
    EXPECT_TRUE(queued->goAway());
    EXPECT_FALSE(queued->inQueue());
    // ASSERT ends the test when no event was recorded, before events[0] would index an empty
    // vector.
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].first, "hobo_remove");
    const auto& params = analytics->events[0].second;
    ASSERT_EQ(params.size(), 2u);
    EXPECT_EQ(params[0].id, "place");
    EXPECT_EQ(std::get<std::string>(params[0].value), "queue");
    EXPECT_EQ(params[1].id, "value");
    EXPECT_EQ(std::get<std::int64_t>(params[1].value), 2);
}

TEST_F(GetRidOfTest, NoClosesThePopupAndKeepsTheHobo) {
    popup->OpenPanel(*queued);
    analytics->events.clear();
    popup->buttonNo->onClick.Invoke();
    EXPECT_FALSE(popup->IsShown());
    EXPECT_TRUE(camera->Swallowing()) << "the closing tap does not reach the world";
    EXPECT_TRUE(Queued(*queued));
    EXPECT_FALSE(queued->goAway());
    EXPECT_TRUE(analytics->events.empty());
}

// A hobo gone while the popup was open (the queue replayed by a load) is not sent anywhere.
TEST_F(GetRidOfTest, YesForAHoboThatIsGoneOnlyCloses) {
    popup->OpenPanel(*queued);
    Whereabouts::Leave(*queued, false, humans);
    // He is taken out of the lists first, then his object is destroyed and a frame runs. From here
    // on queued points to a destroyed hobo and must not be dereferenced, so the checks read just
    // the popup and the events.
    world().Destroy(&queued->gameObject());
    headless.Step();
    analytics->events.clear();
    popup->buttonYes->onClick.Invoke();
    EXPECT_FALSE(popup->IsShown());
    EXPECT_TRUE(analytics->events.empty());
}

}  // namespace
