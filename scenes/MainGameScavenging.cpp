/*
 * Sets up the trips hobos make outside: the log, event and slot managers, the street's end points,
 * the popup that sends scavengers out and the exit door. Build stops with an exception when the
 * street, the item factory or the hobo list is not there yet. The popup's view holds four
 * sub-views over a row of cards; the group view is given the card template and the sub-views,
 * while ThisPanelScavengers is given the widgets for a trip under way. Loot comes back through a
 * hook on ThisHuman, and the finished door is handed to the room registry.
 */
#include "scenes/MainGameScavenging.h"

#include <array>
#include <stdexcept>
#include <tuple>

#include "framework/content/ContentLibrary.h"
#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Managers.h"
#include "framework/widgets/ThisButtonAdd.h"
#include "framework/widgets/UIAppearEffectScaleUp.h"
#include "hobos/FactoryItems.h"
#include "hobos/ManagerObjectHumans.h"
#include "hobos/Inventory.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisPanelAllHobos.h"
#include "hobos/ThisPanelAllHobosShow.h"
#include "hobos/ThisPanelItemInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/TriggerVolume.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scavenging/FactoryLogs.h"
#include "scavenging/ManagerCyclicEvents.h"
#include "scavenging/ManagerScavengers.h"
#include "scavenging/ScavengeAssignPanel.h"
#include "scavenging/ScavengePreparingPanel.h"
#include "scavenging/ScavengersAssignButtonView.h"
#include "scavenging/ScavengersGroupView.h"
#include "scavenging/ScavengersUnlockSlotView.h"
#include "scavenging/ThisGoAway.h"
#include "scavenging/ThisGoOut.h"
#include "scavenging/ThisPanelScavengers.h"
#include "scavenging/ThisScavenger.h"
#include "scavenging/ThisStreet.h"
#include "scenes/GameIcons.h"
#include "scenes/MainGameItems.h"
#include "scenes/MainGameParts.h"
#include "scenes/UiKit.h"
#include "shelter/ManagerObjectRooms.h"
#include "shelter/ThisRoomSelect.h"

using namespace UiKit;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;
using platform::ui::TextAnchor;

