/*
 * Validates the item tables, draws placeholder pictures, registers the cell templates and wires
 * the factory, the inventory, the item popup and the inventory panel together. Build does this in
 * a fixed order: tables are checked before their rows are read, pictures are added before sprites
 * are looked up, and the factory exists before the inventory that points to it. The panel and its
 * loot page then hold pointers to those objects and create cells by template name. Taps travel
 * from the buttons through small lambdas into the panel. RunCommand works apart from Build,
 * reaching the inventory and factory through the static registries to add loot.
 */
#include "scenes/MainGameItems.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "framework/content/ContentLibrary.h"
#include "framework/registries/Static_Factories.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "framework/widgets/ThisButtonAdd.h"
#include "framework/widgets/ThisTabItem.h"
#include "hobos/FactoryItems.h"
#include "hobos/Inventory.h"
#include "hobos/ThisPanelItemCells.h"
#include "hobos/ThisPanelItemInfo.h"
#include "hobos/ThisPanelItems.h"
#include "hobos/ThisPanelItemsDetails.h"
#include "hobos/ThisPanel_ScrollItems.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonAction.h"
#include "scenes/GameIcons.h"
#include "scenes/MainGameParts.h"
#include "scenes/ModalBox.h"
#include "scenes/UiKit.h"

using namespace UiKit;
using platform::Color;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

