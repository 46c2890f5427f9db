#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/events/Hook.h"
#include "platform/events/Subscription.h"
#include "shelter/Rooms.h"

class ThisHuman;
namespace platform::ui {
class Button;
}

// The widgets over a hobo's head, wired by the hobo template. The water and pill buttons sit on a
// world canvas of their own, so that their taps are not the hobo's.
class ThisHumanHeadFogs : public platform::Component {
public:
    platform::Ref<platform::GameObject> containerHP;    // the HP bar
    platform::Ref<platform::GameObject> containerPill;  // the pill button
    platform::Ref<platform::GameObject> water;          // the water button
    platform::Ref<platform::GameObject> levelLabel;     // the level number
    platform::Ref<platform::ui::Button> buttonWater;
    platform::Ref<platform::ui::Button> buttonPill;

    // A tap on a button asks for that material for its hobo; the use and buy popups listen.
    static inline platform::Hook<ThisHuman&, Rooms::Material> MaterialAsked;

    void OnCreate() override;

    void ButtonWater() { ButtonMaterial(Rooms::Material::water); }
    void ButtonPill() { ButtonMaterial(Rooms::Material::pill); }

private:
    void ButtonMaterial(Rooms::Material material);

    platform::Subscription waterClick, pillClick;
};
