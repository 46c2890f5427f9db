/*
 * Asks for a yes or no before a hobo is sent away. A hobo's go-away event opens the popup and
 * stores him in human; No just closes it, while Yes closes it, makes him leave and reports the
 * count. The stored hobo is not cleared on closing; the next opening replaces him.
 */
#include "hobos/ThisPanelGetRidOf.h"

#include "framework/camera/ManagerCamera.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "hobos/ManagerObjectHumans.h"
#include "hobos/ThisHuman.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "services/analytics/Analytics.h"

ThisPanelGetRidOf::ThisPanelGetRidOf() {
    Static_Panels::s_panelGetRidOf = this;  // known while still hidden and not created
    goAwayAsked = ThisHuman::GoAwayAsked.Subscribe([this](ThisHuman& sentAway) { OpenPanel(sentAway); });
}

void ThisPanelGetRidOf::OnCreate() {
    if (buttonNo) noClick = buttonNo->onClick.Subscribe([this] { ClosePanel(); });
    if (buttonYes) yesClick = buttonYes->onClick.Subscribe([this] { GetRidOf(); });
}

void ThisPanelGetRidOf::OpenPanel(ThisHuman& sentAway) {
    gameObject().SetActive(true);
    if (backlight) backlight->SetActive(true);
    human = &sentAway;
}

void ThisPanelGetRidOf::ClosePanel() {
    gameObject().SetActive(false);
    if (backlight) backlight->SetActive(false);
    if (ManagerCamera* camera = Static_Managers::ManagerCamera()) camera->SwallowTouch();
}

void ThisPanelGetRidOf::GetRidOf() {
    ClosePanel();
    ThisHuman* leaving = human.Get();
    // With no hobo to send away, the popup still closes but nothing is reported.
    if (!leaving) return;
    leaving->GoAway();
    // The count below is read after GoAway has been called.
    const ManagerObjectHumans* humans = Static_Managers::ManagerObjectHumans();
    Analytics::Analytics::CreateEvent("hobo_remove", 2)
        .AddParam("place", "queue")
        .AddParam("value", humans ? humans->GetHumansInShelterCount() : 0)
        .Send();
}
