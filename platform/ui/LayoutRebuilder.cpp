/*
 * Collects the active elements and controllers of a subtree in one walk, then runs over both lists
 * once for each axis. All sizes of an axis are calculated before its first rectangle is set, and
 * the vertical calculation starts when the widths are final.
 */
#include "platform/ui/LayoutRebuilder.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

namespace {

struct Pass {
    std::vector<ILayoutElement*> elements;        // objects in tree order
    std::vector<ILayoutController*> controllers;  // the same, self controllers first per object

    void Collect(Transform& node) {
        GameObject& object = node.gameObject();
        if (!object.IsActiveSelf()) return;
        if (auto* rt = object.GetComponent<RectTransform>()) {
            rt->Refresh();
            const UiParts& parts = rt->Parts();
            for (const auto& [c, e] : parts.elements)
                if (c->IsActiveAndEnabled()) elements.push_back(e);
            for (const auto& [c, controller] : parts.controllers)
                if (c->IsActiveAndEnabled()) controllers.push_back(controller);
        }
        for (Transform* child : node.Children()) Collect(*child);
    }
};

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    Pass pass;
    pass.Collect(root.transform());
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        // The list holds parents first, so reading it backwards lets children report before the
        // group above sums them up. Controllers run forwards: a parent sizes a child before that
        // child divides its own rectangle.
        for (auto it = pass.elements.rbegin(); it != pass.elements.rend(); ++it) (*it)->CalculateLayoutInput(axis);
        for (ILayoutController* c : pass.controllers) c->SetLayout(axis);
    }
}

}  // namespace platform::ui