namespace {
using MainGameItems::CELL_EMPTY;
using MainGameItems::CELL_ITEM;
constexpr const char* CELL_LOCKED = "Items/CellLocked";
constexpr const char* CELL_NUMBER = "Items/Number";
constexpr const char* FLYING_ITEM = "Items/Flying";
// Side of a cell in UI units. The inventory grid steps by 180, so a gap of 30 is left between
// neighbouring cells.
constexpr float CELL = 150;

// Common grey, uncommon green, rare blue, epic purple, legendary gold.
constexpr std::array<Color, 5> RARITY_COLOURS{{{0.62f, 0.62f, 0.6f, 1},
                                               {0.35f, 0.7f, 0.35f, 1},
                                               {0.3f, 0.55f, 0.95f, 1},
                                               {0.65f, 0.35f, 0.85f, 1},
                                               {0.95f, 0.7f, 0.15f, 1}}};
// The stats' colours, for the item pictures: scrap, alcohol, tobacco, street, storage.
constexpr std::array<Color, 5> STAT_COLOURS{{{0.55f, 0.57f, 0.6f, 1},
                                             {0.3f, 0.65f, 0.35f, 1},
                                             {0.6f, 0.4f, 0.2f, 1},
                                             {0.85f, 0.3f, 0.25f, 1},
                                             {0.3f, 0.45f, 0.8f, 1}}};
// Indexed by the stat number, as STAT_COLOURS is, so both must keep the same order. The same
// number is the last part of an item's row key.
constexpr std::array<const char*, 5> STAT_NAMES{"Scrap", "Alcohol", "Tobacco", "Street", "Storage"};

// Both ends count as inside. Shape relies on this: rectangles that share an edge, such as a hat's
// crown and brim at y = 0.58, join without a gap.
bool In(float v, float low, float high) { return v >= low && v <= high; }

// The silhouette of a hat, a jacket or trousers, with a band in the stat's shade.
bool Shape(int type, float x, float y) {
    // Coordinates run from 0 to 1 with y growing downwards. Each garment is a union of rectangles:
    // the hat a brim under a crown, the jacket a torso with a shorter sleeve on each side, the
    // trousers a waist over two legs. Types other than 0 and 1 get the trousers.
    switch (type) {
        case 0: return (In(y, 0.58f, 0.7f) && In(x, 0.1f, 0.9f)) || (In(y, 0.25f, 0.58f) && In(x, 0.28f, 0.72f));
        case 1: return (In(y, 0.2f, 0.86f) && In(x, 0.3f, 0.7f)) || (In(y, 0.2f, 0.62f) && (In(x, 0.1f, 0.3f) || In(x, 0.7f, 0.9f)));
        default: return (In(y, 0.12f, 0.34f) && In(x, 0.26f, 0.74f)) || (In(y, 0.34f, 0.9f) && (In(x, 0.26f, 0.47f) || In(x, 0.53f, 0.74f)));
    }
}

// Fills in only the sprites the library does not have yet, so a picture registered earlier under
// the same name wins, and a second call adds nothing new.
void RegisterItemPictures(platform::SpriteLibrary& library, const ContentDataTable& items) {
    for (int type = 0; type < FactoryItems::ITEM_TYPES; ++type)
        for (int stat = 0; stat < 5; ++stat) {
            // The key joins type and stat, so type 1 with stat 3 reads "item_1_3". The row is used
            // at once, so the table needs one for each pair of type and stat; Build runs
            // ValidateItems on the table before this.
            const ContentRow* row = items.GetRow("item_" + std::to_string(type) + "_" + std::to_string(stat));
            const std::string name = std::string(FactoryItems::PATH_ITEM_SMALL) + row->at("itemSpriteSmall").ToText();
            // Also covers two rows that name the same sprite: the first one decides its colour.
            if (library.Find(name)) continue;
            const Color c = STAT_COLOURS[static_cast<std::size_t>(stat)];
            library.Add(name, Picture(64, [&](float x, float y) {
                if (!Shape(type, x, y)) return Color::Clear();
                // A point belongs to the outline when a step of 0.05 in one of four directions
                // leaves the shape. On the hat, (0.12, 0.6) is inside but (0.07, 0.6) is not, so
                // it gets the half-dark colour. The step has to stay below the 0.06 gap between
                // the trouser legs, or it could jump from one leg to the other and lose the inner
                // outline.
                const bool edge = !Shape(type, x + 0.05f, y) || !Shape(type, x - 0.05f, y) || !Shape(type, x, y + 0.05f) ||
                                  !Shape(type, x, y - 0.05f);
                return edge ? Color{c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, 1} : c;
            }));
        }
    const Color tin{0.55f, 0.58f, 0.62f, 1};
    const Color gold{0.85f, 0.68f, 0.2f, 1};
    // Backgrounds for locked cells, one for each currency: the same square in a different metal
    // tone.
    for (const auto& [name, colour] : {std::pair{"Graphics/Panel_Items/locked_cans", tin}, std::pair{"Graphics/Panel_Items/locked_tokens", gold}})
        if (!library.Find(name))
            library.Add(name, Picture(32, [colour = colour](float x, float y) {
                // Distance to the nearest side of the square. At (0.05, 0.5) it is 0.05, under
                // 0.08, so the point takes the lighter border at 60% of the colour; the middle is
                // at 45%.
                const float edge = std::min(std::min(x, 1 - x), std::min(y, 1 - y));
                return edge < 0.08f ? Color{colour.r * 0.6f, colour.g * 0.6f, colour.b * 0.6f, 1}
                                    : Color{colour.r * 0.45f, colour.g * 0.45f, colour.b * 0.45f, 1};
            }));
    if (!library.Find("Graphics/Panel_Items/lock"))
        library.Add("Graphics/Panel_Items/lock", Picture(32, [](float x, float y) {
            // The body is a plain rectangle. The shackle is a ring around (0.5, 0.42), cut off
            // below y = 0.45 where the body begins: (0.5, 0.2) has radius 0.22 and is painted,
            // while the ring's centre has radius 0 and stays clear.
            const bool body = In(y, 0.45f, 0.9f) && In(x, 0.22f, 0.78f);
            const float dx = x - 0.5f, dy = y - 0.42f;
            const float r = std::sqrt(dx * dx + dy * dy);
            const bool shackle = y < 0.45f && In(r, 0.16f, 0.26f);
            return body || shackle ? Color{0.95f, 0.92f, 0.85f, 1} : Color::Clear();
        }));
}

// Makes root a tappable cell that fills its parent: the anchors span the parent and the zero size
// delta adds no margin, so the place it is put into decides its size. It adds the background Image
// itself, which the templates fetch back with GetComponent to use as their own background.
platform::ui::Button& CellButton(GameObject& root, Color colour) {
    auto& rect = platform::ui::RectTransform::Of(root);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({});
    auto& image = root.AddComponent<platform::ui::Image>();
    image.color = colour;
    auto& button = root.AddComponent<platform::ui::Button>();
    button.targetGraphic = &image;
    // No press feedback: a selected cell keeps its own, larger scale.
    root.tag = "UI";
    return button;
}

void RegisterTemplates(platform::World& world) {
    // One name stands for all five, because they are registered together. A template added to this
    // function must therefore stay below this check and be registered in the same pass.
    if (world.HasTemplate(CELL_ITEM)) return;
    world.RegisterTemplate(CELL_ITEM, [](platform::World& w, Transform* parent) -> GameObject& {
        GameObject& root = w.CreateGameObject("CellItem", parent);
        auto& cell = root.AddComponent<ThisPanelItem_Selected>();
        // White leaves the background's tint neutral, so a colour set later through slotBack shows
        // as it is.
        cell.button = &CellButton(root, Color::White());
        cell.slotBack = root.GetComponent<platform::ui::Image>();
        // The size delta of -24 insets the picture by 12 on each side, so a 150 cell shows a 126
        // picture with the background as a frame around it.
        auto& picture = Panel("Item", root.transform(), Anchor::Stretch(), {}, {-24, -24}, Color::White());
        // The picture lies over the button's graphic; left as a raycast target, it would take the
        // taps meant for the cell.
        picture.raycastTarget = false;
        picture.preserveAspect = true;
        cell.slotItem = &picture;
        return root;
    });
    world.RegisterTemplate(CELL_EMPTY, [](platform::World& w, Transform* parent) -> GameObject& {
        GameObject& root = w.CreateGameObject("CellEmpty", parent);
        root.AddComponent<ThisPanelItem_Empty>().button = &CellButton(root, {0.12f, 0.1f, 0.08f, 0.8f});
        return root;
    });
    world.RegisterTemplate(CELL_LOCKED, [](platform::World& w, Transform* parent) -> GameObject& {
        GameObject& root = w.CreateGameObject("CellLocked", parent);
        auto& lock = root.AddComponent<ThisPanelItem_Locekd>();
        lock.button = &CellButton(root, Color::White());
        lock.imageBackground = root.GetComponent<platform::ui::Image>();
        auto& icon = Panel("Lock", root.transform(), Anchor::Centre(), {}, {70, 70}, Color::White());
        icon.raycastTarget = false;
        // Looked up when the builder runs, not when it is registered, so the lock picture has to
        // be in the library by the time a locked cell is made.
        icon.sprite = platform::SpriteLibrary::Get().Find("Graphics/Panel_Items/lock");
        lock.imageLock = &icon;
        return root;
    });
    world.RegisterTemplate(CELL_NUMBER, [](platform::World& w, Transform* parent) -> GameObject& {
        GameObject& root = w.CreateGameObject("Number", parent);
        auto& rect = platform::ui::RectTransform::Of(root);
        // Anchors and pivot both sit in the top left corner, so the number hugs that corner
        // whatever the size of the cell.
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetPivot({0, 1});
        rect.SetSizeDelta({40, 36});
        root.AddComponent<platform::ui::Image>().color = {0, 0, 0, 0.6f};
        root.GetComponent<platform::ui::Image>()->raycastTarget = false;
        Label("Text", root.transform(), Anchor::Stretch(), {}, {}, "1", 26);
        return root;
    });
    world.RegisterTemplate(FLYING_ITEM, [](platform::World& w, Transform* parent) -> GameObject& {
        GameObject& root = w.CreateGameObject("ItemFlying", parent);
        // Unlike the cells, this one does not stretch with its parent, so it needs a size of its
        // own, equal to that of a grid cell.
        platform::ui::RectTransform::Of(root).SetSizeDelta({CELL, CELL});
        auto& back = root.AddComponent<platform::ui::Image>();
        // Neither image of the flying item takes raycasts, so it does not block the buttons it
        // passes over.
        back.raycastTarget = false;
        auto& fly = root.AddComponent<ThisItemUI>();
        fly.imageRarity = &back;
        auto& picture = Panel("Item", root.transform(), Anchor::Stretch(), {}, {-24, -24}, Color::White());
        picture.raycastTarget = false;
        fly.imageItem = &picture;
        return root;
    });
}

// Five rows: the stat's name, its bar out of 10 and "n/10".
template <class Detail>
void StatRows(Detail& detail, Transform& parent, Vector2 at, float width) {
    // Works for a detail type with sliderStat and textStat arrays of at least five entries. The
    // point given is the centre of the first row, and each further row lies 52 lower: from y = 170
    // the last one is at -38.
    for (int s = 0; s < 5; ++s) {
        const Vector2 row{at.x, at.y - 52.0f * static_cast<float>(s)};
        Label("Stat" + std::to_string(s), parent, Anchor::Centre(), {row.x - width / 2 + 80, row.y}, {170, 46},
              STAT_NAMES[static_cast<std::size_t>(s)], 30, platform::ui::TextAnchor::MiddleLeft);
        // The bar takes what the name and the points leave over, so width must be well above 360.
        // With width 560 around x = 130, the name spans -155 to 15, the bar 70 to 270 and the
        // points 275 to 405.
        auto& bar = Bar("Bar" + std::to_string(s), parent, Anchor::Centre(), {row.x + 40, row.y}, {width - 360, 30},
                        STAT_COLOURS[static_cast<std::size_t>(s)]);
        // Lets the slider take stat points directly, on the same scale as the "n/10" text beside
        // it.
        bar.SetMaxValue(10);
        detail.sliderStat[s] = &bar;
        detail.textStat[s] = &Label("Points" + std::to_string(s), parent, Anchor::Centre(),
                                    {row.x + width / 2 - 70, row.y}, {130, 46}, "0/10", 30);
    }
}

// Gives back the inner item picture and hands its background out through back, so the caller can
// store both. Keep it below RegisterItemPictures: inside this namespace the name hides the Picture
// that takes a size and a painting function, and the calls up there would no longer find it.
platform::ui::Image& Picture(Transform& parent, Vector2 at, float size, platform::ui::Image*& back) {
    back = &Panel("Back", parent, Anchor::Centre(), at, {size, size}, Color::White());
    back->raycastTarget = false;
    auto& picture = Panel("Item", back->transform(), Anchor::Stretch(), {}, {-24, -24}, Color::White());
    picture.raycastTarget = false;
    picture.preserveAspect = true;
    return picture;
}

// ModalBox returns the component and sets box to the image that holds the content; everything here
// is placed under that box. The name starts empty and the stats at "0/10", to be filled through
// the stored pointers when an item is shown.
ThisPanelItemInfo& BuildInfoPopup(Transform& hud) {
    platform::ui::Image* box = nullptr;
    auto& info = ModalBox<ThisPanelItemInfo>("PanelItemInfo", hud, {900, 760}, box);
    Transform& b = box->transform();
    info.textItemName = &Label("Name", b, Anchor::Top(), {0, -30}, {760, 90}, "", 52);
    platform::ui::Image* back = nullptr;
    info.imageItem = &Picture(b, {-300, 60}, 200, back);
    info.imageBack = back;
    StatRows(info, b, {130, 170}, 560);
    info.buttonClose = &Tappable(Button("ButtonClose", b, {{1, 1}, {1, 1}, {1, 1}}, {-16, -16}, {80, 80}, "X", Palette::Warning));
    info.buttonSell = &Tappable(Button("ButtonSell", b, Anchor::Bottom(), {0, 40}, {380, 120}, "SELL", Palette::ButtonAlt));
    return info;
}
}  // namespace

