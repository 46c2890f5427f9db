#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "framework/camera/ManagerCamera.h"
#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerObjectHumans.h"
#include "hobos/ManagerQueue.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisHumanBody.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ThisRoom.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/MainSceneFixture.h"
#include "hobos/Whereabouts.h"

namespace behaviourtest {

using Room = Rooms::Room;

// The game's own main scene played headless on the device clock, with hobos from its entrance
// queue and touches given at screen points.
class MainSceneTest : public testsupport::MainSceneFixture<testsupport::WorldTest> {
protected:
    void SetUp() override {
        EnterTheMainScene();
        headless.StepFrames(5);
        FindManagers();
        ASSERT_TRUE(camera && building && ui && income && humans);
    }

    // A new hobo waiting at x on the street, filed in the entrance queue, as a creator makes one.
    // The street left of the scene's own queue is his alone.
    ThisHuman& QueuedHobo(float x = -20, People::Gender gender = People::Gender::male) {
        platform::GameObject* object = nullptr;
        {
            platform::World::CreationBatch batch(world());
            object = &world().Instantiate(People::GetHumanPrefab(gender),
                                          &Static_Managers::ManagerQueue()->allHumans->transform());
            object->transform().SetPosition({x, 0, -2.2f});
            object->GetComponent<platform::NavMeshAgent>()->SetEnabled(false);
        }
        ThisHuman& human = *object->GetComponent<ThisHuman>();
        human.gender = gender;
        object->GetComponent<ThisHumanBody>()->InitRandomBody();
        human.agent->SetEnabled(true);
        Whereabouts::ToQueue(human, nullptr, humans);
        headless.StepFrames(2);
        return human;
    }
    // Frames the view on the object, so that it and its surroundings are on the screen.
    void Look(const platform::GameObject& o) {
        camera->ChangeToMainCM();
        const platform::Vector3 at = o.transform().GetPosition();
        camera->cameraMainCM->transform().SetPosition({at.x, at.y, camera->cameraMainCM->transform().GetPosition().z});
        headless.StepFrames(3);
    }

    // The view with the object on its right, clear of the hobo card.
    void LookBesideCard(const platform::GameObject& o) {
        camera->ChangeToMainCM();
        const platform::Vector3 at = o.transform().GetPosition();
        camera->cameraMainCM->transform().SetPosition(
            {at.x - 3, at.y, camera->cameraMainCM->transform().GetPosition().z});
        headless.StepFrames(30);
    }

    void Press(platform::Vector2 at) {
        world().input.Press(0, at);
        headless.Step();
    }
    // Moves the finger there in steps, a frame each.
    void DragTo(platform::Vector2 from, platform::Vector2 to, int steps = 10) {
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            world().input.MoveTo(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            headless.Step();
        }
    }
    void Release() {
        world().input.Release(0);
        headless.StepFrames(2);
    }
    void Tap(platform::Vector2 at) {
        Press(at);
        Release();
    }
    // A drag from the hobo to the target, the finger following the target on the screen as the
    // view moves, held there a moment and released.
    void DragHoboTo(ThisHuman& human, const platform::GameObject& target, int steps = 20) {
        const platform::Vector2 from = ScreenOf(human.gameObject(), 0.7f);
        Press(from);
        for (int i = 1; i <= steps + 10; ++i) {
            const float t = std::min(1.0f, static_cast<float>(i) / static_cast<float>(steps));
            const platform::Vector2 to = ScreenOf(target);
            world().input.MoveTo(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            headless.Step();
        }
        Release();
    }

    // Steps frames until done holds, at most the seconds of game time; false when it never did.
    bool Until(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            if (done()) return true;
            headless.Step();
        }
        return done();
    }
    std::string State(const ThisHuman& human) { return human.animator->GetCurrentStateName(); }
};

}  // namespace behaviourtest
