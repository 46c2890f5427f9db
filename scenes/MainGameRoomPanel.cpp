#include "scenes/MainGameRoomPanel.h"

#include "framework/content/ContentLibrary.h"
#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Managers.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/MainGameParts.h"
#include "scenes/UiKit.h"
#include "shelter/ManagerBuildMode.h"
#include "shelter/ManagerUpgrades.h"
#include "shelter/ThisPanelRoom.h"

using namespace UiKit;
using platform::Transform;
using platform::ui::TextAnchor;

namespace {

platform::ui::Text& CaptionOf(platform::ui::Button& button) {
    return *button.gameObject().GetComponentInChildren<platform::ui::Text>(true);
}

}  // namespace

ThisPanelRoom& MainGameRoomPanel::Build(const ContentLibrary& content, GameScenes::MainGameParts& parts, ManagerUI& ui,
                                        Transform& hud) {
    auto& upgrades = parts.managers->gameObject().AddComponent<ManagerUpgrades>();
    upgrades.upgradesData = &content.Table("roomUpgrades");

    auto& root = Element("PanelRoom", hud, Anchor::Stretch(), {}, {});
    auto& panel = root.gameObject().AddComponent<ThisPanelRoom>();
    auto& box = Panel("View", root.transform(), {{0, 0}, {1, 0}, {0.5f, 0}}, {}, {0, 360}, Palette::Panel);
    box.gameObject().tag = "UI";
    panel.view = &box.gameObject();
    const Anchor topLeft{{0, 1}, {0, 1}, {0, 1}};
    panel.namePanel = &Label("Name", box.transform(), topLeft, {40, -20}, {600, 90}, "", 56, TextAnchor::MiddleLeft);
    panel.levelText = &Label("Level", box.transform(), topLeft, {40, -120}, {300, 70}, "", 42, TextAnchor::MiddleLeft);
    panel.occupantsText =
        &Label("Occupants", box.transform(), topLeft, {360, -120}, {300, 70}, "", 42, TextAnchor::MiddleLeft);
    const Anchor bottomRight{{1, 0}, {1, 0}, {1, 0}};
    auto& upgrade =
        Tappable(Button("ButtonUpgrade", box.transform(), bottomRight, {-40, 40}, {640, 140}, "", Palette::ButtonAlt));
    panel.buttonUpgrade = &upgrade;
    platform::Ref<ThisPanelRoom> owner = &panel;
    Refuses(upgrade, [owner] { return owner ? owner->UpgradeRefusal() : std::string(); });
    panel.upgradeText = &CaptionOf(upgrade);
    panel.buttonDestroy = &Tappable(Button("ButtonDestroy", box.transform(), {{0, 0}, {0, 0}, {0, 0}}, {40, 40},
                                           {300, 140}, "Destroy", Palette::Warning));
    panel.managerUI = &ui;
    if (ManagerBuildMode* buildMode = parts.managers->managerBuildMode.Get())
        panel.panelDestroyBuilding = buildMode->panelDestroyBuilding;
    panel.managerCamera = parts.camera;
    panel.managerBuilding = parts.managers->managerBuilding;
    box.gameObject().SetActive(false);
    return panel;
}
