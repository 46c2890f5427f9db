#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Ref.h"
#include "platform/events/Hook.h"
#include "platform/input/Input.h"
#include "platform/math/Rect.h"
#include "platform/physics/BoxCollider.h"
#include "progression/tutorial/TutorialLoop.h"

class ManagerTutorial;
namespace platform::ui {
class RectTransform;
}  // namespace platform::ui

// One thing a tutorial step waits for the player to do. The driver makes it, links its
// completion, sets it up on the step's target and then hands it every frame's first touch.
class TutorialAction {
public:
    TutorialAction() = default;
    TutorialAction(const TutorialAction&) = delete;
    TutorialAction& operator=(const TutorialAction&) = delete;
    virtual ~TutorialAction() = default;

    // Raised once, when the player has done what the action waits for.
    platform::Hook<> OnCompleted;

    // Prepares the action; false when its target is not there, so it could never complete
    // (the action has then set nothing up).
    virtual bool Setup(ManagerTutorial& tutorial, const std::string& target) = 0;
    // The step's options: "flip_arrow" flips the arrow, "gui_blend" shows the overlay (hidden
    // when the step does not ask for it). Fails when config is no JSON object.
    void HandleConfig(const nlohmann::json& config);
    virtual void HandleTouch(const platform::Touch&) {}
    // Undoes the set-up without completing.
    virtual void Skip() = 0;

    bool Completed() const { return completed; }

    // A screen element grown by a tenth of its size on every side (screen pixels, origin top left).
    static platform::Rect GetUIRect(const platform::ui::RectTransform& target);
    // The screen rectangle of a world box, grown the same way.
    static platform::Rect GetObjectRect(const platform::BoxCollider& collider);

protected:
    static constexpr float FOLLOW_SECONDS = 0.25f;

    void Complete();
    // Keeps the mask's hole and the arrow over a world box while the camera moves.
    void FollowBox(platform::BoxCollider& box);
    void StopFollowing();

    ManagerTutorial* tutorialManager = nullptr;

private:
    bool completed = false;
    platform::Ref<platform::BoxCollider> followed;
    TutorialLoop follow;
};
