#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "platform/tween/Ease.h"

// The bubble over a hobo who wants to quit: it pops up from nothing when he takes the pose.
class HoboWannaQuitView : public platform::Component {
public:
    platform::Vector3 m_finalScale{0.63f, 0.63f, 0.63f};
    platform::Ease m_startEase = platform::Ease::OutElastic;
    float m_scaleTime = 1;  // seconds

    void StartAnimation();
};
