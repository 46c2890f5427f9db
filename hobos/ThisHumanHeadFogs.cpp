/*
 * Turns a press of the water or pill button into a MaterialAsked event that carries the hobo and
 * the material; the subscriptions made in OnCreate are kept as members.
 */
#include "hobos/ThisHumanHeadFogs.h"

#include "framework/camera/ManagerCamera.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ThisHuman.h"
#include "platform/ui/Button.h"

void ThisHumanHeadFogs::OnCreate() {
    if (buttonWater) waterClick = buttonWater->onClick.Subscribe([this] { ButtonWater(); });
    if (buttonPill) pillClick = buttonPill->onClick.Subscribe([this] { ButtonPill(); });
}

void ThisHumanHeadFogs::ButtonMaterial(Rooms::Material material) {
    // The touch that pressed the button is not the camera's.
    if (ManagerCamera* camera = Static_Managers::ManagerCamera()) camera->SwallowTouch();
    // The hobo's record must sit on this same object, otherwise nothing is asked.
    if (ThisHuman* human = gameObject().GetComponent<ThisHuman>()) MaterialAsked.Invoke(*human, material);
}
