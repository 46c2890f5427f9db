#include "framework/hud/ThisPanelBottomBar.h"

#include "framework/widgets/UIAppearEffectBase.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

void ThisPanelBottomBar::OnCreate() { instance = this; }

void ThisPanelBottomBar::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ThisPanelBottomBar::PanelClose(Source source) {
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
    if (source == closeSource) platform::Tweens::Kill(gameObject(), true);
    gameObject().SetActive(true);
}
