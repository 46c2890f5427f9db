#include "progression/tutorial/TutorialActionSelectBuildPanel.h"

#include <climits>

#include "progression/ManagerTutorial.h"

bool TutorialActionSelectBuildPanel::Setup(ManagerTutorial& tutorial, const std::string& target) {
    tutorialManager = &tutorial;
    // Touches are held off before the list moves.
    tutorial.ShowMask({}, INT_MAX);
    self = std::make_shared<TutorialActionSelectBuildPanel*>(this);
    std::weak_ptr<TutorialActionSelectBuildPanel*> alive = self;
    BuildCardRequest request{target, locked, [alive] {
                                 if (auto action = alive.lock()) (*action)->OnSelected();
                             }};
    CardAsked.Invoke(request);
    if (request.taken) return true;
    // An unknown card would never arrive, and the mask would hold every touch for ever.
    Skip();
    return false;
}

void TutorialActionSelectBuildPanel::OnSelected() {
    Skip();
    Complete();
}

void TutorialActionSelectBuildPanel::Skip() {
    if (!self) return;
    self.reset();
    tutorialManager->HideMask();
}
