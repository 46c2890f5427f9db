/*
 * Records the starting scale at creation; m_onEnable then selects whether OnEnable or OnFirstFrame
 * starts the tween.
 */
#include "framework/widgets/ScaleAnimation.h"

#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"

void ScaleAnimation::OnCreate() { m_startLocalScale = transform().localScale; }

void ScaleAnimation::OnEnable() {
    if (m_onEnable) Scale();
}

void ScaleAnimation::OnFirstFrame() {
    if (!m_onEnable) Scale();
}

void ScaleAnimation::Scale() {
    m_tweener.Kill();
    // Without this, a restart in mid-pulse would begin from the scale the stopped tween had
    // reached.
    transform().localScale = m_startLocalScale;
    m_tweener = platform::TransformTweens::Scale(transform(), m_finalScale, m_time).SetEase(m_ease).SetDelay(m_delay);
    if (m_enableLooping) m_tweener.SetLoops(m_loopCount, m_loopType);
}
