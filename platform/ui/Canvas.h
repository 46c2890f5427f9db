#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"
#include "platform/math/Vector.h"
#include "platform/render/OwnedTexture.h"
#include "platform/render/Renderer.h"

namespace platform {
class Camera;
class GameObject;
class Transform;
}  // namespace platform

namespace platform::ui {

struct DrawContext;

// The root of a UI tree: it sizes its rectangle to the screen, lays out and draws
// everything below it as a draw layer of the render pipeline. An overlay canvas
// scales from a reference resolution as a canvas scaler does: the scale factor is
// 2^lerp(log2(screen w / ref w), log2(screen h / ref h), matchWidthOrHeight), and the
// canvas's world units are screen pixels (x right, y up, origin bottom left).
// A world-space canvas keeps the rectangle the scene gives it and is seen through
// a camera. A canvas below another canvas is part of that one.
class Canvas final : public Component, public DrawLayer {
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    // Overlay canvases draw after world-space ones whatever their sorting orders.
    static constexpr int OverlayOrderBase = 1 << 20;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;   // 0 follows the width, 1 the height
    float constantScaleFactor = 1;  // ConstantPixelSize
    Ref<Camera> worldCamera;        // world space; the main camera when unset

    // The outermost canvas on or above the object, or null.
    static Canvas* RootFor(const GameObject& object);
    bool IsRoot() const;

    // Screen pixels per canvas unit of an overlay canvas; 1 for world space.
    float GetScaleFactor() const;
    // False where the canvas cannot be seen (world space without a camera).
    bool WorldToScreen(Vector3 world, Vector2& screen) const;
    // The world point under a screen point at the given depth.
    bool ScreenToWorld(Vector2 screen, float depth, Vector3& world) const;

    // Sizes and scales an overlay root canvas to the screen.
    void FitToScreen();
    // Fits to the screen, then lays out everything below.
    void UpdateLayout();

    int DrawOrder() const override;
    void Draw(Renderer& renderer) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    const Camera* ViewCamera() const;
    void DrawNode(Transform& node, DrawContext& context);

    Subscription layer;
    OwnedTexture white;
};

}  // namespace platform::ui
