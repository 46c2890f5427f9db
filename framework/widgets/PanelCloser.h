#pragma once

#include <functional>

#include "platform/tween/Tween.h"

class UIAppearEffectBase;

// A panel's closing flag and its close through the disappearing effect: a close
// while one is running is ignored, and the panel's close action runs when the
// effect ends. A close whose tween is killed before it completes no longer counts,
// so the panel can be closed again.
class PanelCloser {
public:
    bool IsClosing() const { return closing && tween.IsActive(); }

    // Plays the disappearing effect with closeAction at its end, unless a close is running.
    void Close(UIAppearEffectBase& disappear, std::function<void()> closeAction);

private:
    bool closing = false;
    platform::Tween tween;
};
