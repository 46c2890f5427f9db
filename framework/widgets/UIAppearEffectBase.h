#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

// The base of the panel effects: one tween, played whenever the object becomes
// enabled (the appearing use) or on request with an action to run at its end (the
// disappearing use, see PanelCloser). Effects run on scaled time.
class UIAppearEffectBase : public platform::Component {
public:
    float m_time = 0.25f;
    platform::Ease m_ease = platform::Ease::OutQuad;
    bool m_curveOverride = false;
    platform::EaseFunction m_curve;
    bool m_activateOnEnable = true;

    float Time() const { return m_time; }

    // Plays the effect; finalAction (may be empty) runs when its tween completes.
    // Returns the tween, for callers that follow it.
    platform::Tween StartAnimation(std::function<void()> finalAction);

    void OnEnable() override;
    void OnDestroy() override;

protected:
    // Stops the running tween; each effect then starts its own and hands it to Play.
    virtual void Animate();
    // Applies the curve or ease, keeps the tween and, when a final action is set
    // now, runs the action stored at completion time.
    void Play(platform::Tween tween);

    platform::Tween m_tweener;
    std::function<void()> m_finalAction;
};
