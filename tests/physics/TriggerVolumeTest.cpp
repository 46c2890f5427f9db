/*
 * Drives a collider into and out of a trigger volume and checks which callbacks follow. Both
 * callbacks write to one list of strings, so the tests see the order of entries and exits as well
 * as their number. Tests change the world and usually step it before they compare that list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/TriggerVolume.h"
#include "tests/support/HeadlessWorld.h"

using namespace platform;

namespace {

class TriggerVolumeTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        GameObject& door = headless.Create("Door");
        door.AddComponent<BoxCollider>().size = {1, 2, 6};
        trigger = &door.AddComponent<TriggerVolume>();
        in = trigger->entered.Subscribe([this](BoxCollider& c) { events.push_back("in " + c.gameObject().name); });
        out = trigger->exited.Subscribe([this](BoxCollider& c) { events.push_back("out " + c.gameObject().name); });
        GameObject& ghost = headless.Create("Ghost");
        // The half widths along x are 0.5 and 0.25, so a gap of 5 keeps the boxes apart, while the
        // 0.2 used later makes them overlap.
        ghost.transform().SetPosition({5, 0, -1.5f});
        ghost.AddComponent<BoxCollider>().size = {0.5f, 1, 1};
        moving = &ghost;
        headless.Step();
    }
    void MoveTo(Vector3 at) {
        moving->transform().SetPosition(at);
        headless.Step();
    }

    TriggerVolume* trigger = nullptr;
    GameObject* moving = nullptr;
    std::vector<std::string> events;
    // A subscription ends with its token, so these must live as long as the fixture. As locals of
    // SetUp they would fall silent before a test body ran.
    Subscription in, out;
};

TEST_F(TriggerVolumeTest, ReportsACollidersComingAndGoingOnce) {
    EXPECT_TRUE(events.empty()) << "far away: nothing";
    MoveTo({0.2f, 0.5f, -1.5f});
    MoveTo({0.1f, 0.4f, -1.5f});
    EXPECT_EQ(events, std::vector<std::string>{"in Ghost"}) << "entering is reported once, while it stays inside";
    MoveTo({5, 0, -1.5f});
    EXPECT_EQ(events, (std::vector<std::string>{"in Ghost", "out Ghost"}));
}

TEST_F(TriggerVolumeTest, AColliderSwitchedOffOrAVolumeSwitchedOffLetsGo) {
    MoveTo({0, 0, -1.5f});
    moving->SetActive(false);
    headless.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"in Ghost", "out Ghost"})) << "a hidden collider leaves";
    moving->SetActive(true);
    headless.Step();
    // The exit is expected from this call itself, with no step in between.
    trigger->SetEnabled(false);
    EXPECT_EQ(events, (std::vector<std::string>{"in Ghost", "out Ghost", "in Ghost", "out Ghost"}));
    world().Destroy(moving);
    headless.Step();
    EXPECT_EQ(events.size(), 4u) << "and nothing more once the volume is off";
}

}  // namespace
