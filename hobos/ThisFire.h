#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/events/Hook.h"
#include "platform/events/Subscription.h"
#include "platform/routines/Routine.h"

class ThisPlacesFire;
namespace platform {
class ParticleSystem;
namespace ui {
class Button;
}  // namespace ui
}  // namespace platform

// One fire place of a room: its life, the hobo fighting it with a hose, its flame, and the two
// buttons through which the player pours a bottle of water on it. While water pours its life
// stands still; the pouring puts it out.
class ThisFire : public platform::Component {
public:
    // The player asked to pour water on a burning place: the choke-fire popup answers.
    static inline platform::Hook<ThisFire&> WaterAsked;
    float initFireLifeTime = 0;  // seconds
    // Editor-set parts.
    platform::Ref<platform::ui::Button> buttonFire;   // the tap target on the flame
    platform::Ref<platform::ui::Button> buttonWater;  // shown after a tap on the flame
    platform::Ref<platform::GameObject> fire;         // the flame, scaled by the life left
    platform::Ref<platform::ParticleSystem> water;    // the pouring
    bool pouringWater = false;

    void OnCreate() override;

    platform::GameObject* human() const { return _human.Get(); }
    // The fighter; setting him or nobody refreshes the room's extinguisher icons.
    void human(platform::GameObject* value);
    float fireLifeTime() const { return _fireLifeTime; }
    // Ignored while water pours. At 0 or below the place goes out: its object hides, and its
    // fighter stops and panics.
    void fireLifeTime(float value);
    float FireGetScale() const { return initFireLifeTime > 0 ? _fireLifeTime / initFireLifeTime : 0; }
    bool Burns() const { return _fireLifeTime != 0; }

    // The flame was tapped: the water button shows until the next touch misses it.
    void ButtonFire();
    // The water button: the choke-fire popup, or the buy popup without water.
    void ButtonWater();
    // One bottle: spent at once, the place goes out as the water lands. False, and nothing is
    // spent, when the place no longer burns, water already pours or there is no water.
    bool PourWaterOnFire();
    // The room's hobos who fight none of its places show the extinguisher icon exactly while a
    // burning place has no fighter.
    void FireHeadFogsSet();
    ThisPlacesFire* Places() const;

private:
    platform::Routine PourWater();
    void ButtonWaterNotClicked();

    platform::Ref<platform::GameObject> _human;
    float _fireLifeTime = 0;
    platform::Subscription fireClick;
    platform::Subscription waterClick;
};
