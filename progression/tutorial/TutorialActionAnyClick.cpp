#include "progression/tutorial/TutorialActionAnyClick.h"

#include "progression/ManagerTutorial.h"

bool TutorialActionAnyClick::Setup(ManagerTutorial& tutorial, const std::string& target) {
    tutorialManager = &tutorial;
    arrowShown = tutorial.PointArrowAtUI(target);
    return true;
}

void TutorialActionAnyClick::HandleTouch(const platform::Touch& touch) {
    // Only a new press: the finger that closed the last step's popup does not also skip this one.
    if (touch.phase != platform::TouchPhase::Began) return;
    Skip();
    Complete();
}

void TutorialActionAnyClick::Skip() {
    if (arrowShown) tutorialManager->HideArrow();
    arrowShown = false;
}
