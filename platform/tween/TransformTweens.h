#pragma once

#include <vector>

#include "platform/math/Vector.h"
#include "platform/tween/Tween.h"

namespace platform {

class Transform;

// Tweens of a transform, targeted at its game object: Kill(transform) or
// Tweens::Kill(gameObject) stops them, and they stop silently when the object is
// gone. Rotations are degrees about the view axis; shakes, jumps and paths work in
// the view plane (x, y) and leave depth alone.
class TransformTweens {
public:
    static Tween Move(Transform& transform, Vector3 end, float duration);
    static Tween MoveY(Transform& transform, float y, float duration);
    static Tween LocalMove(Transform& transform, Vector3 end, float duration);
    static Tween LocalMoveY(Transform& transform, float y, float duration);
    static Tween Scale(Transform& transform, Vector3 end, float duration);
    static Tween Scale(Transform& transform, float uniform, float duration);
    static Tween Rotate(Transform& transform, float degrees, float duration);
    static Tween LocalRotate(Transform& transform, float degrees, float duration);

    // World position; each of `jumps` hops rises `power` above the straight line.
    static Tween Jump(Transform& transform, Vector3 end, float power, int jumps, float duration);
    static Tween LocalJump(Transform& transform, Vector3 end, float power, int jumps, float duration);
    // World position along cubic Bézier segments (see Tweens::Path).
    static Tween Path(Transform& transform, std::vector<Vector3> points, float duration, int resolution = 10);

    // Shakes of the local position, rotation and scale; each ends where it began.
    static Tween ShakePosition(Transform& transform, float duration, float strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform& transform, float duration, float degrees, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(Transform& transform, float duration, float strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);

    // Kills the tweens of the transform's game object; returns how many.
    static int Kill(Transform& transform, bool complete = false);
};

}  // namespace platform
