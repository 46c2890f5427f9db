/*
 * Hides and shows the bottom bar, with closeSource marking a hide that is still running.
 * PanelClose sets the mark, and CloseAction clears it once the bar is inactive.
 */
#include "framework/hud/ThisPanelBottomBar.h"

#include "framework/registries/Static_Panels.h"
#include "framework/widgets/UIAppearEffectBase.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

void ThisPanelBottomBar::OnCreate() { Static_Panels::s_panelBottomBar = this; }

void ThisPanelBottomBar::PanelClose(Source source) {
    // The first hide keeps its source; further requests are dropped until it ends.
    if (closeSource != Source::UNKNOWN) return;
    closeSource = source;
    if (dissapearEffect)
        dissapearEffect->StartAnimation([this] { CloseAction(); });
    else
        CloseAction();
}

void ThisPanelBottomBar::CloseAction() {
    gameObject().SetActive(false);
    closeSource = Source::UNKNOWN;
}

void ThisPanelBottomBar::PanelOpen(Source source) {
    // The running hide is completed before the bar is activated, so that its end cannot switch the
    // bar off afterwards.
    if (source == closeSource) platform::Tweens::Kill(gameObject(), true);
    gameObject().SetActive(true);
}
