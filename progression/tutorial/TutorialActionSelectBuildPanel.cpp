#include "progression/tutorial/TutorialActionSelectBuildPanel.h"

#include <climits>

#include "framework/registries/Static_Panels.h"
#include "platform/core/GameObject.h"
#include "progression/ManagerTutorial.h"
#include "shelter/ThisPanelBuilding.h"

bool TutorialActionSelectBuildPanel::Setup(ManagerTutorial& tutorial, const std::string& target) {
    tutorialManager = &tutorial;
    ThisPanelBuilding* panel = Static_Panels::s_panelBuilding.Get();
    // An unknown card would never arrive, and the mask would hold every touch for ever.
    if (!panel || !panel->gameObject().IsActiveInHierarchy() || !panel->content ||
        !panel->content->transform().Find(target))
        return false;
    tutorial.ShowMask({}, INT_MAX);
    self = std::make_shared<TutorialActionSelectBuildPanel*>(this);
    std::weak_ptr<TutorialActionSelectBuildPanel*> alive = self;
    panel->GoToCard(target, [alive] {
        if (auto action = alive.lock()) (*action)->OnSelected();
    }, locked);
    return true;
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
