#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"

class ManagerBuilding;
class ManagerCamera;
class ManagerTokens;
class ManagerIncome;
class ThisButtonAdd;
namespace platform {
class GameObject;
namespace ui {
class Text;
}
}  // namespace platform

// The destroy confirmation: shows the cans that come back, and takes a token (or an ad) before
// it runs the destruction its caller hands in.
class ThisPanelDestroyBuilding : public platform::Component {
public:
    using Action = std::function<void()>;

    ThisPanelDestroyBuilding();

    platform::Ref<platform::ui::Text> cansText;
    platform::Ref<ThisButtonAdd> buttonAdd;
    platform::Ref<platform::GameObject> backlightPanel;
    platform::Ref<ManagerTokens> managerTokens;
    platform::Ref<ManagerCamera> managerCamera;
    platform::Ref<ManagerBuilding> managerBuilding;
    platform::Ref<ManagerIncome> managerIncome;

    platform::GameObject* room() const { return _room.Get(); }
    void room(platform::GameObject* value) { _room = value; }

    void ShowPanel(Action buttonDestroyAction, platform::GameObject* room);
    // Asks to destroy the room: once paid, the grid steps it down and the refund is added to the cans.
    void ShowForRoomDestroy(platform::GameObject& room);
    void SetDestroyButton();
    void HidePanel();
    // Pays with a token, or offers a rewarded video without one; the action runs once paid.
    void ButtonAction(const Action& action);

private:
    bool HasTokens() const;
    platform::Ref<platform::GameObject> _room;
    platform::Subscription buttonClick;
    // A room set on fire while the popup asks to destroy it: the popup goes. Held from the start,
    // while the popup is still hidden and so not yet created, as is the lift button's ask.
    platform::Subscription roomOnFire, liftAsked;
};
