/*
 * Leads the player to one UI button and completes on that button's own click event, so the mask
 * needs no tap callback. Setup returns false before it changes anything when the button is absent
 * or hidden; otherwise it locks the camera, subscribes and starts a loop that measures the button
 * again every FOLLOW_SECONDS. A click and Skip both end in Clean, which undoes this once.
 */
#include "progression/tutorial/TutorialActionUIButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "progression/ManagerTutorial.h"
#include "progression/tutorial/TutorialArrow.h"

bool TutorialActionUIButton::Setup(ManagerTutorial& tutorial, const std::string& target) {
    tutorialManager = &tutorial;
    platform::GameObject* found = tutorial.FindUI(target);
    auto* button = found ? found->GetComponent<platform::ui::Button>() : nullptr;
    // A button that is not shown could never be clicked.
    if (!button || !found->IsActiveInHierarchy()) return false;
    targetButton = button;
    setUp = true;
    tutorial.LockCamera(this, true);
    clicked = button->onClick.Subscribe([this] { OnTargetClicked(); });
    tutorial.ShowPopupDimmers(false);
    const platform::Rect rect = GetUIRect(platform::ui::RectTransform::Of(*found));
    tutorial.ShowMask(rect, 3);
    tutorial.PointArrowAt(rect);
    updatePositionSeq.Start(FOLLOW_SECONDS, [this] { UpdatePositions(); });
    return true;
}

void TutorialActionUIButton::UpdatePositions() {
    // The button may be destroyed while the loop runs; the hole and the arrow then stay where they
    // were.
    if (!targetButton) return;
    const platform::Rect rect = GetUIRect(platform::ui::RectTransform::Of(targetButton->gameObject()));
    tutorialManager->MoveMask(rect);
    if (TutorialArrow* arrow = tutorialManager->arrow.Get()) arrow->UpdatePosition(rect);
}

void TutorialActionUIButton::OnTargetClicked() {
    Clean();
    Complete();
}

void TutorialActionUIButton::Clean() {
    if (!setUp) return;
    setUp = false;
    updatePositionSeq.Stop();
    clicked = {};
    tutorialManager->LockCamera(this, false);
    tutorialManager->HideArrow();
    tutorialManager->HideMask();
    tutorialManager->ShowPopupDimmers(true);
}
