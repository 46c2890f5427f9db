/*
 * Holds one tween at a time: Animate kills the old one, then an override builds its own and passes
 * it to Play, which stores it.
 */
#include "framework/widgets/UIAppearEffectBase.h"

#include <utility>

platform::Tween UIAppearEffectBase::StartAnimation(std::function<void()> finalAction) {
    // Set before Animate, because Play checks it when deciding whether to hook completion.
    m_finalAction = std::move(finalAction);
    Animate();
    return m_tweener;
}

void UIAppearEffectBase::OnEnable() {
    if (m_activateOnEnable) Animate();
}

void UIAppearEffectBase::OnDestroy() { m_tweener.Kill(); }

void UIAppearEffectBase::Animate() { m_tweener.Kill(); }

void UIAppearEffectBase::Play(platform::Tween tween) {
    if (m_curveOverride)
        tween.SetEase(m_curve);
    else
        tween.SetEase(m_ease);
    if (m_finalAction)
        tween.OnComplete([this] {
            // A copy: the action may start the effect again, which replaces the field.
            if (auto action = m_finalAction) action();
        });
    m_tweener = tween;
}
