/*
 * Implements what fighters share: the timed blow, the wait for a death animation, facing and the
 * HP bar. The two routines span several frames, during which either fighter may be destroyed, so
 * they hold weak handles and test them after each wait before touching members.
 */
#include "combat/Fighter.h"

#include "combat/CombatSlot.h"
#include "combat/ShelterAttackManager.h"
#include "framework/registries/Static_Managers.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"

void Fighter::OnCreate() {
    Animator = gameObject().GetComponent<platform::Animator>();
    NavigationAgent = gameObject().GetComponent<platform::NavMeshAgent>();
}

bool Fighter::IsSimulated() {
    const ShelterAttackManager* manager = Static_Managers::ShelterAttackManager();
    return manager && manager->IsSimulated;
}

float Fighter::CurrentStateLength() const { return Animator ? Animator->GetCurrentClip().length : 0; }

platform::Routine Fighter::Attack(platform::Ref<Fighter> opponent) { return Strike(std::move(opponent), AttackHash()); }

platform::Routine Fighter::Strike(platform::Ref<Fighter> opponent, std::string trigger) {
    const platform::Ref<Fighter> self = this;
    if (!IsSimulated()) {
        if (Animator) Animator->SetTrigger(trigger);
        // The state is read anew each frame: the first look may still see the one before the trigger.
        float elapsed = 0;
        while (self && elapsed <= CurrentStateLength() * ApplyDamageAnimationPercentage()) {
            elapsed += platform::World::Get().time.deltaTime;
            co_await platform::NextFrame();
        }
        if (!self) co_return;
    }
    if (opponent) opponent->TakeDamage(FighterStats->Dmg);
    co_await platform::NextFrame();
}

// Only plays and waits; it does not change whether the fighter counts as alive.
platform::Routine Fighter::Die() {
    const platform::Ref<Fighter> self = this;
    if (Animator) Animator->SetBool(DeathHash(), true);
    float elapsed = 0;
    while (self && elapsed <= CurrentStateLength()) {
        elapsed += platform::World::Get().time.deltaTime;
        co_await platform::NextFrame();
    }
}

// Aims at the opponent's slot, not its body, so the direction is right even while the opponent is
// still walking there. At equal x the old facing stays.
void Fighter::RotateTowardsOpponent() {
    if (!Opponent || !Opponent->CurrentSlot) return;
    const float dx = Opponent->CurrentSlot->transform().GetPosition().x - transform().GetPosition().x;
    if (dx != 0) Facing = dx > 0 ? 1.0f : -1.0f;
}

void Fighter::AssignHpSlider() {
    platform::Transform* bar = transform().Find(HP_SLIDER_PATH);
    if (!bar) return;
    HpSlider.UiSlider = bar->gameObject().GetComponent<platform::ui::Slider>();
    HpSlider.CanvasGroup = bar->gameObject().GetComponent<platform::ui::CanvasGroup>();
}

// The slider takes a share: 30 of 120 hit points gives 0.25. The MaxHp test prevents a division by
// zero.
void Fighter::SetHpSliderValue() {
    if (HpSlider.UiSlider && FighterStats->MaxHp > 0) HpSlider.UiSlider->SetValue(FighterStats->Hp / FighterStats->MaxHp);
}
