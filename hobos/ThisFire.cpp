/*
 * Turns taps on a burning place into a pour, and keeps flame, fighter and active state in step
 * with the life left. A tap on the flame brings up the water button, whose click raises
 * WaterAsked; PourWaterOnFire then spends the bottle. From there pouringWater guards the place:
 * life changes, new requests and a second pour are turned away until the PourWater routine clears
 * it. Burnt out or doused, the place ends in fireLifeTime, which hides the object.
 */
#include "hobos/ThisFire.h"

#include "framework/camera/ManagerCamera.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisPlacesFire.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "services/analytics/Analytics.h"
#include "shelter/ManagerIncome.h"

void ThisFire::OnCreate() {
    if (buttonFire) fireClick = buttonFire->onClick.Subscribe([this] { ButtonFire(); });
    if (buttonWater) waterClick = buttonWater->onClick.Subscribe([this] { ButtonWater(); });
    if (buttonWater) buttonWater->gameObject().SetActive(false);
}

ThisPlacesFire* ThisFire::Places() const {
    const platform::Transform* parent = transform().GetParent();
    return parent ? parent->gameObject().GetComponent<ThisPlacesFire>() : nullptr;
}

void ThisFire::human(platform::GameObject* value) {
    _human = value;
    if (ThisPlacesFire* places = value ? Places() : nullptr) places->fought = true;
    FireHeadFogsSet();
}

// Negative values count as 0, and the flame shrinks evenly: with initFireLifeTime 20, a value of 5
// gives scale 0.25. An initial life of 0 gives scale 0 instead of a division by zero.
void ThisFire::fireLifeTime(float value) {
    if (pouringWater) return;
    _fireLifeTime = value > 0 ? value : 0;
    const float scale = initFireLifeTime > 0 ? _fireLifeTime / initFireLifeTime : 0;
    if (fire) fire->transform().localScale = {scale, scale, 1};
    if (_fireLifeTime > 0) return;
    gameObject().SetActive(false);
    // His place burnt out under him: he panics again.
    if (ThisHuman* fighter = _human ? _human->GetComponent<ThisHuman>() : nullptr) {
        fighter->HumanFireWaterStop();
        fighter->PanicStart();
    }
}

void ThisFire::FireHeadFogsSet() {
    const ThisPlacesFire* places = Places();
    if (!places) return;
    for (ThisHuman* hobo : places->PeopleInFire())
        if (hobo->isAlive && !places->FireGetChoked(hobo->gameObject())) hobo->HeadFogExtinguisherSet();
}

void ThisFire::ButtonFire() {
    if (pouringWater || !Burns()) return;
    ManagerCamera* camera = Static_Managers::ManagerCamera();
    if (camera) {
        camera->SwallowTouch();
        // The callback outlives this call, so it holds a Ref and checks it, in case the place is
        // gone by the next touch.
        camera->WatchTapOutside(buttonWater ? &buttonWater->gameObject() : nullptr, [self = platform::Ref<ThisFire>(this)] {
            if (self) self->ButtonWaterNotClicked();
        });
    }
    if (buttonFire) buttonFire->gameObject().SetActive(false);
    if (buttonWater) buttonWater->gameObject().SetActive(true);
}

void ThisFire::ButtonWaterNotClicked() {
    if (buttonWater) buttonWater->gameObject().SetActive(false);
    if (buttonFire) buttonFire->gameObject().SetActive(!pouringWater);
}

void ThisFire::ButtonWater() {
    if (ManagerCamera* camera = Static_Managers::ManagerCamera()) {
        camera->SwallowTouch();
        camera->ClearClickedGlobalCanvasObject();
    }
    // The buttons go back before the hook runs; if a listener pours at once, PourWaterOnFire hides
    // the flame button and nothing here shows it again.
    ButtonWaterNotClicked();
    if (!pouringWater && Burns()) WaterAsked.Invoke(*this);
}

bool ThisFire::PourWaterOnFire() {
    ManagerIncome* income = Static_Managers::ManagerIncome();
    if (pouringWater || !Burns() || !income || income->currentWater <= 0) return false;
    income->currentWater -= 1;
    Analytics::Analytics::CreateEvent("currency_water_spend", 2).AddParam("value", 1).AddParam("place", "fire").Send();
    // Out at once, so that a save while the water still falls keeps it out; the flame goes with the water.
    _fireLifeTime = 0;
    if (ThisPlacesFire* places = Places()) places->fought = true;
    if (ThisHuman* fighter = _human ? _human->GetComponent<ThisHuman>() : nullptr) {
        fighter->HumanFireWaterStop();
        fighter->PanicStart();
    }
    // This clears _human, so the fighter had to be stopped first. Setting nobody does not mark the
    // room as fought, hence the separate flag above.
    human(nullptr);
    pouringWater = true;
    if (buttonFire) buttonFire->gameObject().SetActive(false);
    StartRoutine(PourWater());
    return true;
}

platform::Routine ThisFire::PourWater() {
    if (water) water->Play();
    while (water && water->IsAlive()) co_await platform::WaitEndOfFrame();
    // The flag must fall first: fireLifeTime returns early while it is set, and the object would
    // stay active.
    pouringWater = false;
    fireLifeTime(0);
}
