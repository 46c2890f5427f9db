#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class ScrollRect;
}

// Keeps one axis of the scroll view on its object switched off while the object is
// disabled, and on again one frame after it is enabled.
class AutoScrollBlocker : public platform::Component {
public:
    enum class Orientation { Horizontal = 0, Vertical = 1 };

    Orientation orintation = Orientation::Horizontal;

    void EnableScrolling();
    void DisableScrolling();

    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetScrolling(bool on);

    // Taken on the first frame; until then the blocker does nothing.
    platform::Ref<platform::ui::ScrollRect> scrollRect;
};
