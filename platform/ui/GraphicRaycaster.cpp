/*
 * Gathers the graphics hit by a screen point in a walk over the object tree, each object's own
 * graphics before its children's. Raycast prepares the root canvas and starts the walk; Collect
 * recurses with one depth counter shared by the whole walk and leaves out subtrees that are
 * inactive, masked away or in a group that lets raycasts through. Enabling adds the raycaster to
 * the world's EventSystem, disabling removes it.
 */
#include "platform/ui/GraphicRaycaster.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

Canvas* GraphicRaycaster::GetCanvas() const { return gameObject().GetComponent<Canvas>(); }

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    Canvas* canvas = GetCanvas();
    Canvas* view = Canvas::RootFor(gameObject());
    if (!canvas || !view || !canvas->IsActiveAndEnabled()) return;
    view->FitToScreen();
    // The caller's vector may already hold hits; just those added from here on are reversed, and
    // the earlier ones keep their places.
    const std::size_t first = results.size();
    int depth = 0;
    Collect(transform(), *view, screenPoint, results, depth);
    std::reverse(results.begin() + static_cast<std::ptrdiff_t>(first), results.end());
}

void GraphicRaycaster::Collect(Transform& node, const Canvas& view, Vector2 screenPoint,
                               std::vector<RaycastResult>& results, int& depth) {
    GameObject& object = node.gameObject();
    if (!object.IsActiveSelf()) return;
    if (const RectTransform* rt = object.GetComponent<RectTransform>()) {
        const UiParts& parts = rt->Parts();
        if (parts.group && parts.group->IsActiveAndEnabled() && !parts.group->blocksRaycasts) return;
        if (parts.mask && parts.mask->IsActiveAndEnabled() && !rt->ContainsScreenPoint(screenPoint)) return;
        for (Graphic* graphic : parts.graphics) {
            if (!graphic->IsActiveAndEnabled()) continue;
            // Counted before the target and hit tests, so depth follows the order among all
            // enabled graphics reached: if the second of three is no target, the others still get
            // 1 and 3.
            ++depth;
            if (!graphic->raycastTarget || !graphic->Raycast(view, screenPoint)) continue;
            RaycastResult hit;
            hit.gameObject = &object;
            hit.module = this;
            hit.depth = depth;
            hit.sortingOrder = view.sortingOrder;
            hit.screenPosition = screenPoint;
            view.ScreenToWorld(screenPoint, graphic->transform().GetPosition().z, hit.worldPosition);
            results.push_back(std::move(hit));
        }
    }
    for (Transform* child : node.Children()) Collect(*child, view, screenPoint, results, depth);
}

void GraphicRaycaster::OnEnable() { gameObject().GetWorld().GetService<EventSystem>().Add(*this); }

void GraphicRaycaster::OnDisable() {
    // With no event system found there is nothing to leave, hence the null check.
    if (auto* events = gameObject().GetWorld().FindService<EventSystem>()) events->Remove(*this);
}

}  // namespace platform::ui