// Needs parts.managers to be set already. The factory and the inventory keep pointers to the
// content tables, so content has to outlive them.
std::vector<Transform*> MainGameItems::Build(const ContentLibrary& content, GameScenes::MainGameParts& parts, Transform& hud) {
    platform::World& world = platform::World::Get();
    const ContentDataTable& items = content.Table("items");
    FactoryItems::ValidateItems(items);
    const ContentDataTable& locks = content.Table("lockedItemsData");
    Inventory::ValidateLockedItems(locks);
    platform::SpriteLibrary& library = world.GetService<platform::SpriteLibrary>();
    // Must come before the panel below is wired, since it asks the library for the lock and
    // background sprites by name.
    RegisterItemPictures(library, items);
    RegisterTemplates(world);

    auto& factory = parts.managers->gameObject().AddComponent<FactoryItems>();
    factory.colorRarity = RARITY_COLOURS;
    factory.itemsData = &items;
    // The registry is optional here, but RunCommand finds the factory through Static_Factories and
    // refuses to work without it.
    if (auto* factories = parts.managers->gameObject().GetComponent<Static_Factories>()) factories->factoryItems = &factory;

    auto& inventory = parts.managers->gameObject().AddComponent<Inventory>();
    inventory.lockedItemsData = &locks;
    inventory.factoryItems = &factory;
    // Called only once the table and the factory are both set, so that Init can use either.
    inventory.Init();
    parts.managers->inventory = &inventory;

    // Built ahead of the inventory panel because the loot list further down keeps a pointer to it.
    ThisPanelItemInfo& info = BuildInfoPopup(hud);

    // The inventory: a backlight that closes it and the box with the tab headers over its body.
    auto& root = Element("PanelItems", hud, Anchor::Stretch(), {}, {});
    auto& dim = Tappable(Button("Backlight", root.transform(), Anchor::Stretch(), {}, {}, "", {0, 0, 0, 0.6f}));
    auto& view = Element("View", root.transform(), Anchor::Stretch(), {}, {});
    auto& panel = view.gameObject().AddComponent<ThisPanelItems>();
    auto& box = Element("Box", view.transform(), Anchor::Centre(), {0, 40}, {1020, 1420});
    box.gameObject().tag = "UI";
    // The effect gets the whole view as well as the box, so the two must exist before this call.
    panel.m_dissapearEffect = &ScaleInAndOut(view.gameObject(), box.gameObject());
    panel.inventory = &inventory;
    panel.templateItem = CELL_ITEM;
    panel.templateEmpty = CELL_EMPTY;
    panel.templateLocked = CELL_LOCKED;
    panel.templateFly = FLYING_ITEM;
    panel.canvasUI = &hud.gameObject();
    // Cans come first and tokens second, here and in the price icons on the next line. Keep the
    // two lists in step, so that one index means the same currency in both.
    panel.spritesBackroundLocked = {library.Find("Graphics/Panel_Items/locked_cans"), library.Find("Graphics/Panel_Items/locked_tokens")};
    panel.spritesPriceTypes = {library.Find(GameIcons::Can), library.Find(GameIcons::Token)};
    // The backlight belongs to the panel: it shows with it.
    dim.gameObject().transform().SetParent(&view.transform(), false);
    // First among its siblings, the backlight draws behind the box and gets only the taps that
    // miss it. Passing false to SetParent keeps its stretched layout relative to the new parent.
    dim.transform().SetAsFirstSibling();
    // A further tap while the panel is already closing is ignored, so it does not start a second
    // close.
    OnClick(dim, [&panel] { if (!panel.IsClosing()) panel.BackClick(); });

    // Body and headers share a parent, so that the shown header draws over the body and the others behind it.
    auto& main = Element("PanelMain", box.transform(), Anchor::Stretch(), {}, {});
    panel.panelMain = &main.gameObject();
    const std::array<const char*, 3> slotPictures{"Graphics/slot_hat", "Graphics/slot_jacket", "Graphics/slot_trousers"};
    // Tab numbers follow the item types in Shape: hat, jacket, trousers. The headers stand at x =
    // -330, -130 and 70, each 190 wide with 10 between them, which leaves the right end free for
    // the loot tab.
    for (int t = 0; t < 3; ++t) {
        auto& header = Tappable(Button("Tab" + std::to_string(t), main.transform(), Anchor::Top(),
                                       {-330.0f + 200.0f * static_cast<float>(t), 0}, {190, 150}, "", Palette::Panel));
        auto& tab = header.gameObject().AddComponent<ThisTabItem>();
        tab.imageTab = header.gameObject().GetComponent<platform::ui::Image>();
        auto& icon = Panel("Icon", header.transform(), Anchor::Centre(), {0, 10}, {90, 90}, Color::White());
        icon.raycastTarget = false;
        icon.sprite = library.Find(slotPictures[static_cast<std::size_t>(t)]);
        tab.imageTabItem = &icon;
        panel.tabTop[t] = &tab;
        // The tab number is captured by value, as the loop variable is gone by the time the header
        // is tapped.
        OnClick(header, [&panel, t] { if (!panel.IsClosing()) panel.TabShow(t); });
    }
    // Moving the centre down 65 and cutting the height by 130 lowers only the top edge, by 130,
    // while the bottom stays. Headers are 150 tall, so they overlap the body by 20, which is why
    // the drawing order of these siblings matters.
    auto& body = Panel("ContainerPanelMain", main.transform(), Anchor::Stretch(), {0, -65}, {0, -130}, Palette::Panel);
    body.gameObject().tag = "UI";
    panel.containerPanelMain = &body.gameObject();

    auto& close = Tappable(Button("ButtonClose", body.transform(), {{1, 1}, {1, 1}, {1, 1}}, {-16, -16}, {90, 90}, "X", Palette::Warning));
    OnClick(close, [&panel] { panel.BackClick(); });

    // The grid page: three grids of 4 × 3 cells, and the detail area under them.
    auto& gridPage = Element("ContainerMain", body.transform(), Anchor::Stretch(), {}, {});
    panel.containerMain = &gridPage.gameObject();
    panel.tabName = &Label("Title", gridPage.transform(), Anchor::Top(), {-60, -20}, {600, 80}, "HATS", 54);
    // The three grids occupy the same place, one for each tab, so only one should be visible at a
    // time.
    for (int t = 0; t < 3; ++t) {
        auto& grid = Element("Cells" + std::to_string(t), gridPage.transform(), Anchor::Top(), {0, -120}, {4 * 180, 3 * 180});
        auto& cells = grid.gameObject().AddComponent<ThisPanelItems_Cells>();
        for (int i = 0; i < Inventory::ITEMS_COUNT; ++i) {
            // Cells fill row by row: i = 5 gives column 1 and row 1, thus (-90, -270). An
            // ITEMS_COUNT above 12 would start a fourth row outside the grid's height.
            const Vector2 at{-270.0f + 180.0f * static_cast<float>(i % 4), -90.0f - 180.0f * static_cast<float>(i / 4)};
            // These are bare places in index order. The cell templates stretch over whichever
            // place they are put into, so the size is set here.
            cells.cells.emplace_back(&Element("Cell" + std::to_string(i), grid.transform(), Anchor::Top(), at, {CELL, CELL}).gameObject());
        }
        panel.panelCellItems[t] = &cells;
    }
    // Holds three views stretched over the same area: the hint, the selected item and the locked
    // cell. All are created active; choosing the visible one is left to the panel.
    auto& detailArea = Element("Details", gridPage.transform(), {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}, {0, 30}, {960, 560});
    panel.panelSlotEmpty = &Label("PanelSlotEmpty", detailArea.transform(), Anchor::Stretch(), {}, {},
                                  "Tap a cell to see what it holds.", 40).gameObject();

    auto& selected = Panel("PanelSlotSelected", detailArea.transform(), Anchor::Stretch(), {}, {}, Palette::PanelLight)
                         .gameObject().AddComponent<ThisPanelSlot_Selected>();
    Transform& s = selected.transform();
    platform::ui::Image* back = nullptr;
    selected.imageItem = &Picture(s, {-340, 120}, 200, back);
    selected.imageBack = back;
    selected.textName = &Label("Name", s, Anchor::Top(), {110, -20}, {700, 70}, "", 44);
    StatRows(selected, s, {110, 160}, 660);
    // Four buttons share two places: EQUIP lies where TAKE OFF does, and the two SELL buttons
    // coincide. Only the pair that fits the item, in a cell or worn, should be active at once.
    selected.buttonEquip = &Tappable(Button("ButtonEquip", s, Anchor::Bottom(), {-220, 20}, {380, 110}, "EQUIP", Palette::ButtonAlt));
    Refuses(*selected.buttonEquip, [] { return std::string("Open the inventory from a hobo's card to put an item on."); });
    selected.buttonSell = &Tappable(Button("ButtonSell", s, Anchor::Bottom(), {220, 20}, {380, 110}, "SELL"));
    selected.buttonUnequip = &Tappable(Button("ButtonUnequip", s, Anchor::Bottom(), {-220, 20}, {380, 110}, "TAKE OFF", Palette::ButtonAlt));
    // Refuses takes a function that returns the message, not the message itself.
    Refuses(*selected.buttonUnequip, [] { return std::string("No empty cell in this tab to take it off into."); });
    selected.buttonSellEquiped = &Tappable(Button("ButtonSellEquiped", s, Anchor::Bottom(), {220, 20}, {380, 110}, "SELL"));
    panel.panelSlotSelected = &selected;

    auto& locked = Panel("PanelSlotLocked", detailArea.transform(), Anchor::Stretch(), {}, {}, Palette::PanelLight)
                       .gameObject().AddComponent<ThisPanelSlot_Locked>();
    Transform& l = locked.transform();
    locked.backgroundLocked = &Panel("Background", l, Anchor::Centre(), {-300, 60}, {200, 200}, Color::White());
    locked.backgroundLocked->raycastTarget = false;
    auto& lockIcon = Panel("Lock", locked.backgroundLocked->transform(), Anchor::Centre(), {}, {100, 100}, Color::White());
    lockIcon.sprite = library.Find("Graphics/Panel_Items/lock");
    lockIcon.raycastTarget = false;
    Label("Caption", l, Anchor::Top(), {120, -40}, {640, 80}, "LOCKED CELL", 48);
    locked.priceType = &Panel("PriceType", l, Anchor::Centre(), {40, 60}, {90, 90}, Color::White());
    locked.priceType->raycastTarget = false;
    locked.valuePrice = &Label("Price", l, Anchor::Centre(), {200, 60}, {220, 90}, "", 60, platform::ui::TextAnchor::MiddleLeft);
    locked.buttonUnlock = &Tappable(Button("ButtonUnlock", l, Anchor::Bottom(), {0, 30}, {480, 120}, "UNLOCK", Palette::ButtonAlt));
    Refuses(*locked.buttonUnlock, [] { return std::string("Not enough cans to unlock this cell."); });
    // Lies exactly over buttonUnlock and carries the same caption. That one refuses for lack of
    // cans, this one for lack of a token or video, so only the button matching the cell's price
    // should show.
    auto& add = Tappable(Button("ButtonAdd", l, Anchor::Bottom(), {0, 30}, {480, 120}, "UNLOCK", Palette::ButtonAlt));
    auto& addLabel = add.gameObject().AddComponent<ThisButtonAdd>();
    addLabel.button = &add;
    addLabel.buttonText = add.gameObject().GetComponentInChildren<platform::ui::Text>(true);
    RefusesWithoutTokenOrVideo(addLabel);
    locked.buttonAdd = &addLabel;
    panel.panelSlotLocked = &locked;

    // The loot page: the found items in a row that wraps, and the button that moves the oldest in.
    auto& lootPage = Element("ContainerLoot", body.transform(), Anchor::Stretch(), {}, {});
    panel.containerLoot = &lootPage.gameObject();
    Label("LootTitle", lootPage.transform(), Anchor::Top(), {-60, -20}, {600, 80}, "LOOT", 54);
    auto& lootView = Element("Loot", lootPage.transform(), Anchor::Top(), {0, -140}, {900, 700});
    auto& loot = lootView.gameObject().AddComponent<ThisPanel_ScrollItems>();
    auto& list = Element("Content", lootView.transform(), Anchor::Stretch(), {}, {});
    // The layout group sets the size and position of the loot cells, so nothing here places them
    // one by one.
    auto& layout = list.gameObject().AddComponent<platform::ui::GridLayoutGroup>();
    layout.cellSize = {ThisPanel_ScrollItems::CELL_SIZE * 1.5f, ThisPanel_ScrollItems::CELL_SIZE * 1.5f};
    layout.spacing = {30, 30};
    loot.inventory = &inventory;
    loot.content = &list.gameObject();
    loot.templateItem = CELL_ITEM;
    loot.templateEmpty = CELL_EMPTY;
    loot.templateNumber = CELL_NUMBER;
    // The loot page needs both: the panel it belongs to and the popup that shows an item's
    // details.
    loot.panelItems = &panel;
    loot.panelItemsInfo = &info;
    auto& collect = Tappable(Button("ButtonCollect", lootPage.transform(), Anchor::Bottom(), {0, 60}, {520, 130}, "TAKE THE FIRST",
                                    Palette::ButtonAlt));
    // Collecting is blocked during the closing animation, so no item is moved while the panel is
    // going away.
    OnClick(collect, [&loot, &panel] { if (!panel.IsClosing()) loot.CollectLoot(); });
    panel.panelScroolItems = &loot;

    auto& lootHeader = Tappable(Button("TabLoot", box.transform(), {{1, 1}, {1, 1}, {1, 1}}, {0, 0}, {200, 150}, "LOOT", Palette::Button));
    auto& lootTab = lootHeader.gameObject().AddComponent<ThisTabItem>();
    lootTab.imageTab = lootHeader.gameObject().GetComponent<platform::ui::Image>();
    auto& grey = Panel("Grey", lootHeader.transform(), Anchor::Stretch(), {}, {}, {0.1f, 0.1f, 0.1f, 0.45f});
    grey.raycastTarget = false;
    lootTab.tabGrey = &grey.gameObject();
    panel.tabRightLoot = &lootTab;
    OnClick(lootHeader, [&panel] { panel.Tab_Loot_Show(); });
    // Puts the loot header behind PanelMain. It is 150 tall and the body begins 130 down, so its
    // lowest 20 units are hidden until its place among the siblings changes.
    lootHeader.transform().SetSiblingIndex(0);

    // The HUD button that opens the inventory, with the badge while loot waits.
    // Beside the settings button, and under every popup: drawn right after the top bar.
    auto& open = Tappable(Button("ButtonItems", hud, {{1, 1}, {1, 1}, {1, 1}}, {-270, -250}, {200, 100}, "Items"));
    // The top bar has to be under hud already for this to find it. Otherwise the button keeps its
    // place as the last child, drawn over what was built before it.
    if (Transform* topBar = hud.Find("PanelTopMain")) open.transform().SetSiblingIndex(topBar->GetSiblingIndex() + 1);
    OnClick(open, [&panel] { panel.PanelOpen(); });
    auto& badge = Panel("LootBadge", open.transform(), {{0, 1}, {0, 1}, {0.5f, 0.5f}}, {6, -6}, {64, 64}, Palette::Warning);
    badge.raycastTarget = false;
    loot.textLootCount = &Label("Count", badge.transform(), Anchor::Stretch(), {}, {}, "0", 36);
    loot.lootInfoOnUI = &badge.gameObject();
    // Hidden from the start, as the count begins at 0; the loot list holds the badge and its text
    // to update them.
    badge.gameObject().SetActive(false);

    if (auto* panels = parts.managers->gameObject().GetComponent<Static_Panels>()) panels->panelItems = &panel;
    // Done last, when everything is wired. Hiding the view rather than root takes the box and the
    // backlight away together, while root stays active as the handle the caller can reorder.
    view.gameObject().SetActive(false);
    // The info component sits one level below its popup's root, hence GetParent. The inventory
    // comes first, so a caller that moves each one to the end in this order leaves the info popup
    // on top.
    return {&root.transform(), info.transform().GetParent()};
}

