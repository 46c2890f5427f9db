#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

class ThisPanelAllHobos;
namespace platform {
class GameObject;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace platform

// The all-hobos list's drop-down of the stat the cards are ordered by. The choice is not kept:
// every new list starts with scrap.
class ThisPanelAllHobosSkill : public platform::Component {
public:
    static constexpr float TIME_ANIMATION = 0.45f;
    static constexpr float BOUNCE_PROPORTION = 0.15f;
    static constexpr platform::Ease EASE_BNOUNCE_IN = platform::Ease::InSine;
    static constexpr platform::Ease EASE_BOUNCE_OUT = platform::Ease::OutSine;

    platform::Ref<ThisPanelAllHobos> panelAllHobos;
    platform::Ref<platform::ui::Text> textSkill;
    platform::Ref<platform::GameObject> imageArrow;
    platform::Ref<platform::GameObject> panelSKills;  // the drop-down body
    platform::Ref<platform::GameObject> backlight;
    platform::Sequence sequenceOpen;
    platform::Ref<platform::ui::RectTransform> rectTransform;  // of the body
    platform::Vector2 initSizeDeltea;
    float initPosY = 0;

    void OnFirstFrame() override;

    // indexStat: the stat's number, scrap 0 to storage 4.
    void SetSkill(int indexStat);
    void PanelOpenClose();
    void PanelOpen();
    void PanelClose();
    void AnimationOpenPanel();
    void ImageArrowRotation(bool panelOpen);
};
