/*
 * Gives the effect a callback that lowers the flag before running the close action, so the action
 * already sees IsClosing() false.
 */
#include "framework/widgets/PanelCloser.h"

#include <utility>

#include "framework/widgets/UIAppearEffectBase.h"

void PanelCloser::Close(UIAppearEffectBase& disappear, std::function<void()> closeAction) {
    if (IsClosing()) return;
    closing = true;
    tween = disappear.StartAnimation([this, action = std::move(closeAction)] {
        closing = false;
        if (action) action();
    });
}
