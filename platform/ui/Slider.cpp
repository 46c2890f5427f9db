/*
 * Keeps a value inside its range and mirrors it in the anchors of the fill and the handle. Touches
 * go through DragTo, which turns a screen point into a fraction of the track, and on through
 * SetNormalizedValue to Set, where the value is limited, stored, shown and announced, in that
 * order.
 */
#include "platform/ui/Slider.h"

#include "platform/math/Mathf.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

void Slider::SetMinValue(float v) {
    minValue = v;
    Set(value, true);
    // Set returns early when the value still fits, yet its place in the range has moved: 5 of 0 to
    // 10 sits halfway, 5 of 0 to 20 a quarter along.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue = v;
    Set(value, true);
    UpdateVisuals();
}

float Slider::GetNormalizedValue() const { return Mathf::InverseLerp(minValue, maxValue, value); }

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01(v))); }

void Slider::Set(float v, bool notify) {
    // A minimum above the maximum is allowed; the bounds are swapped for the clamp only.
    float clamped = minValue <= maxValue ? Mathf::Clamp(v, minValue, maxValue) : Mathf::Clamp(v, maxValue, minValue);
    if (wholeNumbers) clamped = static_cast<float>(Mathf::RoundHalfEven(clamped));
    if (clamped == value) return;
    value = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
}

void Slider::UpdateVisuals() {
    const Axis axis = AxisOf(direction);
    const bool reversed = IsReversed(direction);
    const float n = GetNormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 min{0, 0}, max{1, 1};
        // At 0.3 the fill spans 0 to 0.3 of the track, or 0.7 to 1 when reversed.
        if (reversed)
            SetAlong(min, axis, 1 - n);
        else
            SetAlong(max, axis, n);
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 min{0, 0}, max{1, 1};
        const float at = reversed ? 1 - n : n;
        SetAlong(min, axis, at);
        SetAlong(max, axis, at);
        handle->SetAnchors(min, max);
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // Cleared first because GrabHandle writes it only on a hit; a press elsewhere must put the
    // handle's centre under the finger.
    grabOffset = {};
    // Taken by the handle, the value stays until the finger moves; elsewhere it jumps there.
    if (!GrabHandle(handleRect.Get(), data.position, grabOffset)) DragTo(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsActiveAndEnabled() && IsInteractable()) DragTo(data);
}

void Slider::DragTo(const PointerEventData& data) {
    RectTransform* moving = handleRect.Get() ? handleRect.Get() : fillRect.Get();
    RectTransform* area = moving ? moving->ParentRect() : nullptr;
    Vector2 local;
    if (!area || !area->ScreenPointToLocal(data.position, local)) return;
    const Axis axis = AxisOf(direction);
    const Rect r = area->GetRect();
    const float length = Along(r.Size(), axis);
    if (length <= 0) return;
    // On a track from -100 with length 200, a touch at 50 held 10 past the centre gives (40 + 100)
    // / 200 = 0.7, or 0.3 when reversed.
    const float n = (Along(local - grabOffset, axis) - Along(r.Min(), axis)) / length;
    SetNormalizedValue(IsReversed(direction) ? 1 - Mathf::Clamp01(n) : n);
}

}  // namespace platform::ui
