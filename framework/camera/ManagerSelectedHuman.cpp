/*
 * Projects a world object's box collider through the main camera and lays a canvas element over
 * the resulting screen rectangle. Position and size come from one projection at the moment of the
 * call, so the frame follows a moving object or camera only if the call is repeated.
 */
#include "framework/camera/ManagerSelectedHuman.h"

#include <cmath>

#include "framework/hud/ManagerUI.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

void ManagerSelectedHuman::OnFirstFrame() { managerUI = gameObject().GetComponent<ManagerUI>(); }

void ManagerSelectedHuman::UpdateSelectPosition(platform::GameObject& target) {
    auto* collider = target.GetComponent<platform::BoxCollider>();
    platform::Camera* camera = platform::Camera::Main();
    if (!collider || !camera || !select) return;
    const platform::Bounds b = collider->GetBounds();
    const float z = target.transform().GetPosition().z;
    platform::Vector3 min = b.Min(), max = b.Max();
    // Both corners move to the object's own z, so the box's depth does not count: in a perspective
    // view its nearer face would project larger.
    min.z = max.z = z;
    const platform::Vector3 centre = (min + max) / 2;
    const platform::Vector2 screenCentre = camera->WorldToScreenPoint(centre).XY();
    const platform::Vector2 screenMin = camera->WorldToScreenPoint(min).XY();
    const platform::Vector2 screenMax = camera->WorldToScreenPoint(max).XY();

    auto* frame = select->GetComponent<platform::ui::RectTransform>();
    auto* canvas = select->GetComponentInParent<platform::ui::Canvas>();
    if (!frame || !canvas) return;
    platform::Vector3 world;
    if (canvas->ScreenToWorld(screenCentre, 0, world)) frame->transform().SetPosition(world);
    // Screen pixels to canvas units.
    const float scale = canvas->GetScaleFactor();
    // At a scale factor of 1.5, corners 300 pixels apart give 200 units.
    frame->SetSizeDelta({std::abs(screenMax.x - screenMin.x) / scale, std::abs(screenMax.y - screenMin.y) / scale});
}
