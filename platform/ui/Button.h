#pragma once

#include "platform/events/Hook.h"
#include "platform/ui/Selectable.h"

namespace platform::ui {

// A control that calls onClick when a press on it is released over it, while it is interactable.
class Button final : public Selectable, public IPointerClickHandler {
public:
    Hook<> onClick;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace platform::ui
