#pragma once

namespace platform::ui {

class RectTransform;

// Lays out a UI subtree at once: every rectangle takes over direct changes of its
// Transform, then widths (sizes gathered children first, then set parents first),
// then heights, so that texts wrap to the width they were given.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace platform::ui
