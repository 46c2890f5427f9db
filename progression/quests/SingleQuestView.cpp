/*
 * Shows one quest as a card and lets the player collect its reward. SetView copies the quest's
 * progress into the widgets and sets m_finished, which decides whether the card is open and
 * collectable. Collecting goes through the manager, after which the card takes on the chain's next
 * quest or removes itself.
 */
#include "progression/quests/SingleQuestView.h"

#include <algorithm>

#include "framework/registries/Static_Managers.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progression/quests/GroupRewardView.h"
#include "progression/quests/QuestManager.h"

// True only during the frame in which FinishQuest collected a reward.
bool SingleQuestView::JustCollected() const { return collectedFrame == platform::Time::FrameCount(); }

// A card without a quest reports AssignHobos, so a caller cannot tell the two apart by kind.
QuestType SingleQuestView::Type() const { return m_quest ? m_quest->Type() : QuestType::AssignHobos; }

QuestManager* SingleQuestView::Manager() const { return m_questManager ? m_questManager.Get() : Static_Managers::QuestManager(); }

void SingleQuestView::OnCreate() {
    if (m_openButton) open = m_openButton->onClick.Subscribe([this] { OpenGroup(); });
    if (m_closeButton) close = m_closeButton->onClick.Subscribe([this] { CloseGroup(); });
    if (m_collectButton) collect = m_collectButton->onClick.Subscribe([this] { FinishQuest(); });
}

void SingleQuestView::OnEnable() {
    // The card does not listen for progress, so it reads it again whenever it is enabled.
    if (m_quest) SetView(*m_quest);
}

void SingleQuestView::SetView(const Quest& quest) {
    m_quest = &quest;
    if (m_title) m_title->SetText(quest.QuestName());
    if (m_description) m_description->SetText(quest.QuestDescription());
    QuestManager* manager = Manager();
    const int progress = manager ? manager->GetCurrentProgress(quest.Type()) : 0;
    const int count = quest.Count();
    // Progress can pass the count, so the text is capped: 7 of 5 reads "5/5".
    if (m_progress) m_progress->SetText(std::to_string(std::min(count, progress)) + "/" + std::to_string(count));
    if (m_slider) m_slider->SetValueWithoutNotify(static_cast<float>(progress) / static_cast<float>(count));
    // Set before the group is chosen below, because CloseGroup reads it.
    m_finished = progress >= count;
    if (m_checkmark) m_checkmark->SetActive(m_finished);
    if (m_collectButton) m_collectButton->SetInteractable(m_finished);
    if (m_groupRewardView) m_groupRewardView->SetView(quest);
    if (m_finished) OpenGroup();
    else CloseGroup();
}

void SingleQuestView::OpenGroup() {
    if (m_closedGroup) m_closedGroup->SetActive(false);
    if (m_openedGroup) m_openedGroup->SetActive(true);
    if (m_myRect) m_myRect->SetSizeDelta({m_myRect->GetSizeDelta().x, m_openedHeight});
}

void SingleQuestView::CloseGroup() {
    // A finished card stays open, keeping its collect button in view.
    if (m_finished) return;
    if (m_closedGroup) m_closedGroup->SetActive(true);
    if (m_openedGroup) m_openedGroup->SetActive(false);
    if (m_myRect) m_myRect->SetSizeDelta({m_myRect->GetSizeDelta().x, m_closedHeight});
}

void SingleQuestView::FinishQuest() {
    QuestManager* manager = Manager();
    if (!m_quest || !manager || (m_tapsBlocked && m_tapsBlocked())) return;
    // The manager decides whether the quest may be paid; on refusal the card stays as it was.
    if (!manager->GetRewardForQuest(*m_quest)) return;
    collectedFrame = platform::Time::FrameCount();
    const Quest* next = manager->CurrentQuest(m_quest->Type());
    if (!next) {
        // With no quest set, another tap on this card returns early.
        m_quest = nullptr;
        platform::World::Get().Destroy(&gameObject());
        return;
    }
    SetView(*next);
    // Comes after SetView so that listeners sorting the cards see the new quest's kind and state.
    NewQuestCreated.Invoke();
}
