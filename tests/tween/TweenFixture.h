#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "platform/time/Time.h"

#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "tests/support/HeadlessWorld.h"

namespace tweentest {

// A world with one float to tween, a log of callback events, and frames of a
// quarter second (exact in binary, so positions land exactly on loop ends).
class TweenTest : public testsupport::WorldTest {
protected:
    static constexpr double frame = 0.25;

    float value = 0;
    std::vector<std::string> events;

    platform::Tween FloatTo(float end, float duration) {
        return platform::Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(platform::Ease::Linear);
    }
    // Records "name:what" for each callback of a tween.
    platform::Tween& Logged(platform::Tween& tween, const std::string& name) {
        return tween.OnStart([this, name] { events.push_back(name + ":start"); })
            .OnStepComplete([this, name] { events.push_back(name + ":step"); })
            .OnComplete([this, name] { events.push_back(name + ":complete"); })
            .OnKill([this, name] { events.push_back(name + ":kill"); });
    }
    // Records "name:start@t" and "name:complete@t", t in seconds of game time.
    platform::Tween& Timed(platform::Tween& tween, const std::string& name) {
        return tween.OnStart([this, name] { At(name + ":start"); }).OnComplete([this, name] {
            At(name + ":complete");
        });
    }
    void At(const std::string& event) {
        std::ostringstream text;
        text << event << "@" << platform::Time::TimeSinceStart();
        events.push_back(text.str());
    }
    void Frames(int count) { headless.StepFrames(count, frame); }
    std::size_t Active() { return world().GetService<platform::TweenManager>().ActiveCount(); }
};

}  // namespace tweentest
