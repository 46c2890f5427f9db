/*
 * Gives the main scene its schools. Build checks the lesson table, stores a pointer to it in
 * SchoolContent, a service of the world, and hooks the learning step to the income tick; Equip
 * later reads that pointer back to turn a freshly drawn school room into a teaching one. In a new
 * world Build therefore has to run before a school is drawn. BuildPanel is independent of that
 * service: it registers the row template, assembles the hidden HUD panel around a two-row
 * scrolling strip, and copies the managers the panel works with out of parts.
 */
#include "scenes/MainGameSchool.h"

#include "framework/camera/ManagerCamera.h"
#include "framework/content/ContentDataTable.h"
#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "framework/widgets/ScrollSwipeHandler.h"
#include "framework/widgets/ThisButtonAdd.h"
#include "hobos/ManagerObjectHumans.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/events/Subscription.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonAction.h"
#include "scenes/MainGameParts.h"
#include "scenes/UiKit.h"
#include "scenes/rooms/RoomTemplates.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ManagerObjectRooms.h"
#include "shelter/ThisPanelHoboSchool.h"
#include "shelter/ThisPanelSchool.h"
#include "shelter/ThisRoomSchool.h"

using namespace UiKit;
using platform::GameObject;
using platform::Transform;
using platform::ui::TextAnchor;

namespace {

// Also sizes the viewport, two rows wide (2 * 520 = 1040), and places the arrows beside it, so a
// change here moves all three together.
constexpr platform::Vector2 rowSize{520, 240};

// The lesson table of the templates drawn in this world, and the learning step it drives.
struct SchoolContent {
    explicit SchoolContent(platform::World&) {}
    const ContentDataTable* schools = nullptr;
    // Kept in the world's service next to the table; another Build in the same world assigns over
    // it.
    platform::Subscription learning;
};

GameObject& BuildRow(Transform& parent) {
    auto& root = Panel("SchoolRow", parent, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {}, rowSize, Palette::PanelLight);
    root.gameObject().tag = "UI";
    auto& row = root.gameObject().AddComponent<ThisPanelHoboSchool>();
    const Anchor topLeft{{0, 1}, {0, 1}, {0, 1}};
    row.textName = &Label("Name", root.transform(), topLeft, {20, -10}, {320, 60}, "", 40, TextAnchor::MiddleLeft);
    row.textLvl = &Label("Level", root.transform(), topLeft, {360, -10}, {140, 60}, "", 40, TextAnchor::MiddleRight);
    row.textTime = &Label("Time", root.transform(), topLeft, {20, -75}, {480, 50}, "", 34, TextAnchor::MiddleLeft);
    auto& button =
        Tappable(Button("ButtonAdd", root.transform(), Anchor::Bottom(), {0, 15}, {480, 95}, "", Palette::ButtonAlt));
    auto& add = button.gameObject().AddComponent<ThisButtonAdd>();
    add.button = &button;
    // The next line uses the result unchecked, so the kit's Button must make its Text child even
    // for an empty caption.
    add.buttonText = button.gameObject().GetComponentInChildren<platform::ui::Text>(true);
    add.buttonText->fontSize = 34;
    row.buttonAdd = &add;
    RefusesWithoutTokenOrVideo(add);
    return root.gameObject();
}

}  // namespace

void MainGameSchool::Build(const ContentDataTable& schools, GameScenes::MainGameParts& parts) {
    // Comes before the table is stored or the tick is hooked, so a table that fails the check
    // drives no lesson.
    ThisRoomSchool::ValidateSchoolData(schools, RoomTemplates::levels);
    auto& content = platform::World::Get().GetService<SchoolContent>();
    content.schools = &schools;
    ManagerIncome* income = parts.managers->managerIncome.Get();
    // The table is already stored, so without an income manager schools still get their lesson
    // data, but no tick moves the lessons on.
    if (!income) return;
    platform::Ref<ManagerObjectRooms> rooms = parts.managers->managerObjectRooms;
    // Captures a copy of the Ref, not parts, which the tick may outlive; an empty Ref makes the
    // tick do nothing.
    content.learning = income->learnTick.Subscribe([rooms](float dt) {
        if (rooms) ThisRoomSchool::MakeAllLearnTicks(*rooms, dt);
    });
}

