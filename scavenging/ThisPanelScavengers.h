#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "hobos/DataItem.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"
#include "platform/math/Color.h"

class ScavengersAssignButtonView;
class ScavengersGroupView;
class ThisButtonAdd;
class ThisHuman;
class ThisPanelItemInfo;
class UIAppearEffectBase;
struct SlotOutside;
namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

// The scavengers popup over the row of slot cards. For the selected card's hobo, out on a trip
// or back at the door, it shows the trip time, the cans found, the log and the found items,
// and offers what the trip's phase allows: recall, speed up, collect, resend.
class ThisPanelScavengers : public platform::Component {
public:
    static constexpr int EMPTY_ITEM_SLOTS = 4;
    static constexpr float tweenTime = 0.25f;
    static constexpr float ITEM_CELL_SIZE = 100;
    static constexpr float RECALL_BLOCK_TIME = 0.05f;
    static constexpr const char* LOG_LINE_TEMPLATE = "Prefabs/PanelScavengerInfo";

    // Editor-set.
    std::array<platform::Color, 3> cardColors{};  // scavenging, returning, waiting
    platform::Ref<platform::GameObject> backlightPanel;
    platform::Ref<ThisButtonAdd> buttonAdd;
    platform::Ref<platform::GameObject> midCollectInfo;
    platform::Ref<platform::ui::Text> midTotalTime;
    platform::Ref<platform::ui::Text> midTotalCans;
    platform::Ref<platform::ui::Button> midButtonReturn;
    platform::Ref<platform::ui::Button> midButtonSpeed;
    platform::Ref<platform::ui::Button> midButtonCollect;
    platform::Ref<platform::ui::Button> midButtonResend;
    platform::Ref<platform::ui::Button> buttonClose;
    platform::Ref<platform::ui::Button> buttonLeft;
    platform::Ref<platform::ui::Button> buttonRight;
    platform::Ref<platform::GameObject> bottomScavengerList;
    platform::Ref<platform::GameObject> contentDropedItems;
    std::string itemCellTemplate;
    std::string emptyCellTemplate;
    platform::Ref<ThisPanelItemInfo> panelItemsInfo;  // opened from an item cell, to look or sell
    platform::Ref<ScavengersGroupView> m_groupView;
    platform::Ref<UIAppearEffectBase> m_disappearEffect;
    platform::Ref<platform::ui::Button> m_callbackButton;  // kept from a second tap for a moment
    float spacing = 0;

    int lastTokens = -1;
    bool m_isClosing = false;
    int currentCardIndex = 0;

    // Made when first shown.
    void OnCreate() override;

    ScavengersGroupView* GroupView() const { return m_groupView.Get(); }
    bool IsOpen() const { return gameObject().IsActiveSelf(); }

    void PanelOpen();
    // Opened for the slot's card (closing the hobo card); -1 opens it on the card it would show anyway.
    void OpenAt(int slot);
    void PanelClose();
    void SetUpScavengerPanel();
    void ScavengerSelected(platform::GameObject* scavengerCard);
    void ChooseScavengerCard(platform::GameObject* card);
    void SelectScavengerLeft();
    void SelectScavengerRight();
    void ScrollScavengerCard();
    void ScavengerReturn();
    void BlockRecallButtonForShortTime();
    void SpeedUp();
    void CollectCans();
    void ResendScavenger();

private:
    void PanelCloseAction();
    void SetUpCard(ScavengersAssignButtonView& card);
    void UpdateCardsStatus();
    void SetUpButtonReturning(const SlotOutside& trip);
    void SetUpScavengerLogs(SlotOutside& trip);
    void SetUpScavengerDropedItems(ThisHuman& human);
    ThisHuman* CurrentHuman() const;
    void ClearLog();

    platform::Subscription clicks[7];
    platform::Subscription advanced;
    // The finds the item cells show, and whose.
    platform::Ref<ThisHuman> shownItemsOf;
    std::vector<std::shared_ptr<DataItem>> shownItems;
};
