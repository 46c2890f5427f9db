/*
 * Fits the outermost canvas of a tree to the screen, rebuilds its layout and then draws the tree
 * by walking its transforms depth first. Layout comes before drawing because the walk reads the
 * rectangles that the layout sets. One DrawContext is shared by the whole walk: each node narrows
 * its opacity and clip for what lies below and puts them back before returning. The projection
 * methods convert between world points and screen pixels for the graphics and their hit tests.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/ClipStack.h"
#include "platform/render/RenderPipeline.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

namespace {

TextureId MakeWhitePixel(Renderer& r) {
    Image pixel;
    pixel.width = pixel.height = 1;
    pixel.rgba = {255, 255, 255, 255};
    return r.CreateTexture(pixel);
}

Vector2 ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

}  // namespace

// The climb goes on past the first canvas, and each one found higher up replaces it, so the last
// one found is the outermost. Whether a canvas is enabled plays no part.
Canvas* Canvas::RootFor(const GameObject& object) {
    Canvas* found = nullptr;
    for (const Transform* t = &object.transform(); t; t = t->GetParent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

bool Canvas::IsRoot() const { return RootFor(gameObject()) == this; }

float Canvas::GetScaleFactor() const {
    if (renderMode == RenderMode::WorldSpace) return 1;
    if (scaleMode == ScaleMode::ConstantPixelSize) return constantScaleFactor;
    const Vector2 screen = ScreenSize();
    // The logarithms below need positive ratios, so an empty screen or reference falls back to a
    // scale of 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // With a 2160 x 1920 screen and a 1080 x 1920 reference the logs are 1 and 0: a match of 0
    // gives scale 2, a match of 0.5 gives 2^0.5, about 1.41.
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, Mathf::Clamp01(matchWidthOrHeight)));
}

const Camera* Canvas::ViewCamera() const {
    if (Camera* c = worldCamera.Get()) return c;
    return Camera::Main(gameObject().GetWorld());
}

bool Canvas::WorldToScreen(Vector3 world, Vector2& screen) const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) {
        // World y runs up and screen y runs down, so y is flipped: on a screen 1920 high, world y
        // 1900 becomes screen y 20.
        screen = {world.x, static_cast<float>(Screen::Height()) - world.y};
        return true;
    }
    const Camera* camera = ViewCamera();
    if (!camera) return false;
    screen = camera->WorldToScreenPoint(world).XY();
    return true;
}

bool Canvas::ScreenToWorld(Vector2 screen, float depth, Vector3& world) const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) {
        world = {screen.x, static_cast<float>(Screen::Height()) - screen.y, depth};
        return true;
    }
    const Camera* camera = ViewCamera();
    if (!camera) return false;
    // The depth is a world z, while the camera takes a distance from itself: a camera at z -10 and
    // a depth of 0 give 10.
    const float distance = depth - camera->transform().GetPosition().z;
    world = camera->ScreenToWorldPoint({screen.x, screen.y, distance});
    return true;
}

void Canvas::FitToScreen() {
    if (renderMode != RenderMode::ScreenSpaceOverlay || !IsRoot()) return;
    const Vector2 screen = ScreenSize();
    const float scale = GetScaleFactor();
    Transform& t = transform();
    const Vector3 centre{screen.x / 2, screen.y / 2, t.GetPosition().z};
    if (t.GetPosition() != centre) t.SetPosition(centre);
    const Vector3 parentScale = t.GetParent() ? t.GetParent()->GetLossyScale() : Vector3{1, 1, 1};
    // The parent's scale multiplies the local one, so it is divided out: a scale of 2 under a
    // parent at 0.5 needs a local 4. A parent scaled to zero leaves the local scale as it was.
    if (parentScale.x != 0 && parentScale.y != 0) t.localScale = {scale / parentScale.x, scale / parentScale.y, 1};
    if (t.GetRotation() != 0) t.SetRotation(0);
    RectTransform& rt = RectTransform::Of(gameObject());
    if (rt.GetPivot() != Vector2{0.5f, 0.5f}) rt.SetPivot({0.5f, 0.5f});
    // The size is in canvas units, so that size times scale covers the screen: 2160 pixels at
    // scale 2 are 1080 units.
    const Vector2 size = scale > 0 ? screen / scale : screen;
    if (rt.GetSizeDelta() != size) rt.SetSizeDelta(size);
}

void Canvas::UpdateLayout() {
    FitToScreen();
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(gameObject()));
}

int Canvas::DrawOrder() const {
    return renderMode == RenderMode::ScreenSpaceOverlay ? OverlayOrderBase + sortingOrder : sortingOrder;
}

void Canvas::Draw(Renderer& renderer) {
    UpdateLayout();
    if (renderMode == RenderMode::WorldSpace && !ViewCamera()) return;
    const Vector2 screen = renderer.ScreenSize();
    DrawContext context{renderer, *this, white.Get(renderer, MakeWhitePixel), {0, 0, screen.x, screen.y}, 1};
    DrawNode(transform(), context);
}

void Canvas::DrawNode(Transform& node, DrawContext& context) {
    GameObject& object = node.gameObject();
    if (!object.IsActiveSelf()) return;
    const float alpha = context.alpha;
    const Rect clip = context.clip;
    const RectTransform* rt = object.GetComponent<RectTransform>();
    const UiParts* parts = rt ? &rt->Parts() : nullptr;
    if (parts && parts->group && parts->group->IsActiveAndEnabled())
        context.alpha = parts->group->ignoreParentGroups ? parts->group->alpha : context.alpha * parts->group->alpha;
    const bool masked = parts && parts->mask && parts->mask->IsActiveAndEnabled();
    // Zero opacity skips the whole subtree, including any group below that ignores its parents.
    if (context.alpha > 0) {
        if (masked) {
            const Rect area = rt->GetScreenRect();
            // The renderer's clip and the context's clip are narrowed together. The pop below
            // depends on the mask alone, so it also runs when the remaining area is empty and
            // nothing was drawn.
            context.renderer.PushClip(area);
            context.clip = Intersect(context.clip, area);
        }
        if (context.clip.width > 0 && context.clip.height > 0) {
            // A node's own graphics come before its children, so children cover their parent and
            // later siblings cover earlier ones.
            if (parts)
                for (Graphic* graphic : parts->graphics)
                    if (graphic->IsActiveAndEnabled()) graphic->Draw(context);
            for (Transform* child : node.Children()) DrawNode(*child, context);
        }
        if (masked) context.renderer.PopClip();
    }
    context.alpha = alpha;
    context.clip = clip;
}

void Canvas::OnEnable() {
    // A nested canvas adds no layer, since the root's walk already draws it; a second layer would
    // draw it twice.
    if (IsRoot()) layer = gameObject().GetWorld().GetService<RenderPipeline>().AddLayer(*this);
}

void Canvas::OnDisable() { layer.Reset(); }

}  // namespace platform::ui
