#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/physics/Ray.h"
#include "platform/render/OwnedTexture.h"

namespace platform {

class World;

// An orthographic side view: it looks from its position toward +z, x right and
// y up. Screen points are pixels, origin top left, y down; the screen is the
// window, or the camera's own target when it renders into one.
//
// The main camera of a world is the first enabled camera tagged "MainCamera"
// that draws to the screen, or else the first one that draws to the screen.
class Camera final : public Component {
public:
    // Half the visible world height.
    float orthographicSize = 5;
    // Degrees. When above 0, the visible height follows the distance to the world
    // plane z = 0 as a perspective camera's would there, so moving the camera
    // along z zooms; the projection itself stays orthographic (no parallax).
    float fieldOfView = 0;
    Color backgroundColor{0, 0, 0, 1};

    static Camera* Main();
    static Camera* Main(World& world);

    // Renders into a texture of this many pixels instead of the screen; 0 × 0 is the screen.
    void SetTargetSize(int width, int height);
    bool HasTarget() const { return targetWidth > 0; }
    // The target texture on this renderer (made on first use), NoTexture without a target.
    TextureId TargetTexture(Renderer& renderer);

    // The half height in use now (see fieldOfView).
    float ViewHalfHeight() const;
    Vector2 PixelSize() const;
    float Aspect() const;
    float PixelsPerUnit() const;
    // The visible world rectangle (bottom left corner, y up).
    Rect WorldView() const;

    // The screen point's z is a distance in front of the camera; the world point's z is its depth.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // From the camera's depth through the screen point, along +z.
    Ray ScreenPointToRay(Vector2 screen) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    int targetWidth = 0, targetHeight = 0;
    OwnedTexture target;
};

} // namespace platform
