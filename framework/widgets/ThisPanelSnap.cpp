/*
 * Has the swipe handler build its pages on the first frame and again when the content's child
 * count changes, and passes card steps on to it.
 */
#include "framework/widgets/ThisPanelSnap.h"

#include "framework/widgets/ScrollSwipeHandler.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

void ThisPanelSnap::OnFirstFrame() { Initialize(); }

void ThisPanelSnap::OnFrame() {
    const int count = content->transform().ChildCount();
    // A rebuild sets the handler's current page back to the first, so it must not run every frame.
    if (count == childsCount) return;
    Initialize();
    childsCount = count;
}

void ThisPanelSnap::Initialize() {
    // With no scrollbar the pages are content positions; the spacing of 0 counts only if the
    // content has no layout group.
    swipeHandler->InitializeSwipeHandler(platform::ui::RectTransform::Of(*content), nullptr, visibleCards, 0);
}

void ThisPanelSnap::NextCardR() { swipeHandler->ScrollToNextElement(); }

void ThisPanelSnap::NextCardL() { swipeHandler->ScrollToPreviousElement(); }
