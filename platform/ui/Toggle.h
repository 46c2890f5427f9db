#pragma once

#include "platform/events/Hook.h"
#include "platform/ui/Selectable.h"

namespace platform::ui {

// An on/off control: a click flips it; its mark graphic shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    Hook<bool> onValueChanged;

    bool GetIsOn() const { return isOn; }
    // Calls onValueChanged when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(PointerEventData& data) override;
    void OnEnable() override;

private:
    void ShowMark();

    bool isOn = true;
};

}  // namespace platform::ui
