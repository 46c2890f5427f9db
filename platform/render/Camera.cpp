/*
 * Converts between screen pixels and world units and registers the camera with the render pipeline
 * while enabled. The conversions rest on two values: the pixel size of the window or target, and
 * the half height in view. Scale, aspect and visible rectangle all follow from these, so a change
 * of target size or zoom takes effect on the next call.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/Screen.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/render/RenderPipeline.h"

namespace platform {

namespace {
// Keeps the view finite when a zooming camera sits on the world plane.
constexpr float MinimumDistance = 1e-3f;
}

Camera* Camera::Main() {
    World* world = World::TryGet();
    return world ? Main(*world) : nullptr;
}

Camera* Camera::Main(World& world) { return world.GetService<RenderPipeline>().MainCamera(); }

void Camera::SetTargetSize(int width, int height) {
    // Both sizes must be zero or both positive; a single zero is refused.
    if (width < 0 || height < 0 || (width == 0) != (height == 0))
        throw std::runtime_error("Camera target size " + std::to_string(width) + "x" + std::to_string(height) +
                                 " is not a size");
    if (width == targetWidth && height == targetHeight) return;
    targetWidth = width;
    targetHeight = height;
    // Dropping the old texture makes the next TargetTexture call create one at the new size.
    target.Release();
}

TextureId Camera::TargetTexture(Renderer& renderer) {
    if (!HasTarget()) return NoTexture;
    return target.Get(renderer, [this](Renderer& r) { return r.CreateRenderTarget(targetWidth, targetHeight); });
}

float Camera::ViewHalfHeight() const {
    if (fieldOfView <= 0) return orthographicSize;
    float distance = std::max(std::abs(transform().GetPosition().z), MinimumDistance);
    // Dividing by 360 halves the angle while converting to radians: 90 degrees at distance 10
    // gives a half height of 10.
    return distance * std::tan(fieldOfView * Mathf::PI / 360.0f);
}

Vector2 Camera::PixelSize() const {
    if (HasTarget()) return {static_cast<float>(targetWidth), static_cast<float>(targetHeight)};
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

float Camera::Aspect() const {
    Vector2 size = PixelSize();
    // A zero height, which would divide by zero, counts as square.
    return size.y > 0 ? size.x / size.y : 1.0f;
}

float Camera::PixelsPerUnit() const { return PixelSize().y / (2 * ViewHalfHeight()); }

Rect Camera::WorldView() const {
    float halfHeight = ViewHalfHeight();
    float halfWidth = halfHeight * Aspect();
    Vector3 p = transform().GetPosition();
    return {p.x - halfWidth, p.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

// Y flips, since screen y runs down: on an 800 by 600 screen with half height 5 there are 60
// pixels a unit, so pixel (400, 0) lies 5 units above the camera's position.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector2 size = PixelSize();
    float ppu = PixelsPerUnit();
    Vector3 p = transform().GetPosition();
    return {p.x + (screen.x - size.x / 2) / ppu, p.y - (screen.y - size.y / 2) / ppu, p.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector2 size = PixelSize();
    float ppu = PixelsPerUnit();
    Vector3 p = transform().GetPosition();
    return {size.x / 2 + (world.x - p.x) * ppu, size.y / 2 - (world.y - p.y) * ppu, world.z - p.z};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const { return {ScreenToWorldPoint({screen.x, screen.y, 0}), {0, 0, 1}}; }

void Camera::OnEnable() { gameObject().GetWorld().GetService<RenderPipeline>().Add(*this); }

void Camera::OnDisable() {
    // The pipeline is looked up with a null check here, so disabling works without one.
    if (auto* pipeline = gameObject().GetWorld().FindService<RenderPipeline>()) pipeline->Remove(*this);
}

} // namespace platform
