/*
 * Builds a card for each chain's current quest one frame after the first, then shows, hides and
 * orders those cards. Opening takes a camera lock and closing releases it, after the close effect
 * if there is one. Cards announce a newly shown quest through NewQuestCreated, which makes the
 * window sort again.
 */
#include "progression/quests/QuestWindowView.h"

#include "framework/camera/ManagerCamera.h"
#include "framework/registries/Static_Managers.h"
#include "framework/widgets/UIAppearEffectBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "progression/quests/QuestManager.h"
#include "progression/quests/SingleQuestView.h"

QuestManager* QuestWindowView::Manager() const { return m_questManager ? m_questManager.Get() : Static_Managers::QuestManager(); }

void QuestWindowView::OnFirstFrame() {
    sorted = SingleQuestView::NewQuestCreated.Subscribe([this] { Sort(); });
    if (m_openButton) opened = m_openButton->onClick.Subscribe([this] { OpenWindow(); });
    if (m_closeButton) closed = m_closeButton->onClick.Subscribe([this] { CloseWindow(); });
    if (m_backlightButton) backlight = m_backlightButton->onClick.Subscribe([this] { CloseWindow(); });
    if (m_view) m_view->SetActive(false);
    // Runs after the subscriptions are made, and the cards appear only when the routine resumes.
    StartRoutine(StartUp());
}

platform::Routine QuestWindowView::StartUp() {
    // The saved progress is in place by the next frame.
    co_await platform::NextFrame();
    CreateViews();
}

void QuestWindowView::OnDestroy() { sorted = {}; }

bool QuestWindowView::IsOpen() const { return m_view && m_view->IsActiveSelf(); }

void QuestWindowView::CreateViews() {
    QuestManager* manager = Manager();
    if (!manager || !m_questViewParent) return;
    platform::World& world = platform::World::Get();
    for (const auto& quest : manager->Quests()) {
        // The collected count plus one is the id that gets a card: with 2 collected, the quest
        // with id 3. Other quests of the kind are passed over.
        if (quest->QuestId() != manager->AllQuestProgress().GetQuestHighestFinished(quest->Type()) + 1) continue;
        platform::GameObject& card = world.Instantiate(m_singleQuestViewPrefab, &m_questViewParent->transform());
        platform::ui::RectTransform::Of(card).SetAnchoredPosition({0, 0});
        SingleQuestView* view = card.GetComponent<SingleQuestView>();
        if (!view) continue;
        // Must be set before SetView, which reads the progress through the manager.
        view->m_questManager = manager;
        // Blocks collecting while the window plays its close effect, and also once the window no
        // longer exists.
        view->m_tapsBlocked = [self = platform::Ref<QuestWindowView>(this)] { return !self || self->IsClosing(); };
        view->SetView(*quest);
    }
}

void QuestWindowView::OpenWindow() {
    // A window that is open and not closing is left alone, so no second lock is added for it.
    if (IsOpen() && !m_isClosing) return;
    if (ManagerCamera* camera = Static_Managers::ManagerCamera()) {
        camera->SwallowTouch();
        camera->locker.AddLock(CameraLocker::LockType::POPUP, this);
    }
    if (m_view) m_view->SetActive(true);
    // Quests may have finished while the window was hidden, so the order is worked out again.
    Sort();
}

void QuestWindowView::CloseWindow() {
    if (m_isClosing || !IsOpen()) return;
    if (!m_scaleCloseEffect) {
        CloseWindowAction();
        return;
    }
    // Stays set until CloseWindowAction runs, which makes further close taps do nothing and blocks
    // the cards.
    m_isClosing = true;
    m_scaleCloseEffect->StartAnimation([self = platform::Ref<QuestWindowView>(this)] {
        // The window may be destroyed before the effect ends, so the reference is tested first.
        if (self) self->CloseWindowAction();
    });
}

void QuestWindowView::CloseWindowAction() {
    m_isClosing = false;
    if (ManagerCamera* camera = Static_Managers::ManagerCamera()) {
        // Must name the same lock type and owner as AddLock in OpenWindow.
        camera->locker.RemoveLock(CameraLocker::LockType::POPUP, this);
        camera->SwallowTouch();
    }
    if (m_view) m_view->SetActive(false);
}

void QuestWindowView::Sort() {
    if (!m_questViewParent) return;
    // Taken from the last card to the first, then moved to the end in order: finished ones first.
    const auto& children = m_questViewParent->transform().Children();
    // A copy is needed because SetAsLastSibling changes the child order while the cards are being
    // walked.
    std::vector<platform::Transform*> cards(children.rbegin(), children.rend());
    auto attach = [&](bool finished) {
        for (QuestType type : m_sortOrder)
            for (platform::Transform* card : cards) {
                const SingleQuestView* view = card->gameObject().GetComponent<SingleQuestView>();
                if (!view || view->Type() != type || view->Finished() != finished) continue;
                // Each match goes to the end, so the order of the calls becomes the final order.
                // With AssignHobos finished and Build not, AssignHobos comes first although Build
                // leads m_sortOrder. Children without a SingleQuestView are not moved and end up
                // in front.
                card->SetAsLastSibling();
                card->localScale = {1, 1, 1};
                auto& rect = platform::ui::RectTransform::Of(card->gameObject());
                rect.SetAnchoredPosition({0, rect.GetAnchoredPosition().y});
            }
    };
    attach(true);
    attach(false);
}
