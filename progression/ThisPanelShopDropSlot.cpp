/*
 * Plays the picture of a resource gain on a counter display. ShowDrop checks its parts, launches a
 * rising label and a staggered stream of icons, and starts a routine that counts the number up
 * beside them. The display's own CanvasGroup fades in at the start and out after the last icon.
 * Label and icons are children of floatingParent and normally destroy themselves; OnDisable clears
 * whatever a cut-short show leaves there.
 */
#include "progression/ThisPanelShopDropSlot.h"

#include <algorithm>
#include <cmath>

#include "framework/content/ContentDataTable.h"
#include "framework/registries/Static_Managers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shelter/ManagerResource.h"

using platform::Tweens;
using platform::Vector2;
using platform::Vector3;

namespace {

// The tween outlives this call and may outlive the group, so both lambdas hold a Ref and check it
// on each use. The target is the group's own object, which lets the fade be killed through that
// object.
platform::Tween Fade(platform::ui::CanvasGroup& group, float alpha, float duration) {
    platform::Ref<platform::ui::CanvasGroup> held = &group;
    return Tweens::To<float>([held] { return held ? held->alpha : 0.0f; },
                             [held](float a) {
                                 if (held) held->alpha = a;
                             },
                             alpha, duration)
        .SetTarget(group.gameObject());
}

}  // namespace

void ThisPanelShopDropSlot::OnCreate() { Group(); }

platform::ui::CanvasGroup& ThisPanelShopDropSlot::Group() {
    // The group is added on first need, so callers can rely on the reference even when the object
    // was set up without one.
    if (auto* group = gameObject().GetComponent<platform::ui::CanvasGroup>()) return *group;
    return gameObject().AddComponent<platform::ui::CanvasGroup>();
}

std::string ThisPanelShopDropSlot::Whole(float value) {
    if (!std::isfinite(value)) return "0";
    // llround has no defined result outside the 64-bit range, which ends near 9.22e18, so the
    // value is clamped just inside it first. Infinity and NaN have already become "0".
    return std::to_string(std::llround(std::clamp(value, -9.0e18f, 9.0e18f)));
}

std::vector<Vector3> ThisPanelShopDropSlot::Curve(Vector2 start, Vector2 target) {
    // From start (0, 0) to target (100, 200) this gives the end (100, 200) and the control points
    // (50, 0) and (100, 20): the icon leaves sideways and then climbs.
    return {{target.x, target.y, 0}, {(target.x + start.x) * 0.5f, start.y, 0}, {target.x, (target.y + start.y) * 0.1f, 0}};
}

