/*
 * Holds what the tutorial's actions share: reading a step's options, completing once, and keeping
 * the mask and arrow on a moving world box. FollowBox repeats a projection through GetObjectRect
 * until StopFollowing. The options and the following both go through tutorialManager, so a derived
 * Setup must assign it first.
 */
#include "progression/tutorial/TutorialAction.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "progression/ManagerTutorial.h"
#include "progression/tutorial/TutorialArrow.h"

void TutorialAction::HandleConfig(const nlohmann::json& config) {
    if (!config.is_object()) throw std::invalid_argument("a tutorial step's config is no JSON object: " + config.dump());
    bool blend = false;
    for (const auto& [key, value] : config.items()) {
        if (key == "flip_arrow" && value.is_boolean() && value.get<bool>()) tutorialManager->FlipArrow();
        if (key == "gui_blend") blend = value.is_boolean() ? value.get<bool>() : false;
    }
    tutorialManager->ShowGuiBlend(blend);
}

void TutorialAction::Complete() {
    if (completed) return;
    // Set before the event is raised, so a listener that leads back here cannot raise it twice.
    completed = true;
    OnCompleted.Invoke();
}

void TutorialAction::FollowBox(platform::BoxCollider& box) {
    followed = &box;
    follow.Start(FOLLOW_SECONDS, [this] {
        if (!followed) return;
        const platform::Rect rect = GetObjectRect(*followed);
        tutorialManager->FitMask(rect);
        if (TutorialArrow* arrow = tutorialManager->arrow.Get()) arrow->UpdatePosition(rect);
    });
}

void TutorialAction::StopFollowing() {
    follow.Stop();
    followed = nullptr;
}

namespace {

platform::Rect Grown(const platform::Rect& r) {
    // An x of 100 with a width of 50 becomes 95 with a width of 60, 5 more on either side.
    return {r.x - 0.1f * r.width, r.y - 0.1f * r.height, 1.2f * r.width, 1.2f * r.height};
}

}  // namespace

platform::Rect TutorialAction::GetUIRect(const platform::ui::RectTransform& target) { return Grown(target.GetScreenRect()); }

platform::Rect TutorialAction::GetObjectRect(const platform::BoxCollider& collider) {
    const platform::Camera* camera = platform::Camera::Main();
    if (!camera) return {};
    const platform::Bounds bounds = collider.GetBounds();
    // The projected corners can come out swapped, as screen y runs down while world y runs up, so
    // the smaller and larger values are sorted out per axis.
    const platform::Vector3 a = camera->WorldToScreenPoint(bounds.Min());
    const platform::Vector3 b = camera->WorldToScreenPoint(bounds.Max());
    return Grown(platform::Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}));
}