namespace {

constexpr const char* CARD_TEMPLATE = "Prefabs/ScavengerCard";
// Three cards of 230 with gaps of 20 take 730 of the row's visible 780; a fourth makes 980 and
// runs past the mask. The group view gets this width and the popup the spacing, so their sums
// match the layout.
constexpr float CARD_WIDTH = 230;
constexpr float CARD_SPACING = 20;
// Where scavengers walk out to: the far end of the pavement, out of sight.
constexpr platform::Vector3 streetLeftAt{-28, 0, -2.5f};
// The exit door stands on the pavement between the two queues.
constexpr platform::Vector3 doorAt{-9.3f, 1.1f, -1.9f};
// Half the height equals the door's y of 1.1, so the box reaches from 0 to 2.2; a change to one
// calls for the other. The sprite uses width and height alone, and the depth serves the collider.
constexpr platform::Vector3 doorSize{1.1f, 2.2f, 6};
// Narrow: newcomers and scavengers stop short of it.
constexpr platform::Vector3 goAwaySize{0.6f, 4, 6};

// Three layers lie over one button: free, locked and the scavenger, which starts hidden. Later
// layers cover earlier ones, and their panels and labels take no raycasts, so a tap reaches the
// button whichever is showing. The parent is dereferenced, so the template has to be spawned under
// one.
GameObject& BuildCard(platform::World&, Transform* parent) {
    auto& button = Tappable(Button("ScavengerCard", *parent, Anchor::Centre(), {}, {CARD_WIDTH, 280}, "", Palette::PanelLight));
    if (auto* caption = button.gameObject().GetComponentInChildren<platform::ui::Text>(true)) caption->gameObject().SetActive(false);
    auto& card = button.gameObject().AddComponent<ScavengersAssignButtonView>();
    card.m_button = &button;
    auto& open = Element("Unlocked", button.transform(), Anchor::Stretch(), {}, {});
    Label("Free", open.transform(), Anchor::Centre(), {0, 0}, {CARD_WIDTH, 80}, "FREE", 40).raycastTarget = false;
    card.m_unlockedView = &open.gameObject();
    auto& locked = Panel("Locked", button.transform(), Anchor::Stretch(), {}, {}, {0.12f, 0.1f, 0.08f, 1});
    locked.raycastTarget = false;
    Label("Lock", locked.transform(), Anchor::Centre(), {0, 0}, {CARD_WIDTH, 80}, "LOCKED", 40).raycastTarget = false;
    card.m_lockedView = &locked.gameObject();
    auto& view = Panel("Scavenger", button.transform(), Anchor::Stretch(), {}, {}, Palette::Button);
    view.raycastTarget = false;
    auto& hobo = view.gameObject().AddComponent<ThisScavenger>();
    hobo.image = &view;
    hobo.topText = &Label("Name", view.transform(), Anchor::Top(), {0, -20}, {CARD_WIDTH - 10, 90}, "", 38);
    hobo.topText->raycastTarget = false;
    hobo.bottomText = &Label("Phase", view.transform(), Anchor::Bottom(), {0, 20}, {CARD_WIDTH - 10, 70}, "", 30);
    hobo.bottomText->raycastTarget = false;
    view.gameObject().SetActive(false);
    card.m_scavenger = &hobo;
    return button.gameObject();
}

// The sprite asset lets a log text show cans inline through a sprite tag. The line brings its own
// height of 54, which the log's column leaves alone.
GameObject& BuildLogLine(platform::World& world, Transform* parent) {
    auto& line = Element("PanelScavengerInfo", *parent, Anchor::TopStretch(), {}, {0, 54});
    auto& info = Label("Info", line.transform(), Anchor::Stretch(), {}, {}, "", 28, TextAnchor::MiddleLeft);
    info.raycastTarget = false;
    info.spriteAsset = GameIcons::CansAsset(world.GetService<platform::SpriteLibrary>());
    return line.gameObject();
}

// A row of minus, count and plus for one supply.
void SupplyRow(Transform& parent, float y, const char* name, platform::Ref<platform::ui::Button>& down,
               platform::Ref<platform::ui::Text>& amount, platform::Ref<platform::ui::Button>& up) {
    // Fills three of the caller's fields through the reference parameters. Around the parent's
    // centre the label spans -410 to -110, minus -30 to 70, the count 80 to 220 and plus 230 to
    // 330, so the controls keep gaps of 10.
    Label(std::string(name) + "Label", parent, Anchor::Centre(), {-260, y}, {300, 90}, name, 40, TextAnchor::MiddleLeft);
    down = &Tappable(Button(std::string(name) + "Down", parent, Anchor::Centre(), {20, y}, {100, 90}, "-"));
    amount = &Label(std::string(name) + "Amount", parent, Anchor::Centre(), {150, y}, {140, 90}, "0", 48);
    up = &Tappable(Button(std::string(name) + "Up", parent, Anchor::Centre(), {280, y}, {100, 90}, "+"));
}

// Made switched off, because the sent view puts four of these on the same spot and they would
// cover each other until the popup chooses.
platform::ui::Button& Action(Transform& parent, const char* name, Vector2 at, const char* caption, platform::Color colour) {
    auto& button = Tappable(Button(name, parent, Anchor::Bottom(), at, {420, 110}, caption, colour));
    button.gameObject().SetActive(false);
    return button;
}

}  // namespace

