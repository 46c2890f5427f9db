/*
 * Plays a timed pop-up for a raised stat as one routine that starts a scale tween, waits out its
 * length and starts the next. The request does nothing without a view, which the routine relies on
 * when it dereferences it. With the default times a run lasts 0.4 + 0.2 + 0.2 + 0.3 = 1.1 seconds.
 */
#include "hobos/SkillUpView.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Text.h"

namespace {
void Show(const platform::Ref<platform::GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}
}  // namespace

void SkillUpView::OnFirstFrame() {
    if (m_view) m_view->gameObject().SetActive(false);
}

void SkillUpView::VisualiseSkillUp(People::Stats stat, int oldLevel, int cap) {
    if (!m_view) return;
    StopRoutine(running);
    running = StartRoutine(SkillUp(stat, oldLevel, cap));
}

void SkillUpView::SetText(int value, int cap) {
    if (m_text) m_text->SetText(std::to_string(value) + "/" + std::to_string(cap));
}

platform::Routine SkillUpView::SkillUp(People::Stats stat, int oldLevel, int cap) {
    platform::GameObject& view = m_view->gameObject();
    platform::Transform& popup = view.transform();
    // Stopping the earlier routine does not end a tween it had started, which would go on changing
    // the same scale.
    platform::TransformTweens::Kill(popup);
    view.SetActive(true);
    Show(m_confetti, true);
    Show(m_levelUp, false);
    const auto index = static_cast<std::size_t>(stat);
    // A stat without a picture leaves the previous sprite in place.
    if (stat != People::Stats::none && index < m_sprites.size()) m_view->sprite = m_sprites[index];
    SetText(oldLevel, cap);
    popup.localScale = {0, 0, 0};
    platform::TransformTweens::Scale(popup, 1.0f, m_scaleAppearTime).SetEase(m_scaleAppearEase);
    co_await platform::WaitSeconds(m_scaleAppearTime + m_delayBeforeScaleUp);

    platform::TransformTweens::Scale(popup, m_finalScaleUpSize, m_secondScaleUpTime).SetEase(m_secondScaleUpEase);
    co_await platform::WaitSeconds(m_secondScaleUpTime);

    // The number changes at the peak of the bump: level 3 with cap 10 turns from "3/10" to "4/10".
    SetText(oldLevel + 1, cap);
    platform::TransformTweens::Scale(popup, 1.0f, m_secondScaleUpTime).SetEase(m_secondScaleUpEase);
    co_await platform::WaitSeconds(m_secondScaleUpTime);

    platform::TransformTweens::Scale(popup, 0.0f, m_scaleAppearTime).SetEase(m_scaleAppearEase);
    co_await platform::WaitSeconds(m_scaleAppearTime);

    view.SetActive(false);
    Show(m_levelUp, true);
}
