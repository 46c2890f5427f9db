/*
 * Flies icons over the overlay canvas to the top bar and pulses the bar's counters. A flight
 * starts from a canvas point, so the two world-point helpers convert first, look up the target
 * icon and hand both to FlyIcon. The pulses are kept in one sequence per counter, and a new pulse
 * replaces the old one.
 */
#include "framework/hud/ManagerUI.h"

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

using platform::GameObject;

platform::Vector3 ManagerUI::CanvasPointOf(platform::Vector3 world) const {
    const platform::Camera* camera = platform::Camera::Main();
    // Without a main camera the point goes back unconverted.
    if (!camera) return world;
    // Screen pixels run down from the top; the overlay canvas runs up from the bottom.
    const platform::Vector3 screen = camera->WorldToScreenPoint(world);
    // On a screen 1080 pixels high, a point 80 pixels below the top lands at canvas height 1000.
    return {screen.x, static_cast<float>(platform::Screen::Height()) - screen.y, 0};
}

platform::GameObject* ManagerUI::TopBarIcon(const std::string& resource) const {
    return topBarIcons ? topBarIcons(resource) : nullptr;
}

void ManagerUI::FlyIcon(const std::string& iconTemplate, platform::Vector3 from, GameObject* target, float moveTime,
                        std::function<void()> onArrival) {
    // With no canvas or no target there is no flight, and onArrival is not called either.
    if (!canvas || !target) return;
    GameObject& icon = gameObject().GetWorld().Instantiate(iconTemplate, &canvas->transform());
    icon.transform().SetPosition(from);
    platform::Ref<GameObject> flying = &icon;
    // The target's position is read once, at the start; an icon does not follow a target that
    // moves during the flight.
    platform::TransformTweens::Move(icon.transform(), target->transform().GetPosition(), moveTime)
        .SetEase(COLLECT_EASE)
        .OnComplete([flying, arrived = std::move(onArrival)] {
            // The icon may be destroyed before the tween completes, so the callback holds a Ref
            // and checks it instead of keeping a plain reference.
            if (!flying) return;
            flying->GetWorld().Destroy(flying.Get());
            if (arrived) arrived();
        });
}

void ManagerUI::FlyCansFromGlobal(platform::Vector3 point, float moveTime) {
    FlyIcon("MaterialUI/Cans", CanvasPointOf(point), TopBarIcon("can"), moveTime);
}

void ManagerUI::CollectItemsUIFromGlobal(platform::Vector3 point, float moveTime) {
    FlyIcon("MaterialUI/Items", CanvasPointOf(point), TopBarIcon("items"), moveTime);
}

platform::Sequence ManagerUI::Pulse(const char* counter) {
    platform::Transform* panel = mainTopPanel ? mainTopPanel->transform().Find(counter) : nullptr;
    platform::Sequence pulse = platform::Tweens::NewSequence();
    // A missing panel gives an empty sequence, so callers can store the result without a test.
    if (!panel) return pulse;
    pulse.Append(platform::TransformTweens::Scale(*panel, 1.25f, 0.375f).SetEase(platform::Ease::InOutCubic))
        .Append(platform::TransformTweens::Scale(*panel, 1.0f, 0.375f).SetEase(platform::Ease::InOutCubic));
    return pulse;
}

void ManagerUI::AnimationShelterIsFullStart(bool playOnce) {
    // The old pulse is killed as completed before the new one is made; otherwise the new one would
    // start from a half-grown panel and two tweens would scale it at once.
    sequenceHumans.Kill(true);
    sequenceHumans = Pulse("Hobo Panel");
    if (!playOnce) sequenceHumans.SetLoops(-1);
}

void ManagerUI::SheletrIsFullAnimationStop() {
    // The callback gets its own handle, so it ends this very pulse even if sequenceHumans is given
    // another one meanwhile.
    platform::Sequence running = sequenceHumans;
    sequenceHumans.OnStepComplete([running]() mutable { running.Kill(); });
}

void ManagerUI::AnimationScrapCapIsFullStart() {
    sequenceScrap.Kill(true);
    sequenceScrap = Pulse("Scrap Panel");
}
