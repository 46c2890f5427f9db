/*
 * Each late frame lets the live virtual camera track, then copies its position and size to this
 * object, easing between the two when the live camera changes. With no live virtual camera the
 * view stays where it is.
 */
#include "platform/render/CameraBrain.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/VirtualCamera.h"

namespace platform {

void CameraBrain::OnLateFrame() {
    World& world = gameObject().GetWorld();
    VirtualCamera* best = world.GetService<VirtualCamera::Registry>().Live();
    if (!best) return;
    Camera* camera = gameObject().GetComponent<Camera>();
    // Tracking comes first because the position is read just below.
    best->Track(camera ? camera->ViewHalfHeight() : 0, camera ? camera->Aspect() : 1, world.time.unscaledDeltaTime);

    Vector3 position = best->transform().GetPosition();
    float size = camera ? camera->orthographicSize : 0;
    if (best->orthographicSize > 0) size = best->orthographicSize;

    if (best != live.Get()) {
        // The first live camera is a cut: there is no view to blend from yet.
        blending = live.Get() != nullptr && blendTime > 0;
        blendElapsed = 0;
        // Starting from the current view means a switch in the middle of a blend continues without
        // a jump.
        fromPosition = transform().GetPosition();
        fromSize = camera ? camera->orthographicSize : 0;
        live = best;
    }
    if (blending) {
        blendElapsed += world.time.unscaledDeltaTime;
        float t = Mathf::Clamp01(blendElapsed / blendTime);
        // Smoothstep: a quarter of the way through the time, the view has moved about 0.16 of the
        // way.
        float eased = t * t * (3 - 2 * t);
        position = Vector3::Lerp(fromPosition, position, eased);
        size = Mathf::LerpUnclamped(fromSize, size, eased);
        blending = t < 1;
    }
    transform().SetPosition(position);
    if (camera) camera->orthographicSize = size;
}

} // namespace platform
