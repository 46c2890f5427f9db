/*
 * Shows how many finished quests wait to be collected and plays a short marker animation when
 * another is finished. The first count is read two frames after the start, and only then does the
 * view listen to the quest manager, whose two hooks refresh it from the saved record.
 */
#include "progression/quests/QuestButtonView.h"

#include "framework/registries/Static_Managers.h"
#include "framework/widgets/UIAppearEffectScaleUp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "progression/quests/QuestManager.h"

QuestManager* QuestButtonView::Manager() const { return m_questManager ? m_questManager.Get() : Static_Managers::QuestManager(); }

void QuestButtonView::OnFirstFrame() {
    if (m_questFinishedIndicatior) m_questFinishedIndicatior->SetActive(false);
    StartRoutine(StartUp());
}

platform::Routine QuestButtonView::StartUp() {
    // The checkers have started and the saved progress is in place two frames on.
    co_await platform::NextFrame();
    co_await platform::NextFrame();
    UpdateView();
    if (QuestManager* manager = Manager()) {
        // Quests finished before this point are in the count already but play no animation.
        finished = manager->QuestFinished.Subscribe([this] { UpdateViewWithAnimation(); });
        received = manager->QuestReceived.Subscribe([this] { UpdateView(); });
    }
}

void QuestButtonView::UpdateView() {
    QuestManager* manager = Manager();
    const int waiting = manager ? manager->AllQuestProgress().QuestWaitingForReceiveReward : 0;
    if (m_questCountBackground) m_questCountBackground->SetActive(waiting > 0);
    if (m_questCount) m_questCount->SetText(std::to_string(waiting));
}

void QuestButtonView::UpdateViewWithAnimation() {
    // A quest finished while the marker is still playing does not restart it; only the count
    // changes.
    if (!m_animationIsOn) StartRoutine(ScaleRoutine());
    UpdateView();
}

platform::Routine QuestButtonView::ScaleRoutine() {
    m_animationIsOn = true;
    if (m_checkmark) m_checkmark->transform().localScale = {0, 0, 0};
    if (m_questFinishedIndicatior) {
        // Shrunk to nothing before it is switched on, so it never flashes at full size.
        m_questFinishedIndicatior->transform().localScale = {0, 0, 0};
        m_questFinishedIndicatior->SetActive(true);
    }
    if (m_scaleUpWhole) m_scaleUpWhole->StartAnimation({});
    // The waits add up to 2.8 s: the checkmark grows at 0.8 s, the marker shrinks from 1.8 s and
    // is switched off at 2.8 s.
    co_await platform::WaitSeconds(0.8);
    if (m_scaleUpCheckmark) m_scaleUpCheckmark->StartAnimation({});
    co_await platform::WaitSeconds(1);
    if (m_scaleDownWhole) m_scaleDownWhole->StartAnimation({});
    co_await platform::WaitSeconds(1);
    if (m_questFinishedIndicatior) m_questFinishedIndicatior->SetActive(false);
    m_animationIsOn = false;
}
