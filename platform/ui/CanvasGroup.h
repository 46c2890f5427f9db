#pragma once

#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

// Settings for a whole UI subtree: its opacity (multiplied down the tree unless a
// group ignores its parents), whether its controls take input, and whether it can
// be hit by raycasts at all.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void OnCreate() override { RectTransform::Of(gameObject()); }
};

}  // namespace platform::ui
