#pragma once

#include <string>

#include "framework/widgets/PanelCloser.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"

class ManagerCamera;
class ManagerShop;
class ScrollSwipeHandler;
class ThisPanelShopDropSlot;
class UIAppearEffectBase;

namespace platform {
class GameObject;
namespace ui {
class Scrollbar;
}
}  // namespace platform

// The shop popup: one card per group of the shop table in a paged strip, rebuilt from the
// shop's draw every time it is shown.
class ThisPanelShop : public platform::Component {
public:
    platform::Ref<ManagerShop> mgrShop;
    platform::Ref<ManagerCamera> mgrCamera;
    platform::Ref<ThisPanelShopDropSlot> dropSlot;  // the gain of a resource offer
    platform::Ref<platform::GameObject> content;  // its children are the cards
    // The card templates for groups of one, three and four offers.
    std::string singleSlot;
    std::string tripleSlot;
    std::string quadrupleSlot;
    platform::Ref<platform::GameObject> notification;  // the shop button's badge
    platform::Ref<UIAppearEffectBase> m_dissapearEffect;
    platform::Ref<platform::ui::Scrollbar> scrollbar;
    platform::Ref<ScrollSwipeHandler> swipeHandler;


    // Builds and shows the shop at the card named atSlot (the first card when none has that name).
    void PanelShow(const std::string& atSlot = "");
    void PanelClose();
    void NextCardR();
    void NextCardL();
    void ScrollToItem(const std::string& atSlot);
    // A price the player cannot pay: to the card that sells tokens, or the one that sells resources.
    void ScrollShop(const std::string& currency);
    void SetupSlots();

    bool IsShown() const;
    bool IsClosing() const { return closer.IsClosing(); }
    bool Answerable() const { return IsShown() && !IsClosing(); }

private:
    void Initialize();
    void PanelCloseAction();
    platform::Routine Pulse(platform::Ref<platform::GameObject> card);
    void ShowDrop(const std::string& groupId, const std::string& offerId, const std::string& currency, float value);

    bool m_isInitialized = false;
    PanelCloser closer;
    platform::RoutineHandle pulse;
    platform::Subscription dropping;
};
