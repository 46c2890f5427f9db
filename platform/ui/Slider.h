#pragma once

#include "platform/core/Ref.h"
#include "platform/events/Hook.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SlideDirection.h"

namespace platform::ui {

class RectTransform;

// A value between a minimum and a maximum, shown by a fill stretched from the start
// and a handle at the value; a press or a drag along it sets the value.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SlideDirection direction = SlideDirection::LeftToRight;
    bool wholeNumbers = false;
    Hook<float> onValueChanged;

    float GetValue() const { return value; }
    // Clamped to the range (and rounded with wholeNumbers); calls onValueChanged when it changes.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float GetMinValue() const { return minValue; }
    float GetMaxValue() const { return maxValue; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    float GetNormalizedValue() const;
    void SetNormalizedValue(float v);

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void DragTo(const PointerEventData& data);

    float minValue = 0, maxValue = 1, value = 0;
    Vector2 grabOffset;  // where the handle was taken, from its centre
};

}  // namespace platform::ui
