#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"
#include "platform/routines/Routine.h"
#include "progression/quests/QuestType.h"

class QuestManager;
class UIAppearEffectBase;
namespace platform {
class GameObject;
namespace ui {
class Button;
}
}  // namespace platform

// The quest window: a card for the current quest of every chain, finished ones first, each group
// in the kinds' order. It is made hidden and holds the pop-up camera lock while open.
class QuestWindowView : public platform::Component {
public:
    platform::Ref<platform::GameObject> m_view;
    platform::Ref<platform::ui::Button> m_openButton;
    platform::Ref<platform::ui::Button> m_closeButton;
    platform::Ref<platform::ui::Button> m_backlightButton;  // a tap beside the window closes it too
    platform::Ref<UIAppearEffectBase> m_scaleCloseEffect;
    platform::Ref<platform::GameObject> m_questViewParent;  // holds the cards
    std::string m_singleQuestViewPrefab;  // the card template
    platform::Ref<QuestManager> m_questManager;  // the published one when unset

    const std::vector<QuestType> m_sortOrder{
        QuestType::Build,        QuestType::AssignHobos,   QuestType::HaveHobos,     QuestType::HobosLevelUp,
        QuestType::GetResource,  QuestType::PayResource,   QuestType::GetItems,      QuestType::DressHobosUp,
        QuestType::OpenLootbox,  QuestType::OrganizeParty, QuestType::DefeatEnemies, QuestType::GoScavengingTime,
        QuestType::PutOutFire};

    void OnFirstFrame() override;
    void OnDestroy() override;

    void OpenWindow();
    void CloseWindow();
    void CreateViews();
    void Sort();
    bool IsOpen() const;
    bool IsClosing() const { return m_isClosing; }

private:
    void CloseWindowAction();
    platform::Routine StartUp();
    QuestManager* Manager() const;

    bool m_isClosing = false;
    platform::Subscription sorted, opened, closed, backlight;
};
