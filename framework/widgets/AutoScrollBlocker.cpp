/*
 * Turns enabling and disabling into writes to one axis flag of the ScrollRect, chosen by
 * orintation. Disabling acts at once, enabling through a routine.
 */
#include "framework/widgets/AutoScrollBlocker.h"

#include "platform/core/GameObject.h"
#include "platform/routines/Routine.h"
#include "platform/ui/ScrollRect.h"

void AutoScrollBlocker::OnFirstFrame() { scrollRect = gameObject().GetComponent<platform::ui::ScrollRect>(); }

void AutoScrollBlocker::OnEnable() {
    if (!scrollRect) return;
    // The component is a parameter because a coroutine keeps its parameters in its own frame; a
    // capture would belong to the temporary lambda and be gone after the wait.
    StartRoutine([](AutoScrollBlocker* self) -> platform::Routine {
        co_await platform::NextFrame();
        self->EnableScrolling();
    }(this));
}

void AutoScrollBlocker::OnDisable() {
    if (scrollRect) DisableScrolling();
}

void AutoScrollBlocker::EnableScrolling() { SetScrolling(true); }

void AutoScrollBlocker::DisableScrolling() { SetScrolling(false); }

// Uses scrollRect untested, so callers must make sure it is set.
void AutoScrollBlocker::SetScrolling(bool on) {
    if (orintation == Orientation::Horizontal)
        scrollRect->horizontal = on;
    else
        scrollRect->vertical = on;
}
