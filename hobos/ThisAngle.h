#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/routines/Routine.h"
#include "platform/tween/Sequence.h"

class ThisHuman;
namespace platform {
class SpriteRenderer;
}

// The angel over a dead hobo: it rises into view and hovers while he lies dead, sinks into him and
// fades when he is revived, and flies up while he fades away when he is given up.
class ThisAngle : public platform::Component {
public:
    static constexpr float POS_DIE = 3.0f;
    static constexpr float POS_FLY = 1.5f;
    static constexpr float POS_RESPAWN = 0.0f;
    static constexpr float TIME_DIE = 2.0f;
    static constexpr float TIME_Fly = 4.0f;
    static constexpr float TIME_RESPAWN = 1.0f;
    static constexpr float WAIT_FLY = 2.0f;
    static constexpr float WAIT_RESPAWN = 5.0f;

    platform::Ref<platform::SpriteRenderer> renderer;  // the angel sprite, on this object or a child
    bool angleGoes = false;  // a revive or give-up runs: taps on the hobo are ignored
    float posInit = 0;
    platform::Color colorShow, colorHide;

    void OnCreate() override { InitAngle(); }
    void InitAngle();
    void AngleFly();
    void AngleRespawn(ThisHuman& human);
    void AngleDie(ThisHuman& human);

private:
    void Stop();
    void Reset();
    // Local y and colour towards the targets over the seconds.
    void MoveAndFade(float y, platform::Color color, float seconds);
    platform::Routine Fly();
    platform::Routine Respawn(platform::Ref<ThisHuman> human);
    platform::Routine Die(platform::Ref<ThisHuman> human);

    platform::Sequence sequenceAngle;
    platform::RoutineHandle routine;
};
