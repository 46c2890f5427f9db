/*
 * Builds the room panel at the bottom of the HUD and the popup for upgrading a room, wiring their
 * widgets into the fields of the view classes. Build keeps an order: the upgrade manager, then the
 * pictures, then the templates that use them, then the panel and last the popup. Tabs, buttons,
 * price rows and confetti are registered as templates, and the views get their names as strings.
 * Both views end up switched off, while the roots that carry ThisPanelRoom and
 * ThisPanelRoomUpgrade stay on.
 */
#include "scenes/MainGameRoomPanel.h"

#include <cmath>
#include <string>

#include "framework/camera/ManagerCamera.h"
#include "framework/content/ContentDataTable.h"
#include "framework/content/ContentLibrary.h"
#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "framework/widgets/ThisButtonAdd.h"
#include "framework/widgets/UIAppearEffectScaleUp.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/ButtonAction.h"
#include "scenes/GameIcons.h"
#include "scenes/MainGameParts.h"
#include "scenes/UiKit.h"
#include "shelter/ManagerUpgrades.h"
#include "shelter/ThisPanelRoom.h"
#include "shelter/ThisPanelRoomUpgrade.h"
#include "shelter/ThisPanelRoomUpgradeButton.h"
#include "shelter/ThisPanelRoomUpgradeResource.h"

using namespace UiKit;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;
using platform::ui::TextAnchor;

namespace {

using Room = Rooms::Room;

// The five template keys tie two places together: RegisterTemplates files a builder under each,
// and the panel or the popup gets the same key to spawn from, so both have to use these constants.
constexpr const char* tabTemplate = "RoomPanelTab";
constexpr const char* timeTabTemplate = "RoomPanelTabTime";
constexpr const char* speedUpTemplate = "RoomPanelSpeedUp";
constexpr const char* upgradeTemplate = "RoomPanelUpgrade";
constexpr const char* priceRowTemplate = "RoomUpgradePrice";
constexpr const char* arrowSprite = "Graphics/upgrade_arrow";
constexpr float rowHeight = 140;
// Anchors and pivot sit on the left edge, so an x offset is the gap from there: a tab's icon at
// 10, 64 wide, ends at 74, and its text can start at 80.
const Anchor middleLeft{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}};

// Another name for a sprite the library holds.
void Alias(platform::SpriteLibrary& library, const std::string& name, const std::string& of) {
    // A missing source or a name already taken leaves the library as it was, so pictures
    // registered earlier win and a repeated build changes nothing. Glyphs and images are added
    // through their own getters.
    const auto sprite = library.Find(of);
    if (!sprite || library.Find(name)) return;
    if (sprite->IsGlyph())
        library.Add(name, sprite->GetGlyph());
    else
        library.Add(name, sprite->GetImage());
}

