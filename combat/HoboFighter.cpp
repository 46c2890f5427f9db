/*
 * Connects a hobo's own record to the shared fight code. PrepareToFight must run before a fight:
 * it builds the stats and sets alive, without which TakeCombatPlace and TakeDamage return at once.
 * Hit points are written to both the fight stats and the hobo record, with the record as the
 * source. The walking routines switch the navigation agent on, and IsReadyToFight is raised only
 * once he stands in his slot.
 */
#include "combat/HoboFighter.h"

#include <algorithm>
#include <exception>

#include "combat/CombatSlot.h"
#include "hobos/ThisHuman.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/nav/NavMeshAgent.h"

namespace {
constexpr float AT_SLOT = 0.001f;
constexpr float AT_HOME = 0.01f;
}  // namespace

void HoboFighter::OnFirstFrame() { TakeHuman(); }

// Called on the first frame and again from PrepareToFight, so a fight can be prepared before the
// first frame has run. Repeating it is harmless.
void HoboFighter::TakeHuman() {
    if (!hobo) hobo = gameObject().GetComponent<ThisHuman>();
    hitAnimations = {{EnemyType::Animal, "stomachDmg"}, {EnemyType::Policeman, "headDmg"}};
    attackAnimations = {{EnemyType::Animal, "kick"}, {EnemyType::Policeman, AttackHash()}};
}

void HoboFighter::PrepareToFight() {
    TakeHuman();
    auto stats = std::make_shared<::FighterStats>();
    stats->Id = FighterType::Hobo;
    if (hobo) {
        stats->Hp = hobo->hpCurrent();
        // A hobo with no street entry fights with 0 damage.
        const auto street = hobo->stats().find(People::Stats::street);
        stats->Dmg = street == hobo->stats().end() ? 0.0f : static_cast<float>(street->second);
    }
    stats->AttackInterval = 1;
    FighterStats = std::move(stats);
    alive = true;
    DeathHandled = false;
}

// A path still being computed does not count as arrival, whatever distance the agent reports
// meanwhile.
bool HoboFighter::Arrived(float within) const {
    return NavigationAgent && !NavigationAgent->PathPending() &&
           NavigationAgent->RemainingDistance() <= NavigationAgent->stoppingDistance + within;
}

platform::Routine HoboFighter::TakePosition() {
    if (!hobo || !hobo->isAlive) co_return;
    hobo->DoTeleportStuffOut();
    co_await TakeCombatPlace();
}

platform::Routine HoboFighter::TakeCombatPlace() {
    const platform::Ref<HoboFighter> self = this;
    if (!alive || !hobo || !CurrentSlot || !NavigationAgent) co_return;
    IsReadyToFight = false;
    if (Animator) Animator->SetInteger("workId", WORK_ID_RUN);
    hobo->SetRunSpeed();
    NavigationAgent->SetEnabled(true);
    const platform::Vector3 target = CurrentSlot->transform().GetPosition();
    // If no path can be set he is moved straight to the slot, so the wait below can still end.
    if (!NavigationAgent->SetDestination(target)) NavigationAgent->Warp(target);
    co_await platform::NextFrame();
    co_await platform::WaitUntil([&] { return !self || !self->alive || self->Arrived(AT_SLOT); });
    // The handle is tested before the member: after a wait this object may already be gone. A hobo
    // who died on the way never becomes ready.
    if (!self || !alive) co_return;
    // He stands still with the agent off; ChangePosition turns it on again.
    NavigationAgent->SetEnabled(false);
    RotateTowardsOpponent();
    if (Animator) Animator->SetInteger("workId", WORK_ID_FIGHT);
    if (hobo) hobo->ShowBarHP(true, false, false);
    IsReadyToFight = true;
}

platform::Routine HoboFighter::Attack(platform::Ref<Fighter> opponent) {
    // The kind is looked up before the handle is moved away in the next statement. No opponent
    // counts as an animal, and a kind missing from the map also gets the kick.
    const auto kind = attackAnimations.find(opponent ? opponent->FighterStats->Type : EnemyType::Animal);
    return Strike(std::move(opponent), kind == attackAnimations.end() ? "kick" : kind->second);
}

void HoboFighter::TakeDamage(float dmg) {
    // A dead hobo takes no more blows: his death ran once.
    if (!alive || !hobo) return;
    const bool shown = !IsSimulated();
    if (shown) hobo->ShowBarHP(true, false, false);
    // Starts from the record's current hit points, not the fight stats, so changes made to him
    // elsewhere count. 30 hit points and a blow of 45 give 0, not -15.
    FighterStats->Hp = std::max(0.0f, hobo->hpCurrent() - dmg);
    if (shown && FighterStats->Hp > 0 && Animator && Opponent) {
        const auto hit = hitAnimations.find(Opponent->FighterStats->Type);
        if (hit != hitAnimations.end()) Animator->SetTrigger(hit->second);
    }
    hobo->SetCurrentHp(FighterStats->Hp);
    hobo->SetUpBarValueHP();
    if (FighterStats->Hp > 0) return;
    // The fight flags are cleared before HumanDie, so they hold even if it throws.
    alive = false;
    IsReadyToFight = false;
    hobo->IsAttacked = false;
    hobo->work = false;
    try {
        hobo->HumanDie(!shown, true);
    } catch (const std::exception& e) {
        // He is dead all the same; only where his body lies is left as it is.
        platform::Log::Error(hobo->humanName + " died in a fight: " + e.what());
    }
}

platform::Routine HoboFighter::ChangePosition() {
    const platform::Ref<HoboFighter> self = this;
    if (!hobo) co_return;
    // Cleared before the early return, so it also happens in a simulated fight and for a dead
    // hobo, who do not walk.
    hobo->IsAttacked = false;
    if (IsSimulated() || !hobo->isAlive || !NavigationAgent) co_return;
    NavigationAgent->SetEnabled(true);
    if (Animator) Animator->Play("walk_normal");
    // With nowhere to walk to, the HP bar is hidden at once; otherwise it stays until he arrives.
    if (!hobo->workDestination || !NavigationAgent->SetDestination(hobo->workDestination->transform().GetPosition())) {
        hobo->ShowBarHP(false, false, false);
        co_return;
    }
    co_await platform::WaitUntil([&] { return !self || !self->hobo || self->Arrived(AT_HOME); });
    if (self && hobo) hobo->ShowBarHP(false, false, false);
}

platform::Routine HoboFighter::TakeExitPosition(platform::Vector3) { co_await ChangePosition(); }
