#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

// A scale tween from the object's own scale, optionally looping: pulsing highlights.
// It starts whenever the object is enabled (m_onEnable) or once on the first frame.
class ScaleAnimation : public platform::Component {
public:
    float m_time = 0.5f;
    float m_delay = 0;
    platform::Ease m_ease = platform::Ease::InOutFlash;
    platform::Vector3 m_finalScale{1.1f, 1.1f, 1.1f};
    bool m_enableLooping = false;
    platform::LoopType m_loopType = platform::LoopType::Yoyo;
    int m_loopCount = -1;  // -1: endless
    bool m_onEnable = false;

    // Restarts the tween from the scale the object had when created; a tween an
    // earlier call started is stopped, so endless loops never pile up.
    void Scale();

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

private:
    platform::Tween m_tweener;
    platform::Vector3 m_startLocalScale{1, 1, 1};
};
