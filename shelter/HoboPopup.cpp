/*
 * Runs a yes-or-no popup about one hobo from opening to closing. PanelOpen stores him, shows the
 * popup and fills it, OnFrame refills it or closes it once Asked gives null, and OnClosed closes
 * his card and lets go of him.
 */
#include "shelter/HoboPopup.h"

#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "hobos/ManagerObjectHumans.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisPanelHoboStats.h"
#include "platform/ui/Button.h"
#include "services/analytics/Analytics.h"

void HoboPopup::OnCreate() {
    ModalPopup::OnCreate();
    if (buttonYes) yesClick = buttonYes->onClick.Subscribe([this] { ButtonYes(); });
    if (buttonNo) noClick = buttonNo->onClick.Subscribe([this] { ButtonNo(); });
}

void HoboPopup::PanelOpen(ThisHuman& asked) {
    human = &asked;
    Show();
    PanelSet();
}

void HoboPopup::OnFrame() {
    // A popup on its way out is neither refilled nor closed a second time.
    if (IsClosing()) return;
    if (!Asked()) {
        PanelClose();
        return;
    }
    PanelSet();
}

void HoboPopup::SendRemoved(const char* place) {
    const ManagerObjectHumans* humans = Static_Managers::ManagerObjectHumans();
    Analytics::Analytics::CreateEvent("hobo_remove", 2)
        .AddParam("place", place)
        .AddParam("value", humans ? humans->GetHumansInShelterCount() : 0)
        .Send();
}

void HoboPopup::OnClosed() {
    if (ThisPanelHoboStats* card = Static_Panels::s_hoboCard.Get()) card->ButtonClosePanel();
    human.Reset();
}