// The pictures the room panel and the upgrade popup find by path: the hobo, the kinds' icons and
// the resources' big icons under the game's own icons, and the clock and the upgrade arrow.
void RegisterIcons(platform::SpriteLibrary& library, const ContentDataTable& resources) {
    Alias(library, ThisPanelRoom::HOBO_ICON, GameIcons::Hobos);
    // Walks the enum by number from bedroom_0 to destilery_0, both included, so a room kind gets
    // its icon here if its value lies in that range. Kinds without an image path are skipped.
    for (int k = static_cast<int>(Room::bedroom_0); k <= static_cast<int>(Room::destilery_0); ++k)
        if (const auto path = Rooms::GetImageFromRoom(static_cast<Room>(k)))
            Alias(library, *path, GameIcons::RoomIcon(static_cast<Room>(k)));
    // The sprite named by a row's id also answers to the path in img_big. It must be in the
    // library before this runs, or the row is passed over.
    for (const ContentRow& row : resources.data)
        Alias(library, "Graphics/" + row["img_big"].ToText(), row["id"].ToText());
    const platform::Color face{0.95f, 0.92f, 0.82f, 1}, ink{0.2f, 0.15f, 0.1f, 1};
    if (!library.Find(ThisPanelRoom::CLOCK_ICON))
        library.Add(ThisPanelRoom::CLOCK_ICON, Picture(48, [&](float x, float y) {
                        // Shifted so that the centre is 0. Beyond radius 0.48 the picture is
                        // clear, from 0.42 to 0.48 it is the ink rim, and inside that the face
                        // shows except under the hands.
                        const float u = x - 0.5f, v = y - 0.5f, r = std::hypot(u, v);
                        const bool hands = (std::abs(u) < 0.04f && v < 0 && v > -0.32f) ||
                                           (std::abs(v) < 0.04f && u > 0 && u < 0.24f);
                        if (r > 0.48f) return platform::Color::Clear();
                        return r > 0.42f || hands ? ink : face;
                    }));
    if (!library.Find(arrowSprite))
        library.Add(arrowSprite, Picture(32, [](float x, float y) {
                        // The tip is at y = 0: at y = 0.25 the head covers x from 0.25 to 0.75,
                        // and from y = 0.5 on the shaft takes over, 0.26 wide.
                        const bool head = y < 0.5f && std::abs(x - 0.5f) < y;
                        const bool shaft = y >= 0.5f && std::abs(x - 0.5f) < 0.13f;
                        return head || shaft ? platform::Color{0.98f, 0.85f, 0.2f, 1} : platform::Color::Clear();
                    }));
}

// Child 0 the icon, a child "Text" the value.
GameObject& BuildTab(Transform& parent, float width) {
    // The text starts at 80 and leaves 4 at the right edge: it is 76 wide in the standard tab of
    // 160 and 131 in the time tab of 215.
    auto& tab = Panel("Tab", parent, middleLeft, {}, {width, rowHeight}, Palette::PanelLight);
    tab.raycastTarget = false;
    auto& icon = Panel("Icon", tab.transform(), middleLeft, {10, 0}, {64, 64}, platform::Color::White());
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    Label("Text", tab.transform(), middleLeft, {80, 0}, {width - 84, rowHeight}, "", 34, TextAnchor::MiddleLeft);
    return tab.gameObject();
}

GameObject& BuildSpeedUp(Transform& parent) {
    auto& holder = Element("SpeedUp", parent, middleLeft, {}, {275, rowHeight});
    auto& button = Tappable(Button("Button", holder.transform(), Anchor::Stretch(), {}, {}, "", Palette::ButtonAlt));
    auto& add = button.gameObject().AddComponent<ThisButtonAdd>();
    add.button = &button;
    add.buttonText = button.gameObject().GetComponentInChildren<platform::ui::Text>(true);
    add.buttonText->fontSize = 30;
    RefusesWithoutTokenOrVideo(add);
    return holder.gameObject();
}

GameObject& BuildUpgradeButton(Transform& parent) {
    auto& button = Tappable(Button("Upgrade", parent, middleLeft, {}, {180, rowHeight}, "", Palette::Button));
    auto& view = button.gameObject().AddComponent<ThisPanelRoomUpgradeButton>();
    auto& caption = *button.gameObject().GetComponentInChildren<platform::ui::Text>(true);
    caption.SetText("UPGRADE");
    caption.fontSize = 30;
    platform::ui::RectTransform::Of(caption.gameObject()).SetAnchoredPosition({0, -28});
    auto& arrow = Panel("Arrow", button.transform(), Anchor::Top(), {0, -12}, {52, 52}, platform::Color::White());
    // Looked up when a button is spawned, not when the template is registered; RegisterIcons has
    // run by then.
    arrow.sprite = platform::SpriteLibrary::Get().Find(arrowSprite);
    arrow.raycastTarget = false;
    view.arrow = &arrow.gameObject();
    view.text = &caption;
    return button.gameObject();
}

