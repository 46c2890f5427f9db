#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Hook.h"
#include "platform/events/Subscription.h"
#include "platform/math/Vector.h"
#include "platform/ui/EventHandlers.h"

namespace Hobo::Rewards {
class Reward;
}
namespace platform::ui {
class Image;
class SoftMaskable;
}  // namespace platform::ui

// A piece of trash on the search board that the finger pushes about; its release is handed to the
// board, which decides where it stays.
class TrashImageDrag : public platform::Component,
                       public platform::ui::IPointerDownHandler,
                       public platform::ui::IPointerUpHandler,
                       public platform::ui::IInitializePotentialDragHandler,
                       public platform::ui::IBeginDragHandler,
                       public platform::ui::IDragHandler {
public:
    platform::Hook<TrashImageDrag&, platform::ui::PointerEventData&> OnDropped;
    bool IsInBackpack = false;
    platform::Ref<platform::GameObject> TrashCanParent;  // the can's area, where it was made
    platform::Ref<platform::ui::Image> img;
    // A release after the board began to close is ignored.
    bool locked = false;

    void OnCreate() override;
    void OnPointerDown(platform::ui::PointerEventData& data) override;
    void OnPointerUp(platform::ui::PointerEventData& data) override;
    void OnInitializePotentialDrag(platform::ui::PointerEventData& data) override;
    void OnBeginDrag(platform::ui::PointerEventData&) override {}
    void OnDrag(platform::ui::PointerEventData& data) override;

    // Back to where the drag began, in half a second.
    void RevertPosition();
    // Clipped by the backpack's shape while it lies in the backpack.
    void SetSoftableMaskComponent(bool isEnabled);
    virtual void ShowTooltip() {}
    virtual void HideTooltip() {}

private:
    platform::Vector3 startDragPosition;  // world: the image may change parents on the way
    platform::Vector3 grabOffset;
    bool held = false;
    platform::Ref<platform::ui::SoftMaskable> softMaskable;
};

// A find on the board: a reward the player may drag into the backpack.
class RewardImageDrag : public TrashImageDrag {
public:
    std::shared_ptr<Hobo::Rewards::Reward> reward;
    platform::Hook<RewardImageDrag&, platform::ui::PointerEventData&> OnRewardDropped;

    void OnCreate() override;
    void OnPointerDown(platform::ui::PointerEventData& data) override;
    void OnDrag(platform::ui::PointerEventData& data) override;
    void ShowTooltip() override;
    void HideTooltip() override;

private:
    platform::Subscription forward;
};