// Expects the command name itself as words[0], so the rarity is words[1], the type words[2] and
// the optional count words[3]. Without a count, one item is added.
void MainGameItems::RunCommand(const std::vector<std::string>& words) {
    if (words.size() < 3) {
        platform::Log::Error("loot needs a rarity and a type: loot RARITY TYPE [COUNT]");
        return;
    }
    int count = 1;
    try {
        if (words.size() > 3) count = std::stoi(words[3]);
    } catch (const std::exception&) {
        // std::stoi throws on text that is not a number and on values too large for an int. Zero
        // then fails the range check below, so these cases share its error message.
        count = 0;
    }
    Inventory* inventory = Static_Managers::Inventory();
    FactoryItems* factory = Static_Factories::s_factoryItems.Get();
    // All checks come before the first Add, so a refused command leaves the loot list unchanged.
    // The pointers can be null when no scene has set up the inventory and the factory.
    if (count < 1 || count > 100 || !inventory || !factory) {
        platform::Log::Error("loot: the count must be a whole number from 1 to 100, in the main scene.");
        return;
    }
    // Each round asks the factory for a new item: "loot 2 1 5" makes five separate calls with "2"
    // and "1" passed on as text.
    for (int i = 0; i < count; ++i) inventory->loot.Add(factory->ItemCreate(words[1], words[2]));
}