// The popup's two production figures use the same view class. Three rows of 90 with gaps of 10
// take 290 of the 300 that the Required area offers.
GameObject& BuildPriceRow(Transform& parent) {
    auto& row = Element("Price", parent, Anchor::Top(), {}, {560, 90});
    auto& view = row.gameObject().AddComponent<ThisPanelRoomUpgradeResource>();
    auto& icon = Panel("Icon", row.transform(), middleLeft, {60, 0}, {80, 80}, platform::Color::White());
    icon.preserveAspect = true;
    view.icon = &icon;
    view.text = &Label("Text", row.transform(), middleLeft, {170, 0}, {380, 90}, "", 48, TextAnchor::MiddleLeft);
    return row.gameObject();
}

// A burst of paper over a room of `size` units, rising and turning for two seconds.
GameObject& BuildConfetti(platform::World& world, Transform* parent, int size) {
    GameObject& burst = world.CreateGameObject("UpgradeConfetti", parent);
    const platform::Color colours[] = {{0.95f, 0.3f, 0.3f, 1}, {0.3f, 0.7f, 0.95f, 1}, {0.98f, 0.85f, 0.2f, 1},
                                       {0.45f, 0.85f, 0.4f, 1}};
    // The seed depends on the size alone, so a burst of size 2 (seed 62) scatters the same way
    // each time. Adding or reordering random calls changes the whole pattern.
    platform::Random random(static_cast<unsigned>(size) * 31u);
    // Gives 1.7, 3.7 and 5.7 for the sizes 1 to 3, measured to either side of the burst's origin.
    // The number of bits grows along with it: 14, 28 and 42.
    const float half = 2.0f * static_cast<float>(size) - 0.3f;
    for (int i = 0; i < 14 * size; ++i) {
        GameObject& bit = world.CreateGameObject("Bit", &burst.transform());
        bit.transform().localPosition = {random.Range(-half, half), random.Range(-1.2f, 0.2f), -0.5f};
        auto& quad = bit.AddComponent<platform::SpriteRenderer>();
        quad.size = {0.16f, 0.1f};
        quad.color = colours[i % 4];
        quad.sortingOrder = 30;
        platform::TransformTweens::LocalMove(bit.transform(),
                                             bit.transform().localPosition + platform::Vector3{0, random.Range(1.0f, 2.0f), 0},
                                             ManagerUpgrades::CONFETTI_SECONDS);
        platform::TransformTweens::LocalRotate(bit.transform(), random.Range(-540.0f, 540.0f), ManagerUpgrades::CONFETTI_SECONDS);
    }
    return burst;
}

// The presence of the first template stands for the whole set, so a new one belongs inside the
// same block. The panel widgets dereference their parent and must be spawned with one, while the
// confetti passes the pointer on as it is.
void RegisterTemplates(platform::World& world, ManagerUpgrades& upgrades) {
    if (!world.HasTemplate(tabTemplate)) {
        world.RegisterTemplate(tabTemplate, [](platform::World&, Transform* p) -> GameObject& { return BuildTab(*p, 160); });
        world.RegisterTemplate(timeTabTemplate,
                               [](platform::World&, Transform* p) -> GameObject& { return BuildTab(*p, 215); });
        world.RegisterTemplate(speedUpTemplate, [](platform::World&, Transform* p) -> GameObject& { return BuildSpeedUp(*p); });
        world.RegisterTemplate(upgradeTemplate,
                               [](platform::World&, Transform* p) -> GameObject& { return BuildUpgradeButton(*p); });
        world.RegisterTemplate(priceRowTemplate,
                               [](platform::World&, Transform* p) -> GameObject& { return BuildPriceRow(*p); });
        // The size is captured by value because the builder runs after the loop has ended.
        for (int size = 1; size <= 3; ++size)
            world.RegisterTemplate("UpgradeConfetti" + std::to_string(size),
                                   [size](platform::World& w, Transform* p) -> GameObject& { return BuildConfetti(w, p, size); });
    }
    // Filled on each call, outside the block above, so a new manager gets its names even when the
    // templates exist already. The name for size n lands at index n - 1.
    upgrades.upgradeConfettis.clear();
    for (int size = 1; size <= 3; ++size) upgrades.upgradeConfettis.push_back("UpgradeConfetti" + std::to_string(size));
}

