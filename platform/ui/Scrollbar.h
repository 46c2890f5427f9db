#pragma once

#include "platform/core/Ref.h"
#include "platform/events/Hook.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SlideDirection.h"

namespace platform::ui {

class RectTransform;

// A handle that covers `size` (0 to 1) of its track and sits at `value` (0 to 1) of
// the room left; dragging the handle sets the value. A scroll view keeps both in step
// with its content.
class Scrollbar : public Selectable,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler {
public:
    Ref<RectTransform> handleRect;
    SlideDirection direction = SlideDirection::LeftToRight;
    Hook<float> onValueChanged;

    float GetValue() const { return value; }
    // Clamped to 0..1; calls onValueChanged when it changes.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float GetSize() const { return size; }
    void SetSize(float v);

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();

    float value = 0;
    float size = 0.2f;
    Vector2 grabOffset;  // where the handle was taken, from its centre
};

}  // namespace platform::ui
