/*
 * Places the arrow at the edge of a screen rectangle and animates its pictures. The sign of the
 * object's vertical scale is the one record of the side it is on: Setup makes it 1, FlipArrow
 * makes it -1, and Flipped reads it back for the picture and for later moves.
 */
#include "progression/tutorial/TutorialArrow.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

void TutorialArrow::OnFirstFrame() {
    // A slow bob towards and away from the target, the glow pulsing behind.
    for (platform::ui::Image* image : {arrow.Get(), glow.Get()})
        if (image)
            platform::TransformTweens::LocalMoveY(image->transform(), image->transform().localPosition.y + 25, 0.5f)
                .SetLoops(-1, platform::LoopType::Yoyo)
                .SetEase(platform::Ease::Linear);
    if (platform::ui::Image* image = glow.Get()) {
        platform::Ref<platform::ui::Image> target = image;
        platform::Tweens::Float(1, 0.1f, 1, [target](float alpha) {
            if (target) target->color.a = alpha;
        })
            .SetTarget(image->gameObject())
            .SetLoops(-1, platform::LoopType::Yoyo)
            .SetEase(platform::Ease::Linear);
    }
}

void TutorialArrow::Setup(const platform::Rect& rect) {
    lastRect = rect;
    transform().localScale = {1, 1, 1};
    ShowPicture();
    PlaceAt(rect.Center().x, rect.y);
}

void TutorialArrow::FlipArrow() {
    transform().localScale = {1, -1, 1};
    // The picture is chosen from the scale, so the scale has to be set first.
    ShowPicture();
    PlaceAt(lastRect.Center().x, lastRect.YMax());
}

// Keeps the current side: for a rectangle from y 100 to y 140 the arrow goes to 100, or to 140
// when flipped.
void TutorialArrow::UpdatePosition(const platform::Rect& rect) {
    lastRect = rect;
    PlaceAt(rect.Center().x, Flipped() ? rect.YMax() : rect.y);
}

void TutorialArrow::ShowPicture() {
    if (arrow && pointingDown && pointingUp) arrow->sprite = Flipped() ? pointingUp : pointingDown;
}

bool TutorialArrow::Flipped() const { return transform().localScale.y < 0; }

void TutorialArrow::PlaceAt(float screenX, float screenY) {
    auto& rect = platform::ui::RectTransform::Of(gameObject());
    platform::ui::RectTransform* parent = rect.ParentRect();
    platform::Vector2 local;
    // Without a parent, or when the point cannot be converted, the arrow stays where it is.
    if (parent && parent->ScreenPointToLocal({screenX, screenY}, local)) rect.SetAnchoredPosition(local);
}
