/*
 * Carries an enemy from its entrance to its removal. TakePosition waits for the flag that Landed
 * sets, then hands over to TakeCombatPlace, which walks the enemy to its slot and marks it ready.
 * TakeDamage lowers health, and the blow that brings it to 0 announces the defeat and leads to
 * removal. The routines keep a Ref to their own object and test it after a wait, because the enemy
 * can be destroyed while they are suspended. A simulated fight skips the HP bar and the walk out.
 */
#include "combat/AnimalFighter.h"

#include "combat/CombatSlot.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace {
constexpr float ARRIVED = 0.001f;
constexpr float EXIT_REACH = 1;
}  // namespace

void AnimalFighter::OnFirstFrame() { AssignHpSlider(); }

platform::Routine AnimalFighter::TakePosition() {
    const platform::Ref<AnimalFighter> self = this;
    PerformSpawning();
    co_await platform::WaitUntil([&] { return !self || self->onTheGround; });
    if (self) co_await TakeCombatPlace();
}

platform::Routine AnimalFighter::TakeCombatPlace() {
    const platform::Ref<AnimalFighter> self = this;
    if (!alive || !CurrentSlot || !NavigationAgent) co_return;
    // A shown fight in CombatPlace holds its blows until both fighters are ready, so this stays
    // false for the whole walk.
    IsReadyToFight = false;
    if (Animator) Animator->SetBool("Walk", true);
    NavigationAgent->SetEnabled(true);
    const platform::Vector3 target = CurrentSlot->transform().GetPosition();
    if (!NavigationAgent->SetDestination(target)) NavigationAgent->Warp(target);
    co_await platform::NextFrame();
    // The distance counts once the path is no longer pending. Losing the enemy or its agent also
    // ends the wait, which could otherwise go on forever.
    co_await platform::WaitUntil([&] {
        return !self || !self->NavigationAgent ||
               (!self->NavigationAgent->PathPending() && self->NavigationAgent->RemainingDistance() <= ARRIVED);
    });
    if (!self || !NavigationAgent) co_return;
    NavigationAgent->SetEnabled(false);
    RotateTowardsOpponent();
    if (Animator) Animator->SetBool("Walk", false);
    IsReadyToFight = true;
}

platform::Routine AnimalFighter::ChangePosition() {
    if (IsSimulated()) co_return;
    co_await TakeCombatPlace();
}

platform::Routine AnimalFighter::TakeExitPosition(platform::Vector3 position) {
    const platform::Ref<AnimalFighter> self = this;
    if (IsSimulated()) {
        platform::World::Get().Destroy(&gameObject());
        co_return;
    }
    // A random delay of up to 1.5 s keeps enemies told to leave together from setting off in step.
    co_await platform::WaitSeconds(platform::Random::Shared().Range(0.0f, MAX_EXIT_DELAY));
    if (!self || !NavigationAgent) co_return;
    NavigationAgent->SetEnabled(true);
    // Nowhere to walk: it goes at once instead of standing there for good.
    if (!NavigationAgent->SetDestination(position)) {
        platform::World::Get().Destroy(&gameObject());
        co_return;
    }
    if (Animator) Animator->SetBool("Walk", true);
    co_await platform::NextFrame();
    co_await platform::WaitUntil([&] {
        return !self || (self->transform().GetPosition() - position).Magnitude() <= EXIT_REACH;
    });
    if (self) platform::World::Get().Destroy(&gameObject());
}

void AnimalFighter::TakeDamage(float dmg) {
    // A corpse takes no more blows: its death ran once.
    if (!alive) return;
    const bool shown = !IsSimulated();
    if (shown) FadeHpBar(1);
    // Health stops at 0: with 10 left, a blow of 4 leaves 6 and plays the hit, while a blow of 12
    // leaves 0 and goes on to the death.
    FighterStats->Hp = std::max(0.0f, FighterStats->Hp - dmg);
    if (shown) {
        if (FighterStats->Hp > 0 && Animator) Animator->SetTrigger("Hit");
        SetHpSliderValue();
    }
    if (FighterStats->Hp > 0) return;
    // Cleared before Defeated is invoked, so a listener that asks IsAlive already gets false.
    alive = false;
    if (Animator) Animator->SetBool(DeathHash(), true);
    Defeated.Invoke(FighterStats->Id);
    if (shown && gameObject().IsActiveInHierarchy()) {
        StartRoutine(Die());
    } else {
        // No death routine runs here, so a delayed call removes the object. It holds a Ref, since
        // the object may be gone before the 2 s are over.
        platform::Ref<platform::GameObject> object = &gameObject();
        platform::Tweens::DelayedCall(SIMULATED_REMOVAL_DELAY, [object] {
            if (object) platform::World::Get().Destroy(object.Get());
        }).SetTarget(gameObject());
    }
}

platform::Routine AnimalFighter::Die() {
    const platform::Ref<AnimalFighter> self = this;
    co_await Fighter::Die();
    if (!self) co_return;
    platform::Ref<platform::GameObject> object = &gameObject();
    FadeHpBar(0, [object] {
        if (object) platform::World::Get().Destroy(object.Get());
    });
}

void AnimalFighter::FadeHpBar(float to, std::function<void()> done) {
    // Without a bar to fade, done still runs, at once: Die relies on it to remove the object.
    if (!HpSlider.CanvasGroup) {
        if (done) done();
        return;
    }
    platform::Ref<platform::ui::CanvasGroup> group = HpSlider.CanvasGroup;
    platform::Tween fade = platform::Tweens::To<float>([group] { return group ? group->alpha : 0.0f; },
                                                       [group](float a) {
                                                           if (group) group->alpha = a;
                                                       },
                                                       to, 1);
    fade.SetTarget(*group);
    if (done) fade.OnComplete(std::move(done));
}
