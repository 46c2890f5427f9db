#pragma once

#include <utility>
#include <vector>

namespace platform {
class Component;
class GameObject;
}  // namespace platform

namespace platform::ui {

class CanvasGroup;
class Graphic;
class ILayoutController;
class ILayoutElement;
class LayoutElement;
class RectMask2D;

// The UI components of one object sorted by role, so that drawing, raycasts and
// layout, which visit every object every frame, need not search its components.
// Made again whenever the object's component list changes; whether each part is
// enabled is asked at use.
struct UiParts {
    std::vector<int> seen;  // instance ids of the components it was made from (addresses get reused)
    std::vector<Graphic*> graphics;
    std::vector<std::pair<const Component*, ILayoutElement*>> elements;
    std::vector<std::pair<const Component*, ILayoutController*>> controllers;  // self controllers first
    std::vector<const LayoutElement*> layoutElements;
    CanvasGroup* group = nullptr;
    RectMask2D* mask = nullptr;

    // Brings the parts up to date with the object's components.
    void Update(const GameObject& object);
};

}  // namespace platform::ui