Vector2 ThisPanelShopDropSlot::Target() const {
    // The icon's centre whatever its pivot.
    const auto corners = platform::ui::RectTransform::Of(currencyImg->gameObject()).GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre.
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

void ThisPanelShopDropSlot::ShowDrop(const std::string& currency, float value, Vector2 startPosition) {
    const ContentRow* row = resourcesData ? resourcesData->GetRow(currency) : nullptr;
    ManagerResource* resources = Static_Managers::ManagerResource();
    if (!row || !resources || !amountText || !currencyImg || !floatingParent) {
        platform::Log::Error("The drop of \"" + currency + "\" is not shown: no such resource or no display.");
        return;
    }
    const auto sprite = platform::SpriteLibrary::Get().Find("Graphics/" + (*row)["img"].ToText());
    currencyImg->sprite = sprite;
    // The count runs from this stock to stock plus value, so the gain must not be credited before
    // this call, or it would be counted twice on screen.
    const float current = resources->Get(currency);
    amountText->SetText(Whole(current));
    platform::World& world = platform::World::Get();
    platform::Transform& parent = floatingParent->transform();
    const Vector3 start{startPosition.x, startPosition.y, 0};

    platform::GameObject& label = world.Instantiate(floatingTextPrefab, &parent);
    label.transform().SetPosition(start);
    if (auto* text = label.GetComponentInChildren<platform::ui::Text>(true)) {
        text->SetText("+" + Whole(value));
        platform::Ref<platform::ui::Text> held = text;
        platform::Ref<platform::GameObject> labelRef = &label;
        platform::Color clear = text->color;
        clear.a = 0;
        Tweens::To<platform::Color>([held] { return held ? held->color : platform::Color::Clear(); },
                                    [held](platform::Color c) {
                                        if (held) held->color = c;
                                    },
                                    clear, 0.5f)
            .SetDelay(0.5f)
            .SetTarget(label)
            .OnComplete([labelRef] {
                if (labelRef) platform::World::Get().Destroy(labelRef.Get());
            });
    }
    platform::TransformTweens::MoveY(label.transform(), start.y + 100, 1).SetEase(platform::Ease::OutExpo);

    platform::ui::CanvasGroup& group = Group();
    platform::Sequence main = Tweens::NewSequence();
    // Tying the main sequence to this object is what lets OnDisable kill it.
    main.SetTarget(gameObject());
    main.Insert(0, Fade(group, 1, 0.25f));
    const std::vector<Vector3> curve = Curve(startPosition, Target());
    for (int i = 0; i < iconCount; ++i) {
        platform::GameObject& icon = world.Instantiate(floatingIconPrefab, &parent);
        icon.transform().SetPosition(start);
        icon.transform().localScale = {0, 0, 0};
        auto* iconGroup = icon.GetComponent<platform::ui::CanvasGroup>();
        if (!iconGroup) iconGroup = &icon.AddComponent<platform::ui::CanvasGroup>();
        // Icons start invisible and at zero scale, so those still waiting for their turn don't
        // show at the start point.
        iconGroup->alpha = 0;
        if (auto* image = icon.GetComponentInChildren<platform::ui::Image>(true)) image->sprite = sprite;
        platform::Ref<platform::GameObject> iconRef = &icon;
        // One flight lasts 0.6 seconds: the path takes 0.56, and the fade-out runs from 0.35 to
        // 0.6. The callback is appended, so it destroys the icon only after the longest of these.
        platform::Sequence flight = Tweens::NewSequence();
        flight.Insert(0, Fade(*iconGroup, 1, 0.29f).SetEase(platform::Ease::Linear));
        flight.Insert(0, platform::TransformTweens::Path(icon.transform(), curve, iconFlight, 10)
                             .SetEase(platform::Ease::Linear));
        flight.Insert(0.35f, Fade(*iconGroup, 0, 0.25f).SetEase(platform::Ease::Linear));
        flight.Insert(0, platform::TransformTweens::Scale(icon.transform(), 2, 0.29f));
        flight.Insert(0.3f, platform::TransformTweens::Scale(icon.transform(), 1, 0.25f));
        flight.AppendCallback([iconRef] {
            if (iconRef) platform::World::Get().Destroy(iconRef.Get());
        });
        // Icon i leaves i * 0.08 seconds in: the seventh starts at 0.48 and is gone at 1.08, when
        // the closing fade begins.
        main.Insert(static_cast<float>(i) * iconGap, flight);
    }
    main.Append(Fade(group, 0, 0.25f));
    StartRoutine(TextUpdater(current, current + value, iconCount * iconFlight * 0.25f));
}

platform::Routine ThisPanelShopDropSlot::TextUpdater(float from, float to, float time) {
    co_await platform::NextFrame();
    const platform::Ref<platform::ui::Text> text = amountText;
    if (!text) co_return;
    text->SetText(Whole(from));
    // No gain, a loss or a NaN goes straight to the end value; this also keeps the divisions below
    // from dividing by zero.
    if (!(to > from)) {
        text->SetText(Whole(to));
        co_return;
    }
    // A step waits at most 0.033 seconds, and less once the gain passes about 30, so that the
    // number moves by no more than 1 at a time. With time 0.98, a gain of 100 gives steps of
    // 0.0098 seconds and an increment of 1; a gain of 10 gives 0.033 and about 0.34.
    const float step = std::min(0.033f, time / (to - from));
    const float increment = (to - from) / (time / step);
    float value = from;
    while (value < to) {
        co_await platform::WaitSeconds(step);
        // Past 2^24 a float no longer moves by 1: the count then ends where it must.
        const float next = value + increment;
        value = next > value ? std::min(to, next) : to;
        // The text may be destroyed during a wait, so it is checked anew after each one.
        if (text) text->SetText(Whole(value));
    }
}

// Killing the main sequence also stops the callbacks that would destroy the icons, so the children
// are removed by hand. The loop runs from the last child down, which keeps the remaining indices
// valid as children go. Zero alpha leaves the display hidden for its next use.
void ThisPanelShopDropSlot::OnDisable() {
    Group().alpha = 0;
    Tweens::Kill(gameObject());
    if (!floatingParent) return;
    platform::Transform& parent = floatingParent->transform();
    for (int i = parent.ChildCount() - 1; i >= 0; --i) platform::World::Get().Destroy(&parent.GetChild(i)->gameObject());
}