// Needs parts.managers with the room and hobo registries, the street, the item factory, and the
// hobo list under the HUD. The content tables are kept by pointer, so the library has to outlive
// what is built here.
void MainGameScavenging::Build(const ContentLibrary& content, GameScenes::MainGameParts& parts, Transform& hud) {
    platform::World& world = platform::World::Get();
    Static_Managers& managers = *parts.managers;
    ManagerObjectRooms* rooms = managers.managerObjectRooms.Get();
    // Tested before anything is made, so a wrong build order ends here without leaving half-built
    // objects behind.
    if (!rooms || !rooms->street) throw std::runtime_error("Scavenging needs the street, which is not built yet.");
    GameObject& streetObject = *rooms->street;

    // The log, the events and the slots, read and checked now: a bad table stops the start.
    GameObject& scripts = world.CreateGameObject("ManagerScavengers");
    auto& logs = scripts.AddComponent<FactoryLogs>();
    logs.eventsInfoDoc = &content.Table("scavengerPhrases");
    // Init follows the table it works from; the item factory is linked afterwards, so Init cannot
    // count on it.
    logs.Init();
    FactoryItems* factoryItems = managers.gameObject().GetComponent<FactoryItems>();
    if (!factoryItems) throw std::runtime_error("Scavenging needs the item factory, which is not built yet.");
    logs.factoryItems = factoryItems;
    auto& cyclic = scripts.AddComponent<ManagerCyclicEvents>();
    cyclic.factoryItems = factoryItems;
    cyclic.eventsCyclicDocs = &content.Table("scavengingPeriods");
    cyclic.itemsDropRateDocs = &content.Table("itemsDropRate");
    cyclic.factoryLogs = &logs;
    cyclic.InitInfoItemsDrop();
    cyclic.InitInfoCyclicEvents();
    auto& slots = scripts.AddComponent<ManagerScavengers>();
    slots.m_settings = &content.Row("scavengingSettings");
    slots.m_slotInfo = &content.Table("scavengingSlots");

    auto& street = streetObject.AddComponent<ThisStreet>();
    street.events = &content.Table("scavengingEvents");
    ThisStreet::ValidateEvents(*street.events);
    street.factoryLogs = &logs;
    street.managerCyclicEvents = &cyclic;
    street.managerScripts = &managers.gameObject();
    street.managerObjectScripts = &managers.managerObjectHumans->gameObject();
    GameObject& left = world.CreateGameObject("placeL", &streetObject.transform());
    // Set in world coordinates after parenting, so the street's own position does not shift it.
    left.transform().SetPosition(streetLeftAt);
    street.placeL = &left;
    // A street without a placeR child leaves the field null, and the zone below is then not made.
    street.placeR = streetObject.transform().Find("placeR") ? &streetObject.transform().Find("placeR")->gameObject() : nullptr;
    // Hobos who leave for good walk to the street's end and are gone there.
    if (street.placeR) {
        GameObject& zone = world.CreateGameObject("GoAway", &streetObject.transform());
        zone.transform().SetPosition(street.placeR->transform().GetPosition());
        zone.AddComponent<platform::BoxCollider>().size = goAwaySize;
        // The right side of the assignment runs first, so the trigger volume is on the object
        // before ThisGoAway is added.
        zone.AddComponent<ThisGoAway>().trigger = &zone.AddComponent<platform::TriggerVolume>();
    }

    // The popup, hidden; its row of cards is made under it by the group view.
    auto& root = Element("PanelScavengers", hud, Anchor::Stretch(), {}, {});
    // The backlight lies beside the view, not in it, so it has to be switched on and off
    // separately. The root itself stays on.
    auto& dim = Panel("Backlight", root.transform(), Anchor::Stretch(), {}, {}, {0, 0, 0, 0.6f});
    dim.gameObject().tag = "UI";
    dim.gameObject().SetActive(false);
    auto& view = Element("View", root.transform(), Anchor::Stretch(), {}, {});
    auto& box = Panel("Box", view.transform(), Anchor::Centre(), {0, 40}, {1020, 1560}, Palette::Panel);
    box.gameObject().tag = "UI";
    Label("Title", box.transform(), Anchor::Top(), {0, -30}, {800, 90}, "SCAVENGERS", 64);
    auto& close = Tappable(Button("ButtonClose", box.transform(), {{0, 1}, {0, 1}, {0, 1}}, {20, -20}, {100, 100}, "X",
                                  Palette::Warning));
    // The closing effect goes from full size to nothing and must not start on enable, or the box
    // would shrink as it opens. The second effect, left at its defaults, plays the opening.
    auto& vanish = view.gameObject().AddComponent<UIAppearEffectScaleUp>();
    vanish.m_target = &box.gameObject();
    vanish.m_activateOnEnable = false;
    vanish.m_startScale = {1, 1, 1};
    vanish.m_finalScale = {0, 0, 0};
    auto& appear = view.gameObject().AddComponent<UIAppearEffectScaleUp>();
    appear.m_target = &box.gameObject();

    // The sub-views over the row: one shows at a time.
    auto& top = Element("Top", box.transform(), Anchor::Top(), {0, -140}, {980, 1060});
    // Each sub-view stretches over the same area of 980 by 1060, so two shown together would
    // overlap.
    auto& lockedView = Element("LockedView", top.transform(), Anchor::Stretch(), {}, {});
    Label("Text", lockedView.transform(), Anchor::Centre(), {0, 200}, {900, 100}, "Buy another slot", 50);
    auto& unlock = lockedView.gameObject().AddComponent<ScavengersUnlockSlotView>();
    auto& lockGroup = Element("Images", lockedView.transform(), Anchor::Centre(), {0, 360}, {160, 160});
    auto& lock = Panel("Lock", lockGroup.transform(), Anchor::Stretch(), {}, {}, platform::Color::White());
    lock.sprite = world.GetService<platform::SpriteLibrary>().Find("Graphics/Panel_Items/lock");
    lock.preserveAspect = true;
    lock.raycastTarget = false;
    unlock.m_imageGroup = &lockGroup.gameObject();
    unlock.m_unlockButton = &Tappable(Button("ButtonUnlock", lockedView.transform(), Anchor::Centre(), {0, -20}, {420, 130},
                                             "", Palette::ButtonAlt));
    unlock.m_costText = unlock.m_unlockButton->gameObject().GetComponentInChildren<platform::ui::Text>(true);
    unlock.m_valuteIcon = &Panel("Icon", unlock.m_unlockButton->transform(), {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {20, 0},
                                 {80, 80}, platform::Color::White());
    unlock.m_valuteIcon->raycastTarget = false;

    auto& assignView = Element("AssignView", top.transform(), Anchor::Stretch(), {}, {});
    auto& assignText = Label("Text", assignView.transform(), Anchor::Centre(), {0, 200}, {900, 160},
                             "Send a hobo out to find cans and items.\nDrag one onto the exit door, or choose:", 40);
    auto& assign = assignView.gameObject().AddComponent<ScavengeAssignPanel>();
    assign.m_texts = {&assignText};
    assign.m_button = &Tappable(Button("ButtonChoose", assignView.transform(), Anchor::Centre(), {0, -20}, {480, 130},
                                       "CHOOSE A HOBO", Palette::ButtonAlt));
    // Searched under the HUD, so the list's build has to come first. The opener then lets the
    // choose button bring up that same list instead of a second one.
    auto* list = hud.gameObject().GetComponentInChildren<ThisPanelAllHobos>(true);
    if (!list) throw std::runtime_error("The scavengers popup needs the hobo list, which is not built yet.");
    auto& opener = assignView.gameObject().AddComponent<ThisPanelAllHobosShow>();
    opener.panel = list;
    opener.managerCamera = parts.camera;
    assign.m_showAllHobosPanel = &opener;

    auto& preparingView = Element("PreparingView", top.transform(), Anchor::Stretch(), {}, {});
    auto& preparing = preparingView.gameObject().AddComponent<ScavengePreparingPanel>();
    Label("Text", preparingView.transform(), Anchor::Centre(), {0, 380}, {900, 90}, "Supplies for the trip", 46);
    SupplyRow(preparingView.transform(), 240, "Alcohol", preparing.m_alcoholDecrease, preparing.m_alcoholAmount,
              preparing.m_alcoholIncrease);
    SupplyRow(preparingView.transform(), 120, "Tobacco", preparing.m_tabacoDecrease, preparing.m_tabacoAmount,
              preparing.m_tabacoIncrease);
    preparing.m_timeText = &Label("TimeText", preparingView.transform(), Anchor::Centre(), {0, -20}, {900, 90}, "", 40);
    preparing.m_cancelButton = &Tappable(Button("ButtonCancel", preparingView.transform(), Anchor::Centre(), {-220, -200},
                                                {380, 120}, "CANCEL", Palette::Warning));
    preparing.m_startButton = &Tappable(Button("ButtonStart", preparingView.transform(), Anchor::Centre(), {220, -200},
                                               {380, 120}, "SEND", Palette::ButtonAlt));

    auto& sentView = Element("SentView", top.transform(), Anchor::Stretch(), {}, {});
    // Sits on the view, so it is inactive along with it while the popup is closed; the group view
    // lives on the scripts object and is not switched off with them.
    auto& popup = view.gameObject().AddComponent<ThisPanelScavengers>();
    popup.midTotalTime = &Label("Time", sentView.transform(), Anchor::Top(), {-220, -10}, {520, 70}, "", 38,
                                TextAnchor::MiddleLeft);
    auto& cansRow = Element("Cans", sentView.transform(), Anchor::Top(), {160, -10}, {300, 70});
    auto& can = Label("Icon", cansRow.transform(), {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {0, 0}, {60, 70}, "<sprite=0>", 38);
    can.spriteAsset = GameIcons::CansAsset(world.GetService<platform::SpriteLibrary>());
    popup.midTotalCans = &Label("Count", cansRow.transform(), Anchor::Stretch(), {60, 0}, {-60, 0}, "", 38,
                                TextAnchor::MiddleLeft);
    auto& logBox = Panel("Log", sentView.transform(), Anchor::Top(), {0, -90}, {960, 560}, {0.14f, 0.11f, 0.09f, 1});
    // Clips the lines that outgrow the box. A line takes 54 plus a gap of 4, and the column is 544
    // high: nine lines need 518, a tenth would need 576.
    logBox.gameObject().AddComponent<platform::ui::RectMask2D>();
    auto& lines = Element("Lines", logBox.transform(), Anchor::Stretch(), {}, {-20, -16});
    auto& column = lines.gameObject().AddComponent<platform::ui::VerticalLayoutGroup>();
    column.childForceExpandHeight = false;
    column.childControlHeight = false;
    column.spacing = 4;
    popup.midCollectInfo = &lines.gameObject();
    auto& items = Element("Items", sentView.transform(), Anchor::Top(), {0, -670}, {960, 110});
    auto& itemRow = items.gameObject().AddComponent<platform::ui::HorizontalLayoutGroup>();
    itemRow.childForceExpandWidth = false;
    itemRow.childControlWidth = false;
    itemRow.spacing = 12;
    popup.contentDropedItems = &items.gameObject();
    popup.itemCellTemplate = MainGameItems::CELL_ITEM;
    popup.emptyCellTemplate = MainGameItems::CELL_EMPTY;
    // Unlike the hobo list this one is not required: if the HUD has none, the field stays empty
    // and the build goes on.
    popup.panelItemsInfo = hud.gameObject().GetComponentInChildren<ThisPanelItemInfo>(true);
    popup.midButtonReturn = &Action(sentView.transform(), "ButtonRecall", {0, 40}, "RECALL", Palette::Warning);
    popup.m_callbackButton = popup.midButtonReturn;
    popup.midButtonSpeed = &Action(sentView.transform(), "ButtonSpeedUp", {0, 40}, "", Palette::ButtonAlt);
    auto& add = popup.midButtonSpeed->gameObject().AddComponent<ThisButtonAdd>();
    add.button = popup.midButtonSpeed;
    add.buttonText = popup.midButtonSpeed->gameObject().GetComponentInChildren<platform::ui::Text>(true);
    RefusesWithoutTokenOrVideo(add);
    popup.buttonAdd = &add;
    popup.midButtonCollect = &Action(sentView.transform(), "ButtonCollect", {0, 40}, "COLLECT", Palette::ButtonAlt);
    popup.midButtonResend = &Action(sentView.transform(), "ButtonResend", {0, 40}, "SEND AGAIN", Palette::Button);

    // The row of cards with its arrows.
    auto& rowMask = Element("Cards", box.transform(), Anchor::Bottom(), {0, 50}, {780, 300});
    rowMask.gameObject().AddComponent<platform::ui::RectMask2D>();
    auto& row = Element("Row", rowMask.transform(), {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {}, {780, 300});
    auto& rowLayout = row.gameObject().AddComponent<platform::ui::HorizontalLayoutGroup>();
    rowLayout.spacing = CARD_SPACING;
    rowLayout.childForceExpandWidth = false;
    rowLayout.childControlWidth = false;
    rowLayout.childControlHeight = false;
    rowLayout.childAlignment = TextAnchor::MiddleLeft;
    // The fitter sets the row's width from its cards: five of them give 5 * 230 + 4 * 20 = 1230,
    // which is 450 more than the mask shows. The row is anchored at its left end, so it grows to
    // the right.
    row.gameObject().AddComponent<platform::ui::ContentSizeFitter>().horizontalFit =
        platform::ui::ContentSizeFitter::FitMode::PreferredSize;
    popup.bottomScavengerList = &row.gameObject();
    popup.spacing = CARD_SPACING;
    // The arrows are 90 wide at 450 from the centre, so they cover 405 to 495: outside the mask,
    // which ends at 390, and inside the box, which ends at 510.
    popup.buttonLeft = &ArrowButton("ButtonLeft", box.transform(), Anchor::Bottom(), {-450, 200}, 90, true);
    popup.buttonRight = &ArrowButton("ButtonRight", box.transform(), Anchor::Bottom(), {450, 200}, 90, false);
    popup.buttonClose = &close;
    popup.backlightPanel = &dim.gameObject();
    popup.m_disappearEffect = &vanish;
    popup.cardColors = {platform::Color{0.86f, 0.55f, 0.18f, 1}, platform::Color{0.35f, 0.55f, 0.85f, 1},
                        platform::Color{0.42f, 0.68f, 0.36f, 1}};

    world.RegisterTemplate(CARD_TEMPLATE, BuildCard);
    world.RegisterTemplate(ThisPanelScavengers::LOG_LINE_TEMPLATE, BuildLogLine);
    auto& group = scripts.AddComponent<ScavengersGroupView>();
    group.m_assignButtonsParent = &row.gameObject();
    group.m_assignButtonPrefab = CARD_TEMPLATE;
    group.m_assignButtonWidth = CARD_WIDTH;
    group.m_lockedView = &lockedView.gameObject();
    group.m_assignView = &assignView.gameObject();
    group.m_preparingView = &preparingView.gameObject();
    group.m_sentView = &sentView.gameObject();
    group.m_panelScavengers = &popup;
    // The group, the popup and the supplies panel refer to each other, so these links are closed
    // once all three exist.
    popup.m_groupView = &group;
    preparing.m_groupView = &group;
    // Puts the sub-views in a known state, with one flag of four set, before the popup is first
    // opened. The view goes off after that, with its parts already wired.
    group.ShowTopPanels(true, false, false, false);
    view.gameObject().SetActive(false);
    // Under the hobo list, which opens over it to choose a scavenger.
    const Transform* listRoot = &list->transform();
    while (listRoot->GetParent() && listRoot->GetParent() != &hud) listRoot = listRoot->GetParent();
    // The list may sit deeper in the HUD, so the loop climbs to its ancestor directly below it.
    // Taking that one's index, say 4, moves the popup to 4 and the list to 5, and the later child
    // is drawn on top. If the climb never meets the HUD, the order stays.
    if (listRoot->GetParent() == &hud) root.transform().SetSiblingIndex(listRoot->GetSiblingIndex());

    // What a scavenger brings back goes to the loot list; kept on the trip while there is none.
    const platform::Ref<Inventory> inventory = managers.inventory;
    // addLoot is a static hook and outlives this call, which is why the Ref is captured by value.
    // It copies managers.inventory as it stands now and is tested at each delivery: false tells
    // the caller that nothing was taken.
    ThisHuman::addLoot = [inventory](const std::vector<std::shared_ptr<DataItem>>& found) {
        if (!inventory) return false;
        inventory->loot.Add(found);
        return true;
    };

    // The exit door: a tap opens the popup, a hobo dropped on it goes out.
    GameObject& door = world.CreateGameObject("GoOut");
    door.tag = "GoOut";
    door.transform().SetPosition(doorAt);
    door.AddComponent<platform::BoxCollider>().size = doorSize;
    auto& look = door.AddComponent<platform::SpriteRenderer>();
    look.size = {doorSize.x, doorSize.y};
    look.color = {0.35f, 0.22f, 0.14f, 1};
    // The door's layers, back to front: frame -5, door -4, knob and sign -3, the highlight's veil
    // -2, its arrows -1. A new part has to pick its place in this order.
    look.sortingOrder = -4;
    auto part = [&](const char* name, Transform& parent, platform::Vector3 at, Vector2 size, platform::Color colour,
                    int order) -> GameObject& {
        GameObject& o = world.CreateGameObject(name, &parent);
        o.transform().localPosition = at;
        auto& sprite = o.AddComponent<platform::SpriteRenderer>();
        sprite.size = size;
        sprite.color = colour;
        sprite.sortingOrder = order;
        return o;
    };
    // 0.1 wider on each side. The extra 0.1 of height is matched by raising it 0.05, so its foot
    // stays level with the door's at -1.1 while the top reaches 1.2.
    part("Frame", door.transform(), {0, 0.05f, 0.02f}, {doorSize.x + 0.2f, doorSize.y + 0.1f}, {0.2f, 0.13f, 0.08f, 1}, -5);
    part("Knob", door.transform(), {0.35f, -0.1f, -0.01f}, {0.14f, 0.14f}, {0.85f, 0.75f, 0.3f, 1}, -3);
    // Its centre is at 1.1 + 0.35 = 1.45 and its lower edge at 1.275, just above the frame's top.
    part("Sign", door.transform(), {0, doorSize.y / 2 + 0.35f, -0.01f}, {0.9f, 0.35f}, {0.2f, 0.65f, 0.3f, 1}, -3);
    // The assign highlight of the rooms: a veil in the verdict's colour with its sign.
    GameObject& highlight = world.CreateGameObject("Selected", &door.transform());
    highlight.transform().localPosition = {0, 0, -0.05f};
    auto& verdict = highlight.AddComponent<ThisRoomSelect>();
    // By index: 0 clear, 1 green, 2 yellow, 3 red. The arrows below read 1 and 3, so the list has
    // to be filled before them and keep its order.
    verdict.colors = {platform::Color::Clear(), {0.3f, 0.9f, 0.35f}, {0.95f, 0.85f, 0.2f}, {0.95f, 0.3f, 0.25f}};
    verdict.lines = &part("lines", highlight.transform(), {}, {doorSize.x + 0.3f, doorSize.y + 0.3f},
                          platform::Color::White().WithAlpha(0.45f), -2);
    auto& sprites = world.GetService<platform::SpriteLibrary>();
    // Holds pointers to the verdict's Ref fields, so the loop can write each made object straight
    // into arrowGreen or arrowRed.
    const std::array<std::tuple<const char*, platform::Ref<GameObject>*, const char*, platform::Color>, 2> arrows{
        {{"arrowGreen", &verdict.arrowGreen, GameIcons::VerdictFree, verdict.colors[1]},
         {"arrowRed", &verdict.arrowRed, GameIcons::VerdictNo, verdict.colors[3]}}};
    for (const auto& [name, field, icon, colour] : arrows) {
        *field = &part(name, highlight.transform(), {0, 0.2f, -0.02f}, {0.9f, 0.9f}, colour, -1);
        (*field)->GetComponent<platform::SpriteRenderer>()->sprite = sprites.Require(icon);
    }
    verdict.SetUpTurOff();
    highlight.SetActive(false);
    auto& exit = door.AddComponent<ThisGoOut>();
    exit.selected = &highlight;
    exit.trigger = &door.AddComponent<platform::TriggerVolume>();
    // Published last, so whoever gets the door from the room registry finds it with its collider,
    // trigger and highlight in place.
    rooms->goOut = &door;
}
