/*
 * Sets the size once at creation; an object without a scrollbar is left alone.
 */
#include "framework/widgets/ControllScrollBarHandleSize.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Scrollbar.h"

void ControllScrollBarHandleSize::OnCreate() {
    if (auto* scrollbar = gameObject().GetComponent<platform::ui::Scrollbar>()) scrollbar->SetSize(0);
}
