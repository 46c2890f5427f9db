#include "progression/tutorial/TutorialArrow.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/RectTransform.h"

void TutorialArrow::OnCreate() {
    // A slow bob towards and away from the target.
    if (platform::Transform* image = transform().ChildCount() ? transform().GetChild(0) : nullptr)
        platform::TransformTweens::LocalMoveY(*image, image->localPosition.y + 25, 0.5f)
            .SetLoops(-1, platform::LoopType::Yoyo).SetEase(platform::Ease::Linear);
}

void TutorialArrow::Setup(const platform::Rect& rect) {
    lastRect = rect;
    transform().localScale = {1, 1, 1};
    PlaceAt(rect.Center().x, rect.y);
}

void TutorialArrow::FlipArrow() {
    transform().localScale = {1, -1, 1};
    PlaceAt(lastRect.Center().x, lastRect.YMax());
}

void TutorialArrow::UpdatePosition(const platform::Rect& rect) {
    lastRect = rect;
    PlaceAt(rect.Center().x, Flipped() ? rect.YMax() : rect.y);
}

bool TutorialArrow::Flipped() const { return transform().localScale.y < 0; }

void TutorialArrow::PlaceAt(float screenX, float screenY) {
    auto& rect = platform::ui::RectTransform::Of(gameObject());
    platform::ui::RectTransform* parent = rect.ParentRect();
    platform::Vector2 local;
    if (parent && parent->ScreenPointToLocal({screenX, screenY}, local)) rect.SetAnchoredPosition(local);
}
