/*
 * Shows a value and a size as the handle's anchors on its parent, the track, and turns drags along
 * the track back into a value. Because anchors are fractions, the handle keeps its place when the
 * track is resized.
 */
#include "platform/ui/Scrollbar.h"

#include "platform/math/Mathf.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

void Scrollbar::Set(float v, bool notify) {
    const float clamped = Mathf::Clamp01(v);
    // An unchanged value ends here, which stops listeners that set the same value again from
    // looping.
    if (clamped == value) return;
    value = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
}

void Scrollbar::SetSize(float v) {
    const float clamped = Mathf::Clamp01(v);
    if (clamped == size) return;
    size = clamped;
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    const Axis axis = AxisOf(direction);
    // The handle travels only over what its size leaves free. Size 0.25 and value 0.2 give 0.15,
    // so it spans 0.15 to 0.4, or 0.6 to 0.85 when reversed.
    const float movement = value * (1 - size);
    Vector2 min{0, 0}, max{1, 1};
    if (IsReversed(direction)) {
        SetAlong(min, axis, 1 - movement - size);
        SetAlong(max, axis, 1 - movement);
    } else {
        SetAlong(min, axis, movement);
        SetAlong(max, axis, movement + size);
    }
    handle->SetAnchors(min, max);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Scrollbar::OnBeginDrag(PointerEventData& data) {
    grabOffset = {};
    GrabHandle(handleRect.Get(), data.position, grabOffset);
}

void Scrollbar::OnDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    RectTransform* handle = handleRect.Get();
    RectTransform* track = handle ? handle->ParentRect() : nullptr;
    Vector2 local;
    if (!track || !track->ScreenPointToLocal(data.position, local)) return;
    const Axis axis = AxisOf(direction);
    const Rect r = track->GetRect();
    const float length = Along(r.Size(), axis);
    const float room = length * (1 - size);
    // A handle that fills the track cannot move, and dividing by its room would fail.
    if (room <= 0) return;
    // The handle's near edge follows the finger, less where the handle was taken.
    const float edge = Along(local - grabOffset, axis) - Along(r.Min(), axis) - length * size / 2;
    // On a track of 200 with size 0.25 the room is 150; a handle centred at 100 has its edge at
    // 75, which gives 0.5.
    const float v = edge / room;
    SetValue(IsReversed(direction) ? 1 - v : v);
}

}  // namespace platform::ui
