#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"

class ContentDataTable;
class ContentRow;
class ManagerCamera;
class ManagerBuildMode;
class ScrollSwipeHandler;
class ThisCardBuild;
class UIAppearEffectBase;
namespace platform {
class GameObject;
namespace ui {
class ScrollRect;
class Scrollbar;
}  // namespace ui
}  // namespace platform

// The build panel: one card per buildable room kind in a page-snapping list, locked until the
// shelter holds enough hobos, priced by how many of the kind stand.
class ThisPanelBuilding : public platform::Component {
public:
    ThisPanelBuilding();

    platform::Ref<ManagerBuildMode> buildMode;
    platform::Ref<ManagerCamera> managerCamera;
    platform::Ref<platform::GameObject> content;  // its children are the cards, in display order
    std::string buildCard;                        // the card template
    const ContentDataTable* buildCardNames = nullptr;
    const ContentDataTable* roomNames = nullptr;     // the cards' names, by kind
    std::string iconPrefix = "Graphics/RoomIcons/";  // + the kind's member name: a card's picture
    // Room data searched by kind for the cards' information lines.
    std::vector<const ContentDataTable*> buildCardTypes;
    platform::Ref<platform::ui::Scrollbar> scrollbar;
    platform::Ref<platform::ui::ScrollRect> scrollRect;
    platform::Ref<ScrollSwipeHandler> swipeHandler;
    platform::Ref<UIAppearEffectBase> m_dissapearEffect;
    bool m_isClosing = false;

    void Init();
    void AddBuildCards();
    void CheckAndAllowForBuying();
    void ShowOrHideBuildingPanel();
    void ClosePanel();
    void PanelCloseAction();
    void NextCardR();
    void NextCardL();
    void GoToCard(const std::string& cardName, std::function<void()> callback, bool locked);
    std::vector<ThisCardBuild*> Cards() const;

private:
    void FillCard(platform::GameObject& card, const ContentRow& row, const ContentRow* type);
    // A toast asking for the panel and the tutorial asking for a card, held from the start: the
    // panel is hidden, and so not created, until it first opens.
    platform::Subscription toastAsked, cardAsked;
};
