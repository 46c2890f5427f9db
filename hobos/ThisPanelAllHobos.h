#pragma once

#include <string>
#include <vector>

#include "framework/widgets/PanelCloser.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ManagerCamera;
class ManagerObjectHumans;
class ScrollSwipeHandler;
class ThisPanelAllHobosSkill;
class ThisPanelHoboStats;
class UIAppearEffectBase;
namespace platform {
class GameObject;
namespace ui {
class Scrollbar;
}
}  // namespace platform

// The all-hobos list: a card for every hobo of the back-door queue, the street and the shelter,
// three to a page, ordered by the stat picked in its drop-down.
class ThisPanelAllHobos : public platform::Component {
public:
    static constexpr int VISIBLE_CARDS = 3;

    std::string hoboCard;  // the card template
    platform::Ref<ManagerObjectHumans> managerHumans;
    platform::Ref<platform::GameObject> backlgiht;
    platform::Ref<platform::GameObject> content;  // the cards, in display order
    platform::Ref<ThisPanelAllHobosSkill> panelAllHobosSkill;
    platform::Ref<UIAppearEffectBase> m_disappearEffect;
    platform::Ref<platform::ui::Scrollbar> scrollbar;
    platform::Ref<ScrollSwipeHandler> swipeHandler;
    platform::Ref<ManagerCamera> m_managerCamera;
    // Shown instead of cards while no hobo lives in the shelter.
    platform::Ref<platform::GameObject> emptyNote;
    int m_currentChildCount = 0;  // the cards when the pages were last laid

    void OnFirstFrame() override;

    bool IsShown() const;
    bool IsClosing() const { return closer.IsClosing(); }
    void ShowPanel();
    void ClosePanel();
    void ClosePanelAction();
    void AddAllCards();
    void DeleteAllCards();
    void Initialize();
    // Highest first; cards with equal values keep their order.
    void SortCardsBySkill(int indexStat);
    void NextCardR();
    void NextCardL();
    std::vector<ThisPanelHoboStats*> Cards() const;

private:
    PanelCloser closer;
};
