/*
 * Moves and fades a figure through three exclusive animations: rising and hovering, sinking back
 * for a revival, and leaving for good. Each one first calls Stop, so a single routine and its
 * tweens own the position and colour. The revival and the departure hold angleGoes true until
 * their routine ends, then finish the hobo's resurrection or destroy him. InitAngle has to run
 * first, since the others use the height and colours it records.
 */
#include "hobos/ThisAngle.h"

#include "hobos/ThisHuman.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

// Reads the height and colour as placed in the scene, so it must come before Reset, which zeroes
// the position and hides the colour.
void ThisAngle::InitAngle() {
    angleGoes = false;
    posInit = transform().localPosition.y;
    if (!renderer) renderer = gameObject().GetComponentInChildren<platform::SpriteRenderer>(true);
    colorShow = renderer ? renderer->color : platform::Color::White();
    colorHide = colorShow;
    colorHide.a = 0;
}

// Ending the routine alone would leave its tweens running; they carry the game object as target,
// so one Kill by that object reaches them.
void ThisAngle::Stop() {
    if (routine.IsRunning()) StopRoutine(routine);
    sequenceAngle.Kill();
    platform::Tweens::Kill(gameObject());
}

void ThisAngle::Reset() {
    transform().localPosition = {};
    if (renderer) renderer->color = colorHide;
    gameObject().SetActive(false);
}

void ThisAngle::MoveAndFade(float y, platform::Color color, float seconds) {
    platform::TransformTweens::LocalMoveY(transform(), y, seconds).SetTarget(gameObject());
    if (!renderer) return;
    // The callbacks hold their own reference and test it on each call, as the renderer may go
    // before the tween ends.
    platform::Ref<platform::SpriteRenderer> sprite = renderer;
    platform::Tweens::To<platform::Color>(
        [sprite] { return sprite ? sprite->color : platform::Color::Clear(); },
        [sprite](platform::Color c) {
            if (sprite) sprite->color = c;
        },
        color, seconds)
        .SetTarget(gameObject());
}

void ThisAngle::AngleFly() {
    Stop();
    Reset();
    gameObject().SetActive(true);
    routine = StartRoutine(Fly());
}

platform::Routine ThisAngle::Fly() {
    co_await platform::WaitSeconds(WAIT_FLY);
    MoveAndFade(posInit, colorShow, 2);
    co_await platform::WaitSeconds(2);
    // Hovers up and down for as long as he lies dead.
    sequenceAngle = platform::Tweens::NewSequence();
    sequenceAngle.Append(platform::TransformTweens::LocalMoveY(transform(), POS_FLY, TIME_Fly / 2).SetEase(platform::Ease::InOutSine))
        .Append(platform::TransformTweens::LocalMoveY(transform(), posInit, TIME_Fly / 2).SetEase(platform::Ease::InOutSine));
    // The loop has no end of its own and runs until Stop kills it.
    sequenceAngle.SetLoops(-1).SetTarget(gameObject());
}

void ThisAngle::AngleRespawn(ThisHuman& human) {
    Stop();
    angleGoes = true;
    if (!gameObject().IsActiveSelf()) {
        // Revived before his angel showed: it shows, to go down into him.
        gameObject().SetActive(true);
        transform().localPosition = {0, posInit, 0};
        if (renderer) renderer->color = colorShow;
    }
    routine = StartRoutine(Respawn(&human));
}

platform::Routine ThisAngle::Respawn(platform::Ref<ThisHuman> human) {
    MoveAndFade(POS_RESPAWN, colorHide, TIME_RESPAWN);
    co_await platform::WaitSeconds(WAIT_RESPAWN);
    angleGoes = false;
    // The hobo may have been destroyed during the wait, so the reference is tested again.
    if (human) human->HumanRessurectFinish();
    Reset();
}

void ThisAngle::AngleDie(ThisHuman& human) {
    Stop();
    angleGoes = true;
    gameObject().SetActive(true);
    routine = StartRoutine(Die(&human));
}

platform::Routine ThisAngle::Die(platform::Ref<ThisHuman> human) {
    MoveAndFade(POS_DIE, colorHide, TIME_DIE);
    // The figure fades to half while the angel leaves.
    for (float elapsed = 0; elapsed < TIME_DIE; elapsed += platform::Time::DeltaTime()) {
        if (human && human->modelHuman)
            for (auto* sprite : human->modelHuman->GetComponentsInChildren<platform::SpriteRenderer>(true))
                sprite->color.a = 1 - 0.5f * elapsed;
        co_await platform::NextFrame();
    }
    angleGoes = false;
    if (human) platform::World::Get().Destroy(&human->gameObject());
}