ThisPanelSchool& MainGameSchool::BuildPanel(GameScenes::MainGameParts& parts, ManagerUI& ui, Transform& hud) {
    platform::World& world = platform::World::Get();
    // The template belongs to the world, so a second panel in the same world reuses it. It
    // dereferences its parent: a row can't be created without one.
    if (!world.HasTemplate(rowTemplate))
        world.RegisterTemplate(rowTemplate,
                               [](platform::World&, Transform* parent) -> GameObject& { return BuildRow(*parent); });

    auto& root = Element("PanelSchool", hud, Anchor::Stretch(), {}, {});
    auto& panel = root.gameObject().AddComponent<ThisPanelSchool>();
    auto& box = Panel("View", root.transform(), {{0, 0}, {1, 0}, {0.5f, 0}}, {}, {0, 400}, Palette::Panel);
    box.gameObject().tag = "UI";
    panel.view = &box.gameObject();
    const Anchor topLeft{{0, 1}, {0, 1}, {0, 1}};
    panel.textName = &Label("Name", box.transform(), topLeft, {40, -10}, {600, 80}, "", 52, TextAnchor::MiddleLeft);
    panel.textCount = &Label("Count", box.transform(), topLeft, {660, -10}, {200, 80}, "", 44, TextAnchor::MiddleLeft);

    auto& viewport = Element("Viewport", box.transform(), Anchor::Bottom(), {0, 30}, {2 * rowSize.x, rowSize.y});
    viewport.gameObject().AddComponent<platform::ui::RectMask2D>();
    viewport.gameObject().AddComponent<platform::ui::Image>().color = platform::Color::Clear();
    viewport.gameObject().tag = "UI";
    // Starts with no width and is pinned to the viewport's left edge; the fitter below widens it
    // to the right. Three rows need 3 * 520 = 1560, which leaves 520 to scroll in the 1040
    // viewport.
    auto& rows = Element("Content", viewport.transform(), {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {}, {0, rowSize.y});
    auto& layout = rows.gameObject().AddComponent<platform::ui::HorizontalLayoutGroup>();
    // The layout only places the rows: with control and expansion off they keep the 520 by 240
    // they were built with.
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    rows.gameObject().AddComponent<platform::ui::ContentSizeFitter>().horizontalFit =
        platform::ui::ContentSizeFitter::FitMode::PreferredSize;
    auto& scroll = viewport.gameObject().AddComponent<platform::ui::ScrollRect>();
    scroll.content = &rows;
    scroll.viewport = &viewport;
    scroll.vertical = false;
    // Without inertia the strip stops where the drag ends instead of gliding on.
    scroll.inertia = false;
    panel.swipeHandler = &viewport.gameObject().AddComponent<ScrollSwipeHandler>();
    // 570 from the middle: an arrow 70 wide then begins at 535, 15 clear of the viewport's edge at
    // 520.
    const float arrowX = rowSize.x + 50;
    // The click holds the panel by reference, which works because the button sits under the
    // panel's own object.
    OnClick(Tappable(Button("ButtonLeft", box.transform(), Anchor::Bottom(), {-arrowX, 90}, {70, 200}, "<")),
            [&panel] { panel.ButtonL(); });
    OnClick(Tappable(Button("ButtonRight", box.transform(), Anchor::Bottom(), {arrowX, 90}, {70, 200}, ">")),
            [&panel] { panel.ButtonR(); });
    panel.buttonDestroy = &Tappable(Button("ButtonDestroy", box.transform(), {{1, 1}, {1, 1}, {1, 1}}, {-40, -10},
                                           {260, 90}, "Destroy", Palette::Warning));

    panel.cardPrefab = rowTemplate;
    panel.content = &rows.gameObject();
    panel.managerUI = &ui;
    // Static_Panels is optional here; without it panelDestroyBuilding stays as the panel made it.
    if (const auto* panels = parts.managers->gameObject().GetComponent<Static_Panels>())
        panel.panelDestroyBuilding = panels->panelDestroyBuilding;
    panel.managerCamera = parts.camera;
    panel.managerBuilding = parts.managers->managerBuilding;
    panel.managerHumans = parts.managers->managerObjectHumans;
    // Hides just the box. The root, which carries ThisPanelSchool, stays active, and panel.view is
    // what has to be switched on to show it.
    box.gameObject().SetActive(false);
    return panel;
}

void MainGameSchool::Equip(platform::World& world, GameObject& room, Rooms::Room kind) {
    // FindService, unlike the GetService in Build, may come back null, so drawing a room in a
    // world without schools set up is no error.
    const SchoolContent* content = world.FindService<SchoolContent>();
    if (!content || !content->schools || Rooms::GetRoomPurpose(kind) != Rooms::Purpose::school) return;
    // The room points at the same table as the service; the table has to outlive the rooms.
    room.AddComponent<ThisRoomSchool>().schoolData = content->schools;
}
