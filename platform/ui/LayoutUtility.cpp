/*
 * Reduces what an object's enabled layout elements report to one size per question. The size
 * queries share Property and differ in the value they read from each element; the preferred size
 * is also held against the minimum.
 */
#include "platform/ui/LayoutUtility.h"

#include <limits>

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutInterfaces.h"

namespace platform::ui {

namespace {

template <class Read>
float Property(const RectTransform& rect, Read read) {
    // Values of 30 and 50 at priority 0 give 50; a 20 at priority 1 then replaces them. If no
    // element has an opinion, the result is 0.
    float value = 0;
    int priority = std::numeric_limits<int>::min();
    for (const auto& [c, element] : rect.Parts().elements) {
        if (!c->IsActiveAndEnabled()) continue;
        const float v = read(*element);
        // Skipped before its priority counts, so a high element without an opinion does not hide
        // the lower ones.
        if (v < 0) continue;
        const int p = element->GetLayoutPriority();
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority && v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, Axis axis) {
    return Property(rect, [axis](const ILayoutElement& e) { return e.GetMinSize(axis); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, Axis axis) {
    const float preferred = Property(rect, [axis](const ILayoutElement& e) { return e.GetPreferredSize(axis); });
    const float min = GetMinSize(rect, axis);
    // The two can come from different elements: a preferred 50 with a minimum of 80 gives 80.
    return preferred > min ? preferred : min;
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, Axis axis) {
    return Property(rect, [axis](const ILayoutElement& e) { return e.GetFlexibleSize(axis); });
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    for (const LayoutElement* e : rect.Parts().layoutElements)
        if (e->IsActiveAndEnabled() && e->ignoreLayout) return true;
    return false;
}

}  // namespace platform::ui