void BuildUpgradePopup(Transform& hud, ManagerUpgrades& upgrades, ManagerCamera* camera) {
    auto& root = Element("PanelRoomUpgrade", hud, Anchor::Stretch(), {}, {});
    auto& popup = root.gameObject().AddComponent<ThisPanelRoomUpgrade>();
    auto& view = Element("View", root.transform(), Anchor::Stretch(), {}, {});
    auto& dim = Button("Backlight", view.transform(), Anchor::Stretch(), {}, {}, "", {0, 0, 0, 0.6f});
    dim.gameObject().tag = "UI";
    // A tap beside the box closes the popup. The plain reference holds because the button is a
    // descendant of the popup's own object.
    dim.gameObject().AddComponent<ButtonAction>().action = [&popup] { popup.PanelClose(); };
    auto& box = Panel("Box", view.transform(), Anchor::Centre(), {}, {820, 980}, Palette::Panel);
    box.gameObject().tag = "UI";
    // Two copies of one effect share the view. The first keeps its defaults and serves the
    // opening; the second shrinks the box to nothing, must not start on enable, and is handed to
    // the popup for closing.
    view.gameObject().AddComponent<UIAppearEffectScaleUp>().m_target = &box.gameObject();
    auto& vanish = view.gameObject().AddComponent<UIAppearEffectScaleUp>();
    vanish.m_target = &box.gameObject();
    vanish.m_activateOnEnable = false;
    vanish.m_startScale = {1, 1, 1};
    vanish.m_finalScale = {0, 0, 0};
    popup.disappearEffect = &vanish;

    Label("Title", box.transform(), Anchor::Top(), {0, -30}, {760, 90}, "UPGRADE", 60);
    Label("Needed", box.transform(), Anchor::Top(), {0, -130}, {760, 60}, "NEEDED", 40);
    auto& rows = Element("Required", box.transform(), Anchor::Top(), {0, -200}, {600, 300});
    auto& layout = rows.gameObject().AddComponent<platform::ui::VerticalLayoutGroup>();
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    layout.childAlignment = TextAnchor::UpperCenter;
    layout.spacing = 10;
    Label("NowNext", box.transform(), Anchor::Top(), {0, -520}, {760, 60}, "NOW            NEXT", 40);
    // At x -190 and 190 the two figures, each 300 wide, cover -340 to -40 and 40 to 340, which
    // leaves exactly the 80 that the arrow between them needs.
    auto value = [&](const char* name, float x) -> ThisPanelRoomUpgradeResource& {
        auto& holder = Element(name, box.transform(), Anchor::Top(), {x, -600}, {300, 110});
        auto& v = holder.gameObject().AddComponent<ThisPanelRoomUpgradeResource>();
        auto& icon = Panel("Icon", holder.transform(), middleLeft, {10, 0}, {90, 90}, platform::Color::White());
        icon.preserveAspect = true;
        v.icon = &icon;
        v.text = &Label("Text", holder.transform(), middleLeft, {115, 0}, {180, 110}, "", 56, TextAnchor::MiddleLeft);
        return v;
    };
    popup.currentProduction = &value("Now", -190);
    popup.upgradedProduction = &value("Next", 190);
    Label("Arrow", box.transform(), Anchor::Top(), {0, -600}, {80, 110}, ">", 64);
    auto& button = Tappable(Button("ButtonUpgrade", box.transform(), Anchor::Bottom(), {0, 60}, {560, 150}, "",
                                   Palette::ButtonAlt));
    popup.upgradeButton = &button;
    // The refusal check can be asked at a later time, so it holds a Ref to the popup and tests it
    // before use.
    platform::Ref<ThisPanelRoomUpgrade> owner = &popup;
    Refuses(button, [owner] { return owner ? owner->UpgradeRefusal() : std::string(); });
    popup.upgradeButtonText = button.gameObject().GetComponentInChildren<platform::ui::Text>(true);
    popup.upgradeButtonText->fontSize = 44;

    popup.requiredContent = &rows.gameObject();
    popup.requiredPrefab = priceRowTemplate;
    popup.view = &view.gameObject();
    popup.managerUpgrades = &upgrades;
    popup.managerCamera = camera;
    view.gameObject().SetActive(false);
}

}  // namespace

