/*
 * Restarts the pop from zero scale, first killing the earlier tween so that two never compete for
 * it.
 */
#include "hobos/HoboWannaQuitView.h"

#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"

void HoboWannaQuitView::StartAnimation() {
    platform::TransformTweens::Kill(transform());
    transform().localScale = {0, 0, 0};
    platform::TransformTweens::Scale(transform(), m_finalScale, m_scaleTime).SetEase(m_startEase);
}
