#pragma once

#include <string>

#include "framework/widgets/PanelCloser.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"

class ManagerCamera;
class ManagerUpgrades;
class ThisPanelRoomUpgradeResource;
class ThisRoom;
class UIAppearEffectBase;
namespace platform {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace platform

// The upgrade popup: what the upgrade costs against the stock (red where it falls short), the
// tokens that cover the shortfall on its button, and the room's value now and after the upgrade.
// Nothing is paid until its button is pressed.
class ThisPanelRoomUpgrade : public platform::Component {
public:
    platform::Ref<platform::GameObject> requiredContent;  // the price rows' parent
    std::string requiredPrefab;                          // a price row, carrying a ThisPanelRoomUpgradeResource
    platform::Ref<ThisPanelRoomUpgradeResource> currentProduction, upgradedProduction;
    platform::Ref<platform::ui::Button> upgradeButton;
    platform::Ref<platform::ui::Text> upgradeButtonText;
    platform::Ref<UIAppearEffectBase> disappearEffect;
    platform::Ref<platform::GameObject> view;  // what shows and hides
    platform::Ref<ManagerUpgrades> managerUpgrades;
    platform::Ref<ManagerCamera> managerCamera;
    PanelCloser isClosing;
    platform::Ref<ThisRoom> room;

    void OnCreate() override;
    void OnFirstFrame() override;

    bool IsShown() const;
    void PanelOpen(ThisRoom& room);
    void SetupRequired();
    void SetupUpgraded();
    void PanelClose();
    void PanelCloseAction();
    // The button: pays (a shortfall in tokens) and upgrades the room, which the camera then frames.
    void Upgrade();
    // Why the upgrade cannot be paid now, for a tap on its button while it is off.
    std::string UpgradeRefusal() const;

private:
    platform::Subscription click;
    platform::Subscription requests;
};
