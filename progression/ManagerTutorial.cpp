#include "progression/ManagerTutorial.h"

#include "framework/settings/SettingsView.h"

void ManagerTutorial::OnCreate() {
    instance = this;
    SettingsView::tutorialRunning = [] { return !NoTutorialRunning(); };
}

void ManagerTutorial::OnDestroy() {
    if (instance == this) instance = nullptr;
}
