#pragma once

#include <string>

#include "framework/widgets/PanelCloser.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

class ManagerCamera;
class ThisTooltip;

// The click-blocking backlight behind a shown tooltip: a tap on it closes that tooltip.
class ThisBacklightToolTip : public platform::Component {
public:
    platform::Ref<ThisTooltip> tooltip;

    void HideToolTip();
};

// On a tappable HUD element: its tap shows the tooltip made from the template in the middle of the
// screen, over a backlight, with the camera locked by this tooltip's own lock until it has gone.
class ThisTooltip : public platform::Component {
public:
    std::string tooltipTemplate;
    platform::Ref<platform::GameObject> canvas;     // parent of the shown copy
    platform::Ref<ThisBacklightToolTip> backlight;  // shared by the HUD's tooltips
    platform::Ref<platform::GameObject> panel;      // the shown copy

    bool IsShown() const { return static_cast<bool>(panel); }
    void TipShow();
    void TipHide();
    void OnFrame() override;
    void OnDestroy() override;

private:
    void TipHideAction();
    platform::Routine UpdatePosition();
    PanelCloser closer;
};
