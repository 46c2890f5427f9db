#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/PointerEventData.h"

namespace platform::ui {

class Canvas;

// Finds the graphics of its canvas under a screen point, for the event system and
// for callers that ask directly. Graphics hit where raycastTarget is set, their
// rectangle (or sprite alpha) holds the point, every mask above them holds it too,
// and no canvas group above them stops raycasts.
class GraphicRaycaster : public Component {
public:
    Canvas* GetCanvas() const;
    // Appends the hits, topmost (last drawn) first.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Collect(Transform& node, const Canvas& view, Vector2 screenPoint, std::vector<RaycastResult>& results,
                 int& depth);
};

}  // namespace platform::ui
