/*
 * Runs one toast from its filling to its end and decides where a tap leads. FillUp sets the
 * content and plays the opening; Close cuts off whatever is still playing, runs the closing effect
 * and destroys the object. Both put their tweens into the one sequence member, which is how Close
 * can stop an opening halfway. The tweens hold weak references and do nothing for a part that has
 * gone meanwhile.
 */
#include "toasts/ThisNotification.h"

#include "framework/camera/ManagerCamera.h"
#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerMoods.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "toasts/ToastRow.h"

namespace {

using platform::Vector2;

// The move is relative to where the tween starts, so a pair of 10 and -10 ends where it began. The
// rectangle must exist when this is called, since its object becomes the tween's target, by which
// Close can kill it.
platform::Tween MoveBy(const platform::Ref<platform::ui::RectTransform>& rect, float dx, float seconds) {
    return platform::Tweens::To<Vector2>([rect] { return rect ? rect->GetAnchoredPosition() : Vector2{}; },
                                         [rect](Vector2 at) {
                                             if (rect) rect->SetAnchoredPosition(at);
                                         },
                                         {dx, 0}, seconds)
        .SetRelative()
        .SetTarget(rect->gameObject());
}

// Unlike MoveBy this goes to a fixed size, so closing works from any width the opening had
// reached.
platform::Tween SizeTo(const platform::Ref<platform::ui::RectTransform>& rect, Vector2 size, float seconds) {
    return platform::Tweens::To<Vector2>([rect] { return rect ? rect->GetSizeDelta() : Vector2{}; },
                                         [rect](Vector2 to) {
                                             if (rect) rect->SetSizeDelta(to);
                                         },
                                         size, seconds)
        .SetTarget(rect->gameObject());
}

// Copes with a missing text: it then reads 0 and writes nothing. It has no target object, so it is
// stopped through its sequence and not by the kill on the rectangle's object.
platform::Tween TextAlphaTo(const platform::Ref<platform::ui::Text>& text, float alpha, float seconds) {
    return platform::Tweens::To<float>([text] { return text ? text->color.a : 0.0f; },
                                       [text](float a) {
                                           if (text) text->color = {0, 0, 0, a};
                                       },
                                       alpha, seconds);
}

}  // namespace

void ThisNotification::OnCreate() {
    if (auto* button = gameObject().GetComponent<platform::ui::Button>())
        click = button->onClick.Subscribe([this] { OnClick(); });
}

void ThisNotification::SetTextAlpha(float alpha) {
    if (textField) textField->color = {0, 0, 0, alpha};
}

void ThisNotification::FillUp(const ToastRow& row) {
    id_ = row.id;
    if (icon) icon->sprite = platform::SpriteLibrary::Get().Find("Graphics/" + row.img);
    if (textField) textField->SetText(row.text);
    // Without a rectangle there is no opening, and the text, not yet made transparent, stays as it
    // was set.
    if (!rect) return;
    // The rendered width is known at once, before the first frame draws it.
    const float width = textField ? textField->GetRenderedSize().x : 0;
    // The text is hidden until the last step, so it does not show outside the toast while that is
    // still narrow.
    SetTextAlpha(0);
    rect->SetSizeDelta(closedSize);
    sequence = platform::Tweens::NewSequence();
    // The steps run one after another and take 1.4 seconds in all. A text 100 wide opens the toast
    // to 215, its width plus the margin of 115.
    sequence.Append(MoveBy(rect, 10, 0.2f))
        .Append(MoveBy(rect, -10, 0.2f))
        .Append(SizeTo(rect, {width + textMargin, closedSize.y}, 0.5f))
        .Append(MoveBy(rect, -10, 0.2f))
        .Append(MoveBy(rect, 10, 0.2f))
        .Append(TextAlphaTo(textField, 1, 0.1f));
}

void ThisNotification::Close() {
    if (closing) return;
    // Set before the effect starts, so that taps and selections pass this toast over for as long
    // as it is still on screen.
    closing = true;
    if (!rect) {
        gameObject().GetWorld().Destroy(&gameObject());
        return;
    }
    // An opening still under way would otherwise go on changing the same position and size as the
    // closing effect.
    sequence.Kill();
    platform::Tweens::Kill(rect->gameObject());
    // The toast may be destroyed by something else during the 0.775 seconds of the effect, so the
    // callback checks a weak reference instead of using this.
    platform::Ref<platform::GameObject> self = &gameObject();
    sequence = platform::Tweens::NewSequence();
    sequence.Append(MoveBy(rect, -10, 0.15f))
        .Append(MoveBy(rect, 10, 0.15f))
        .Append(TextAlphaTo(textField, 0, 0.1f))
        .Append(SizeTo(rect, closedSize, 0.375f))
        .AppendCallback([self] {
            if (self) self->GetWorld().Destroy(self.Get());
        });
}

void ThisNotification::OnClick() {
    if (closing) return;
    ManagerCamera* camera = Static_Managers::ManagerCamera();
    platform::GameObject* about = target.Get();
    // A target that has a ManagerMoods starts the UI's animation instead of a camera move, so no
    // SELECT is counted on here and the toast closes itself.
    if (about && about->GetComponent<ManagerMoods>()) {
        if (ManagerUI* ui = Static_Managers::ManagerUI()) ui->AnimationShelterIsFullStart(true);
        Close();
    } else if (about) {
        // The camera's SELECT about the target closes the newest toast about it, this one or another.
        if (camera) camera->ChangeToObjectCM(about, false);
        else Close();
    } else if (target.Gone()) {
        Close();  // what it was about is gone: there is nowhere to lead
    } else {
        BuildPanelAsked.Invoke();
        Close();
    }
    // Reached from every branch above; only a tap on a toast that is already closing returns
    // before it.
    if (camera) camera->SwallowTouch();
}
