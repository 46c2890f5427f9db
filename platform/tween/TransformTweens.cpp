/*
 * Builds tweens that drive a transform's position, rotation and scale. Each builder pairs a getter
 * with a setter, hands both to Tweens and passes the result through Targeted, which ties it to the
 * game object so that Kill can find it. The getters and setters hold the transform by reference,
 * so it must still exist whenever the tween runs.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

namespace platform {

namespace {

// The target is the game object, not the transform, because Kill searches by game object.
Tween Targeted(Tween tween, Transform& transform) {
    tween.SetTarget(transform.gameObject());
    return tween;
}

// Getters and setters of the transform's parts.
auto WorldPosition(Transform& t) {
    // The capture refers to the transform itself, not to the parameter, so the pair stays usable
    // after this call returns.
    return std::pair{std::function<Vector3()>([&t] { return t.GetPosition(); }),
                     std::function<void(Vector3)>([&t](Vector3 v) { t.SetPosition(v); })};
}
auto LocalPosition(Transform& t) {
    return std::pair{std::function<Vector3()>([&t] { return t.localPosition; }),
                     std::function<void(Vector3)>([&t](Vector3 v) { t.localPosition = v; })};
}

}  // namespace

// The end is in world space and each step writes all three axes, so other changes to the position
// during the move are overwritten.
Tween TransformTweens::Move(Transform& transform, Vector3 end, float duration) {
    auto [get, set] = WorldPosition(transform);
    return Targeted(Tweens::To<Vector3>(get, set, end, duration), transform);
}

Tween TransformTweens::MoveY(Transform& transform, float y, float duration) {
    return Targeted(Tweens::To<float>([&transform] { return transform.GetPosition().y; },
                                      [&transform](float v) {
                                          // The position is read afresh at each step, so x and z
                                          // keep whatever else moves them meanwhile; only y
                                          // belongs to this tween.
                                          Vector3 p = transform.GetPosition();
                                          p.y = v;
                                          transform.SetPosition(p);
                                      },
                                      y, duration),
                    transform);
}

// The end is relative to the parent, so a parent that moves carries the whole motion with it.
Tween TransformTweens::LocalMove(Transform& transform, Vector3 end, float duration) {
    auto [get, set] = LocalPosition(transform);
    return Targeted(Tweens::To<Vector3>(get, set, end, duration), transform);
}

// Writes the y field alone, so it can run beside something that drives local x or z.
Tween TransformTweens::LocalMoveY(Transform& transform, float y, float duration) {
    return Targeted(Tweens::To<float>([&transform] { return transform.localPosition.y; },
                                      [&transform](float v) { transform.localPosition.y = v; }, y, duration),
                    transform);
}

Tween TransformTweens::Scale(Transform& transform, Vector3 end, float duration) {
    return Targeted(Tweens::To<Vector3>([&transform] { return transform.localScale; },
                                        [&transform](Vector3 v) { transform.localScale = v; }, end, duration),
                    transform);
}

// Sets z as well: 1.5 becomes {1.5, 1.5, 1.5}.
Tween TransformTweens::Scale(Transform& transform, float uniform, float duration) {
    return Scale(transform, Vector3{uniform, uniform, uniform}, duration);
}

// The angle is tweened as a plain number, and nothing here picks the shorter way round: a reading
// of 350 and an end of 10 are 340 apart.
Tween TransformTweens::Rotate(Transform& transform, float degrees, float duration) {
    return Targeted(Tweens::To<float>([&transform] { return transform.GetRotation(); },
                                      [&transform](float v) { transform.SetRotation(v); }, degrees, duration),
                    transform);
}

Tween TransformTweens::LocalRotate(Transform& transform, float degrees, float duration) {
    return Targeted(Tweens::To<float>([&transform] { return transform.localRotation; },
                                      [&transform](float v) { transform.localRotation = v; }, degrees, duration),
                    transform);
}

// The hops are added on y above the straight line. With 2 jumps and power 3, a quarter of the
// eased progress is the top of the first hop, 3 units up.
Tween TransformTweens::Jump(Transform& transform, Vector3 end, float power, int jumps, float duration) {
    auto [get, set] = WorldPosition(transform);
    return Targeted(Tweens::Jump(get, set, end, power, jumps, duration), transform);
}

// Here the hops rise along the local y, so they tilt with a rotated parent.
Tween TransformTweens::LocalJump(Transform& transform, Vector3 end, float power, int jumps, float duration) {
    auto [get, set] = LocalPosition(transform);
    return Targeted(Tweens::Jump(get, set, end, power, jumps, duration), transform);
}

// The first segment begins at the start value, not at a listed point, so one curve takes three
// points: the waypoint, then its two controls.
Tween TransformTweens::Path(Transform& transform, std::vector<Vector3> points, float duration, int resolution) {
    auto [get, set] = WorldPosition(transform);
    return Targeted(Tweens::Path(get, set, std::move(points), duration, resolution), transform);
}

// Shakes the local position, so the parent can move meanwhile. Strength 0 on z leaves the depth at
// its start value.
Tween TransformTweens::ShakePosition(Transform& transform, float duration, float strength, int vibrato,
                                     float randomness, bool fadeOut) {
    auto [get, set] = LocalPosition(transform);
    return Targeted(Tweens::Shake(get, set, duration, {strength, strength, 0}, vibrato, randomness, fadeOut),
                    transform);
}

// ShakeTween scales z by the cosine of its drawn direction, so the swing varies up to the given
// degrees: with 10 degrees and a direction of 60, it is 5 before fading.
Tween TransformTweens::ShakeRotation(Transform& transform, float duration, float degrees, int vibrato, float randomness,
                                     bool fadeOut) {
    // The angle rides in z of the shaken vector.
    return Targeted(Tweens::Shake(
                        [&transform] {
                            return Vector3{0, 0, transform.localRotation};
                        },
                        [&transform](Vector3 v) { transform.localRotation = v.z; }, duration, {0, 0, degrees}, vibrato,
                        randomness, fadeOut),
                    transform);
}

// The strength is added to the scale, not multiplied: 0.2 on a scale of 1 stays within 0.8 to 1.2.
// The x and y offsets differ, one following the cosine and the other the sine, so the shape is
// squashed as well as resized.
Tween TransformTweens::ShakeScale(Transform& transform, float duration, float strength, int vibrato, float randomness,
                                  bool fadeOut) {
    return Targeted(Tweens::Shake([&transform] { return transform.localScale; },
                                  [&transform](Vector3 v) { transform.localScale = v; }, duration,
                                  {strength, strength, 0}, vibrato, randomness, fadeOut),
                    transform);
}

// Matches on the target that Targeted sets, so the search is by game object and not by which
// builder made the tween.
int TransformTweens::Kill(Transform& transform, bool complete) {
    return Tweens::Kill(transform.gameObject(), complete);
}

}  // namespace platform