// The building manager and the hobo registry are copied from parts.managers into the panel here,
// so they must be published before this call. The upgrade table is kept by pointer and must
// outlive the manager.
ThisPanelRoom& MainGameRoomPanel::Build(const ContentLibrary& content, GameScenes::MainGameParts& parts, ManagerUI& ui,
                                        Transform& hud) {
    platform::World& world = platform::World::Get();
    auto& upgrades = parts.managers->gameObject().AddComponent<ManagerUpgrades>();
    upgrades.upgradesData = &content.Table("roomUpgrades");
    RegisterIcons(world.GetService<platform::SpriteLibrary>(), content.Table("resources"));
    RegisterTemplates(world, upgrades);

    auto& root = Element("PanelRoom", hud, Anchor::Stretch(), {}, {});
    auto& panel = root.gameObject().AddComponent<ThisPanelRoom>();
    // Anchored along the whole bottom edge, so a width of 0 means the HUD's full width. Counted
    // from the bottom, the info strip fills 30 to 170 and the name 200 to 290, so the two do not
    // meet.
    auto& box = Panel("View", root.transform(), {{0, 0}, {1, 0}, {0.5f, 0}}, {}, {0, 300}, Palette::Panel);
    box.gameObject().tag = "UI";
    panel.view = &box.gameObject();
    const Anchor topLeft{{0, 1}, {0, 1}, {0, 1}};
    panel.namePanel = &Label("Name", box.transform(), topLeft, {30, -10}, {700, 90}, "", 52, TextAnchor::MiddleLeft);
    panel.buttonDestroy = &Tappable(Button("ButtonDestroy", box.transform(), {{1, 1}, {1, 1}, {1, 1}}, {-20, -10},
                                           {260, 90}, "Destroy", Palette::Warning));
    auto& info = Element("Info Panel", box.transform(), {{0, 0}, {1, 0}, {0.5f, 0}}, {0, 30}, {0, rowHeight});
    auto& layout = info.gameObject().AddComponent<platform::ui::HorizontalLayoutGroup>();
    // Tabs and buttons of 160, 215, 275 and 180 line up at their own widths; a layout that
    // controlled them would override these.
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    layout.childAlignment = TextAnchor::MiddleLeft;
    layout.spacing = 10;
    layout.padding.left = 10;
    panel.infoPanel = &info.gameObject();
    panel.tabStandard = tabTemplate;
    panel.tabTime = timeTabTemplate;
    panel.roomsPanelButton = speedUpTemplate;
    panel.roomsPanelUpgrade = upgradeTemplate;

    panel.managerUI = &ui;
    if (const auto* panels = parts.managers->gameObject().GetComponent<Static_Panels>())
        panel.panelDestroyBuilding = panels->panelDestroyBuilding;
    panel.managerCamera = parts.camera;
    panel.managerBuilding = parts.managers->managerBuilding;
    panel.managerUpgrades = &upgrades;
    panel.managerHumans = parts.managers->managerObjectHumans;
    box.gameObject().SetActive(false);
    BuildUpgradePopup(hud, upgrades, parts.camera.Get());
    return panel;
}
