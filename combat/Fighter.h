#pragma once

#include <memory>
#include <string>

#include "combat/FighterStats.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/routines/Routine.h"

class CombatSlot;
namespace platform {
class Animator;
class NavMeshAgent;
namespace ui {
class CanvasGroup;
class Slider;
}  // namespace ui
}  // namespace platform

// Whatever fights in a room: an enemy or a hobo. Holds the shared fight state and the two routines
// every fighter has: the blow, which lands part-way through the attack animation, and the wait for
// the death animation. Opponents and slots are weak handles: a fighter may outlive its opponent.
class Fighter : public platform::Component {
public:
    // The child that holds an enemy's HP bar.
    static constexpr const char* HP_SLIDER_PATH = "EnemyCanvasHP/containerHP/SliderHP";

    std::shared_ptr<::FighterStats> FighterStats = std::make_shared<::FighterStats>();
    platform::Ref<Fighter> Opponent;
    platform::Ref<CombatSlot> CurrentSlot;
    bool IsReadyToFight = false;
    // Which way it looks along the floor: +1 right, -1 left. Its figure turns by it.
    float Facing = 1;
    // A combat place has dealt with this fighter's death: it is not mourned twice.
    bool DeathHandled = false;

    void OnCreate() override;

    virtual SlotGroup OwnSlotGroup() const = 0;
    virtual SlotGroup OpponentSlotGroup() const = 0;
    virtual bool IsAlive() const = 0;
    virtual void TakeDamage(float dmg) = 0;
    // Enter and walk to the slot.
    virtual platform::Routine TakePosition() = 0;
    // Walk to the slot and face the opponent.
    virtual platform::Routine TakeCombatPlace() = 0;
    // Move on after a fight.
    virtual platform::Routine ChangePosition() = 0;
    // Leave the fight when the attack ends.
    virtual platform::Routine TakeExitPosition(platform::Vector3 position) = 0;
    virtual void PrepareToFight() {}
    // One blow on the opponent; ends a frame after it landed.
    virtual platform::Routine Attack(platform::Ref<Fighter> opponent);

    // Alive, on its side, and not going away.
    static bool Fights(const Fighter* fighter) { return fighter && fighter->IsAlive() && !fighter->gameObject().IsDestroying(); }
    // Faces the slot of its opponent.
    void RotateTowardsOpponent();

protected:
    struct HpSliderData {
        platform::Ref<platform::ui::Slider> UiSlider;
        platform::Ref<platform::ui::CanvasGroup> CanvasGroup;
    };

    // Animation parameters: the attack trigger and the death bool.
    virtual std::string AttackHash() const = 0;
    virtual std::string DeathHash() const = 0;
    // How far into the attack animation the blow lands.
    virtual float ApplyDamageAnimationPercentage() const = 0;
    virtual void PerformSpawning() {}
    // Plays the death and waits until its animation is over.
    virtual platform::Routine Die();

    // The blow with the given trigger: at once in a simulated fight, else part-way through the animation.
    platform::Routine Strike(platform::Ref<Fighter> opponent, std::string trigger);
    // The length of the animation state playing now; 0 without an animator.
    float CurrentStateLength() const;
    void AssignHpSlider();
    void SetHpSliderValue();
    static bool IsSimulated();

    platform::Ref<platform::Animator> Animator;
    platform::Ref<platform::NavMeshAgent> NavigationAgent;
    HpSliderData HpSlider;
};
