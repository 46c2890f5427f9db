/*
 * Builds and runs the tween sequences behind the steps of a lootbox opening. Start sets the
 * opening scales and visibility and fills the step's sequence; Play then makes its completion
 * finish the step. A tap or a press of the collect button kills the sequence and reports a finish
 * or a skip, which decides whether the chain may drop the following step. The steps share one
 * context and work on the same objects, so each starts from the scales and visibility the one
 * before left.
 */
#include "progression/lootbox/ThisPanelLootboxAnimations.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/lootbox/ThisPanelLootboxSlots.h"

using platform::Ease;
using platform::Sequence;
using platform::Transform;
using platform::Tween;
using platform::Tweens;
using platform::TransformTweens;

namespace ThisPanelLootboxAnimations {

namespace {

Tween Scale(Transform& t, float to, float seconds) { return TransformTweens::Scale(t, to, seconds); }
Tween Scale(platform::Component& c, float to, float seconds) { return Scale(c.transform(), to, seconds); }

void SetScale(platform::Component& c, float s) { c.transform().localScale = {s, s, 0}; }

// The getter and setter check a Ref because the graphic may be destroyed while the tween runs.
Tween Colour(platform::ui::Graphic& graphic, platform::Color to, float seconds) {
    platform::Ref<platform::ui::Graphic> held = &graphic;
    return Tweens::To<platform::Color>([held] { return held ? held->color : platform::Color::Clear(); },
                                       [held](platform::Color c) {
                                           if (held) held->color = c;
                                       },
                                       to, seconds)
        .SetTarget(graphic.gameObject());
}

// Three beats of a scale: to a, b and c in the given times; the first with its own ease.
Sequence Beat(platform::Component& c, float a, float ta, float b, float tb, float last, float tl,
              Ease first = Ease::OutQuad) {
    // Each Append starts where the previous beat ends, so the whole lasts ta + tb + tl.
    Sequence beat = Tweens::NewSequence();
    beat.Append(Scale(c, a, ta).SetEase(first)).Append(Scale(c, b, tb)).Append(Scale(c, last, tl));
    return beat;
}

void SetActive(platform::Component* c, bool active) {
    if (c) c->gameObject().SetActive(active);
}

constexpr platform::Color whiteClear{1, 1, 1, 0};

}  // namespace

void Step::Play() {
    // Capturing this is sound because the destructor kills the sequence before the step is gone.
    // Looping steps don't call Play, since they have no completion to report.
    sequence.OnComplete([this] { Finished(); });
}

void Step::ListenToCollect(std::function<void()> onPressed) {
    // Without a button in the context nothing is subscribed, and the step runs on its sequence
    // alone.
    if (ctx->collectBtn) collect = ctx->collectBtn->onClick.Subscribe(std::move(onPressed));
}

void LootboxDisplayAnimation::Start() {
    ThisPanelLootboxSlot& box = *ctx->lootbox;
    platform::ui::Text& caption = *ctx->tapToOpenText;
    caption.gameObject().SetActive(true);
    SetScale(caption, 0.5f);
    box.gameObject().SetActive(true);
    SetScale(box, 0.5f);
    sequence = Tweens::NewSequence();
    // Join runs the caption's tween alongside the box's, so both bounce together. The bounce takes
    // 0.8 seconds and the pause brings the step to 1.8.
    sequence.Append(Scale(box, 1, 0.4f)).Join(Scale(caption, 1, 0.4f));
    sequence.Append(Scale(box, 0.8f, 0.2f)).Join(Scale(caption, 0.8f, 0.2f));
    sequence.Append(Scale(box, 1, 0.2f)).Join(Scale(caption, 1, 0.2f));
    sequence.AppendInterval(1);
    Play();
}

void LootboxDisplayAnimation::Touch() {
    // The sequence must stop before the skip is reported, because the next step can start inside
    // that call and animate the same box. The box is put at full size as the burst shrinks it from
    // its current scale. As a skip, this also drops the wait for a tap, so one tap leads straight
    // to the burst.
    Stop();
    if (ctx->lootbox) ctx->lootbox->transform().localScale = {1, 1, 0};
    Skipped();
}

void LootboxWaitForClickAnimation::Start() {
    ThisPanelLootboxSlot& box = *ctx->lootbox;
    platform::ui::Text& caption = *ctx->tapToOpenText;
    sequence = Tweens::NewSequence();
    // The caption copies the box's scale, while the trash picture, if there is one, swings less.
    const auto beat = [&](float boxTo, float trashTo, float seconds) {
        sequence.Append(Scale(box, boxTo, seconds)).Join(Scale(caption, boxTo, seconds));
        if (box.trash) sequence.Join(Scale(*box.trash, trashTo, seconds));
    };
    beat(1.2f, 1.05f, 0.3f);
    beat(0.9f, 0.95f, 0.3f);
    beat(1, 1, 0.1f);
    sequence.AppendInterval(4);
    // The loop has no end of its own: 0.7 seconds of bounce and 4 of rest repeat until Touch
    // finishes the step.
    sequence.SetLoops(-1);
}

void LootboxWaitForClickAnimation::Touch() {
    Stop();
    Finished();
}

void LootboxExplodeAnimation::Start() {
    ThisPanelLootboxSlot& box = *ctx->lootbox;
    platform::ui::Image& blend = *ctx->blend;
    ctx->tapToOpenText->gameObject().SetActive(false);
    // The blend is made transparent before it is shown, so no colour from an earlier use appears.
    blend.color = whiteClear;
    blend.gameObject().SetActive(true);
    sequence = Tweens::NewSequence();
    // Two seconds of shrinking and half a second of shaking lead up to the white flash.
    sequence.Append(Scale(box, 0.7f, 2).SetEase(Ease::InExpo));
    for (const auto& [to, seconds] : {std::pair{0.75f, 0.1f}, {0.7f, 0.1f}, {0.75f, 0.1f}, {0.7f, 0.1f}, {0.4f, 0.05f},
                                      {0.6f, 0.05f}})
        sequence.Append(Scale(box, to, seconds));
    if (box.trash) {
        sequence.Append(Scale(*box.trash, 3, 0.1f));
        sequence.Join(Colour(blend, platform::Color::White(), 0.1f));
        sequence.Join(Colour(*box.trash, {1, 1, 1, 0.2f}, 0.1f));
    } else {
        sequence.Append(Colour(blend, platform::Color::White(), 0.1f));
    }
    platform::Ref<ThisPanelLootboxSlot> boxRef = &box;
    platform::Ref<platform::ui::Image> blendRef = &blend;
    // The box is hidden at 2.6 seconds, while the blend is fully white, so its disappearance isn't
    // seen. The blend then clears over 0.3 seconds.
    sequence.AppendCallback([boxRef] { SetActive(boxRef.Get(), false); });
    sequence.Append(Colour(blend, whiteClear, 0.3f));
    sequence.AppendCallback([blendRef] { SetActive(blendRef.Get(), false); });
    Play();
}

void LootboxExplodeAnimation::Touch() {
    Stop();
    // The killed sequence won't run its hiding callbacks, so both objects are hidden here.
    SetActive(ctx->lootbox.Get(), false);
    SetActive(ctx->blend.Get(), false);
    Skipped();
}

void RewardsOneByOneDisplayAnimation::Start() {
    const int n = static_cast<int>(ctx->rewards.size());
    ThisPanelLootboxRemaining& remaining = *ctx->remaining;
    platform::Ref<platform::ui::Text> counter = remaining.remainingText;
    if (counter) counter->SetText(std::to_string(n));
    remaining.gameObject().SetActive(true);
    SetScale(remaining, 0);
    for (const auto& slot : ctx->rewards)
        if (slot) SetScale(*slot, 0);
    sequence = Tweens::NewSequence();
    for (int i = 0; i < n; ++i) {
        platform::Ref<ThisPanelLootboxRewardSlot> slot = ctx->rewards[static_cast<std::size_t>(i)];
        if (!slot) continue;
        // The counter tells how many rewards are still to come: with three rewards it reads 2, 1
        // and 0 as they appear. The value is captured per reward, as the callback runs long after
        // the loop.
        sequence.AppendCallback([slot, counter, left = n - 1 - i] {
            SetActive(slot.Get(), true);
            if (counter) counter->SetText(std::to_string(left));
        });
        sequence.Append(Scale(*slot, 1.1f, 0.2f)).Append(Scale(*slot, 0.9f, 0.2f)).Append(Scale(*slot, 1, 0.2f));
        sequence.AppendInterval(1);
        // Each reward takes 2.5 seconds, of which this exit starts at 1.6, and a gap of 0.2
        // follows.
        sequence.Append(Scale(*slot, 0.7f, 0.5f).SetEase(Ease::InExpo));
        sequence.Append(Scale(*slot, 1.1f, 0.2f)).Append(Scale(*slot, 0, 0.2f));
        sequence.AppendCallback([slot] { SetActive(slot.Get(), false); });
        sequence.AppendInterval(0.2f);
    }
    // The counter pops in with the first reward and shrinks away with the last.
    sequence.Insert(0, Scale(remaining, 1.1f, 0.2f));
    sequence.Insert(0.2f, Scale(remaining, 0.9f, 0.2f));
    sequence.Insert(0.4f, Scale(remaining, 1, 0.2f));
    platform::Ref<ThisPanelLootboxRemaining> remainingRef = &remaining;
    if (n > 0) {
        // This is when the last reward starts to leave, given that each slot is present. For three
        // rewards it is 2 * 1.1 + 3 * 1.6 = 7.0 seconds, the same as two full turns of 2.7 plus
        // 1.6. The numbers must change together with the timings in the loop above.
        const float t = static_cast<float>(n - 1) * 1.1f + static_cast<float>(n) * 1.6f;
        sequence.Insert(t, Scale(remaining, 0.7f, 0.5f).SetEase(Ease::InExpo));
        sequence.Insert(t + 0.5f, Scale(remaining, 1.1f, 0.2f));
        sequence.Insert(t + 0.7f, Scale(remaining, 0, 0.2f));
        sequence.InsertCallback(t + 0.9f, [remainingRef] { SetActive(remainingRef.Get(), false); });
    } else {
        // Nothing to show: "0" pops in and goes.
        sequence.Append(Scale(remaining, 0, 0.2f));
        sequence.AppendCallback([remainingRef] { SetActive(remainingRef.Get(), false); });
    }
    Play();
}

void RewardsOneByOneDisplayAnimation::Touch() {
    SetActive(ctx->remaining.Get(), false);
    Stop();
    // Whichever reward was on show is hidden; its scale needs no reset, as the next step sets it.
    for (const auto& slot : ctx->rewards) SetActive(slot.Get(), false);
    Skipped();
}

void RewardsAllDisplayAnimation::Start() {
    ListenToCollect([this] { Pressed(); });
    sequence = Tweens::NewSequence();
    // Inserting at 0 makes the button, the glow and the rewards pulse at the same time.
    const auto pulse = [this](platform::Component& c) { sequence.Insert(0, Beat(c, 1.1f, 0.2f, 0.9f, 0.2f, 1, 0.2f)); };
    if (ctx->collectBtn) {
        ctx->collectBtn->gameObject().SetActive(true);
        pulse(*ctx->collectBtn);
    }
    if (ctx->glow) {
        ctx->glow->gameObject().SetActive(true);
        pulse(*ctx->glow);
    }
    const float n = static_cast<float>(ctx->rewards.size());
    for (std::size_t i = 0; i < ctx->rewards.size(); ++i) {
        ThisPanelLootboxRewardSlot* slot = ctx->rewards[i].Get();
        if (!slot) continue;
        SetActive(slot->glow.Get(), false);
        slot->gameObject().SetActive(true);
        // The row is centred on zero with 400 between neighbours: three rewards stand at -400, 0
        // and 400, two at -200 and 200.
        slot->transform().localPosition = {-200 * (n - 1) + 400 * static_cast<float>(i), 0, 0};
        SetScale(*slot, 0);
        pulse(*slot);
    }
    sequence.AppendInterval(1);
    // The chain keeps ended steps alive, so without this the step would go on hearing the button
    // while the next one waits for it.
    sequence.AppendCallback([this] { Unlisten(); });
    Play();
}

void RewardsAllDisplayAnimation::Pressed() {
    Stop();
    Unlisten();
    // A press during the entrance counts as a skip, so the chain also drops the wait for collect
    // and the player needn't press twice.
    Skipped();
}

void RewardsAllWaitForCollect::Start() {
    ListenToCollect([this] { Pressed(); });
    sequence = Tweens::NewSequence();
    const auto pulse = [this](platform::Component* c) {
        if (c) sequence.Insert(0, Beat(*c, 1.2f, 0.3f, 0.9f, 0.2f, 1, 0.1f));
    };
    pulse(ctx->collectBtn.Get());
    pulse(ctx->glow.Get());
    for (const auto& slot : ctx->rewards) pulse(slot.Get());
    sequence.AppendInterval(4);
    // The pulse repeats every 4.6 seconds until the button is pressed; taps elsewhere do nothing
    // here.
    sequence.SetLoops(-1);
}

void RewardsAllWaitForCollect::Pressed() {
    Stop();
    Unlisten();
    Finished();
}

void RewardsCollect::Start() {
    sequence = Tweens::NewSequence();
    const auto away = [this](platform::Component* c) {
        // All shrink, swell briefly and vanish together within 0.9 seconds. They end at zero scale
        // but stay active, and nothing is credited here.
        if (c) sequence.Insert(0, Beat(*c, 0.7f, 0.5f, 1.1f, 0.2f, 0, 0.2f, Ease::InExpo));
    };
    away(ctx->collectBtn.Get());
    away(ctx->glow.Get());
    for (const auto& slot : ctx->rewards) away(slot.Get());
    Play();
}

}  // namespace ThisPanelLootboxAnimations
