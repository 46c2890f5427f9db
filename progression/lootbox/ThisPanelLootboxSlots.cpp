/*
 * Starts the turning of a slot's glow when the slot is created; a missing glow is skipped.
 */
#include "progression/lootbox/ThisPanelLootboxSlots.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"

void LootboxGlow::Spin(platform::ui::Image* glow) {
    if (!glow) return;
    platform::Transform& t = glow->transform();
    // Linear easing keeps the speed even where one loop runs into the next.
    platform::TransformTweens::LocalRotate(t, t.localRotation + 180, 10)
        .SetEase(platform::Ease::Linear)
        .SetLoops(-1, platform::LoopType::Incremental);
}

void ThisPanelLootboxSlot::OnCreate() { LootboxGlow::Spin(glow.Get()); }

void ThisPanelLootboxRewardSlot::OnCreate() { LootboxGlow::Spin(glow.Get()); }
