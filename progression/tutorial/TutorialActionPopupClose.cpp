/*
 * Listens to whichever of the dialog and info popups are open at set-up and completes on the first
 * close. With neither open, Setup returns false.
 */
#include "progression/tutorial/TutorialActionPopupClose.h"

#include "progression/ManagerTutorial.h"
#include "progression/tutorial/TutorialPopup.h"

bool TutorialActionPopupClose::Setup(ManagerTutorial& tutorial, const std::string&) {
    tutorialManager = &tutorial;
    // Only an open popup can close.
    for (TutorialPopup* popup : {tutorial.dialogPanel.Get(), tutorial.infoPanel.Get()})
        if (popup && popup->IsOpen()) listening.push_back(popup->OnPopupCompleted.Subscribe([this] {
            Skip();
            Complete();
        }));
    return !listening.empty();
}
