#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Hook.h"
#include "platform/events/Subscription.h"
#include "progression/quests/QuestType.h"

class GroupRewardView;
class Quest;
class QuestManager;
namespace platform {
class GameObject;
namespace ui {
class Button;
class RectTransform;
class Slider;
class Text;
}  // namespace ui
}  // namespace platform

// One card of the quest window: the current quest of a chain with its progress, its rewards and
// the collect button, active once the quest is finished. A finished card stays unfolded.
class SingleQuestView : public platform::Component {
public:
    platform::Ref<platform::ui::RectTransform> m_myRect;
    platform::Ref<platform::ui::Text> m_title;
    platform::Ref<platform::ui::Text> m_description;
    platform::Ref<platform::ui::Text> m_progress;
    platform::Ref<platform::ui::Slider> m_slider;
    platform::Ref<platform::GameObject> m_checkmark;
    platform::Ref<platform::ui::Button> m_openButton;
    platform::Ref<platform::ui::Button> m_closeButton;
    platform::Ref<platform::GameObject> m_closedGroup;
    platform::Ref<platform::GameObject> m_openedGroup;
    platform::Ref<platform::ui::Button> m_collectButton;
    float m_closedHeight = 0;
    float m_openedHeight = 0;
    platform::Ref<GroupRewardView> m_groupRewardView;
    platform::Ref<QuestManager> m_questManager;  // the published one when unset
    // Taps do nothing while this says so (the window is closing).
    std::function<bool()> m_tapsBlocked;

    // A card turned into the next quest of its chain.
    static inline platform::Hook<> NewQuestCreated;

    QuestType Type() const;  // AssignHobos without a quest
    bool Finished() const { return m_finished; }
    const Quest* ShownQuest() const { return m_quest; }
    // Collected in this frame: the tap that collected lands on the next quest's idle button too.
    bool JustCollected() const;

    void OnCreate() override;
    void OnEnable() override;

    void SetView(const Quest& quest);
    void OpenGroup();
    void CloseGroup();
    // The collect button.
    void FinishQuest();

private:
    QuestManager* Manager() const;

    const Quest* m_quest = nullptr;
    bool m_finished = false;
    std::int64_t collectedFrame = -1;
    platform::Subscription open, close, collect;
};
