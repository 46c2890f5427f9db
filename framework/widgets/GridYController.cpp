/*
 * Places each child with a RectTransform at minus the height summed so far, then writes the final
 * sum as the height of m_myRect.
 */
#include "framework/widgets/GridYController.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

using platform::ui::RectTransform;

void GridYController::OnLateFrame() {
    float stacked = 0;
    for (platform::Transform* child : m_parnet->transform().Children()) {
        auto* rect = child->gameObject().GetComponent<RectTransform>();
        if (!rect) continue;
        // Heights 40 and 60 with a gap of 10 give y 0 and -50, and a total of 120.
        rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, -stacked});
        stacked += rect->GetSizeDelta().y + m_space;
    }
    m_myRect->SetSizeDelta({m_myRect->GetSizeDelta().x, stacked});
}
