/*
 * Turns pointer events into moving a picture and reports its release through a hook. OnPointerDown
 * records the start position and the grab offset, OnDrag applies that offset, and OnPointerUp
 * invokes OnDropped, whose subscriber decides between staying and RevertPosition. A find passes
 * the same event on as OnRewardDropped and drives the shared tooltip through the two virtual
 * hooks. The held and locked flags decide which events count.
 */
#include "progression/trash/TrashImageDrag.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/SoftMask.h"
#include "progression/Rewards.h"
#include "progression/trash/TrashHandler.h"
#include "progression/trash/TrashItemTooltip.h"

namespace {
// The world point under a pointer, on the canvas of the object.
bool PointerWorld(const platform::GameObject& object, platform::Vector2 screen, platform::Vector3& world) {
    const platform::ui::Canvas* canvas = platform::ui::Canvas::RootFor(object);
    return canvas && canvas->ScreenToWorld(screen, object.transform().GetPosition().z, world);
}
}  // namespace

void TrashImageDrag::OnCreate() {
    img = gameObject().GetComponent<platform::ui::Image>();
    if (img) img->alphaHitTestMinimumThreshold = 0.5f;
    // Remembers the parent at creation, so a find can return here after it has lain in the
    // backpack.
    if (platform::Transform* parent = transform().GetParent()) TrashCanParent = &parent->gameObject();
    auto& maskable = gameObject().AddComponent<platform::ui::SoftMaskable>();
    maskable.SetEnabled(false);
    softMaskable = &maskable;
}

// The picture follows from the first movement instead of waiting for the drag threshold.
void TrashImageDrag::OnInitializePotentialDrag(platform::ui::PointerEventData& data) { data.useDragThreshold = false; }

void TrashImageDrag::OnPointerDown(platform::ui::PointerEventData& data) {
    if (locked) return;
    held = true;
    // Ends a running revert before the position is read; otherwise a point midway would become the
    // new start.
    platform::TransformTweens::Kill(transform(), true);
    startDragPosition = transform().GetPosition();
    SetSoftableMaskComponent(false);
    // Lifts a bagged find out of the bag's clipping while it is dragged, and the last sibling is
    // drawn above the others. IsInBackpack stays set, which tells the board where the find came
    // from.
    if (TrashCanParent) transform().SetParent(&TrashCanParent->transform(), true);
    transform().SetAsLastSibling();
    platform::Vector3 at;
    // Keeps the picture from jumping to centre on the finger. Grabbed at (90, 45) with its
    // position at (100, 50), the offset is (10, 5), so a finger at (200, 100) puts it at (210,
    // 105).
    grabOffset = PointerWorld(gameObject(), data.position, at) ? transform().GetPosition() - at : platform::Vector3{};
    ShowTooltip();
}

void TrashImageDrag::OnDrag(platform::ui::PointerEventData& data) {
    if (!held || locked) return;
    platform::Vector3 at;
    if (PointerWorld(gameObject(), data.position, at)) {
        at.x += grabOffset.x;
        at.y += grabOffset.y;
        at.z = transform().GetPosition().z;
        transform().SetPosition(at);
    }
}

// If the picture was locked during the drag, no drop is reported, but the tooltip is still hidden.
void TrashImageDrag::OnPointerUp(platform::ui::PointerEventData& data) {
    if (!held) return;
    held = false;
    if (!locked) OnDropped.Invoke(*this, data);
    HideTooltip();
}

void TrashImageDrag::RevertPosition() {
    platform::TransformTweens::Move(transform(), startDragPosition, 0.5f).SetEase(platform::Ease::OutExpo);
}

void TrashImageDrag::SetSoftableMaskComponent(bool isEnabled) {
    if (softMaskable) softMaskable->SetEnabled(isEnabled);
}

void RewardImageDrag::OnCreate() {
    TrashImageDrag::OnCreate();
    // Subscribers to a find get it with its own type and need no cast.
    forward = OnDropped.Subscribe([this](TrashImageDrag&, platform::ui::PointerEventData& data) {
        OnRewardDropped.Invoke(*this, data);
    });
}

void RewardImageDrag::OnPointerDown(platform::ui::PointerEventData& data) {
    TrashImageDrag::OnPointerDown(data);
    // Comes after the base call, which fills and shows the card through ShowTooltip, so the card
    // is placed with its new content.
    if (TrashItemTooltip* tooltip = TrashHandler::ItemTooltip.Get()) tooltip->Follow(data.position);
}

void RewardImageDrag::OnDrag(platform::ui::PointerEventData& data) {
    TrashImageDrag::OnDrag(data);
    if (TrashItemTooltip* tooltip = TrashHandler::ItemTooltip.Get()) tooltip->Follow(data.position);
}

void RewardImageDrag::ShowTooltip() {
    TrashItemTooltip* tooltip = TrashHandler::ItemTooltip.Get();
    if (!tooltip || !reward) return;
    tooltip->InitializeTooltip(*reward);
    tooltip->Show();
}

void RewardImageDrag::HideTooltip() {
    if (TrashItemTooltip* tooltip = TrashHandler::ItemTooltip.Get()) tooltip->Hide();
}
