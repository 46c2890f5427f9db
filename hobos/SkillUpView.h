#pragma once

#include <memory>
#include <vector>

#include "hobos/People.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/routines/Routine.h"
#include "platform/tween/Ease.h"

namespace platform {
class GameObject;
class SpriteRenderer;
namespace ui {
class Text;
}
}  // namespace platform

// The small pop-up over a hobo when a stat goes up: the stat's picture with "old/cap", a bump,
// then "new/cap", and it shrinks away. The level number hides meanwhile.
class SkillUpView : public platform::Component {
public:
    platform::Ref<platform::SpriteRenderer> m_view;  // the pop-up; its object grows and shrinks
    platform::Ref<platform::ui::Text> m_text;
    platform::Ref<platform::GameObject> m_levelUp;                   // hidden while the pop-up shows
    platform::Ref<platform::GameObject> m_confetti;                  // shown when it starts
    std::vector<std::shared_ptr<const platform::Sprite>> m_sprites;  // by stat number, scrap 0 to storage 4
    float m_scaleAppearTime = 0.3f;
    platform::Ease m_scaleAppearEase = platform::Ease::InOutBack;
    float m_delayBeforeScaleUp = 0.1f;
    float m_finalScaleUpSize = 1.2f;
    float m_secondScaleUpTime = 0.2f;
    platform::Ease m_secondScaleUpEase = platform::Ease::InOutBack;

    void OnFirstFrame() override;

    // A new stat-up replaces one still showing.
    void VisualiseSkillUp(People::Stats stat, int oldLevel, int cap);

private:
    platform::Routine SkillUp(People::Stats stat, int oldLevel, int cap);
    void SetText(int value, int cap);
    platform::RoutineHandle running;
};
