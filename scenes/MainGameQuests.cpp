/*
 * Builds the quest window, its HUD button and the QuestManager behind them, and registers the
 * templates of the quest cards and reward tiles. The manager takes its sources from parts, so the
 * steps that fill parts.lootboxes, parts.alcohol and parts.tabaco have to run before this one. No
 * cards are made here: the window gets the CARD template's name and a scrolled column to put them
 * in, and a card in turn holds the name of TILE for its rewards. BuildBadge adds a count and a pop
 * to the button, tied to the same manager.
 */
#include "scenes/MainGameQuests.h"

#include "framework/content/ContentLibrary.h"
#include "framework/registries/Static_Managers.h"
#include "framework/settings/UseButtonOnKeyPress.h"
#include "framework/widgets/UIAppearEffectScaleUp.h"
#include "platform/core/World.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "progression/quests/GroupRewardView.h"
#include "progression/quests/QuestButtonView.h"
#include "progression/quests/QuestManager.h"
#include "progression/quests/QuestWindowView.h"
#include "progression/quests/SingleQuestView.h"
#include "progression/quests/SingleRewardView.h"
#include "scenes/GameIcons.h"
#include "scenes/MainGameParts.h"
#include "scenes/ModalBox.h"
#include "scenes/UiKit.h"

using namespace UiKit;
using platform::Color;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;
using platform::ui::TextAnchor;

namespace {
// These names are both registered and handed to the views as their prefabs.
constexpr const char* CARD = "Quests/Card";
constexpr const char* TILE = "Quests/RewardTile";
constexpr float CARD_WIDTH = 920;
// Closed, a card has to hold the progress bar, which ends 96 + 44 = 140 below its top. Opened, the
// rewards start at 214 and are 200 high, so they end at 414 of the 440.
constexpr float CARD_CLOSED = 190;
constexpr float CARD_OPENED = 440;

// A resource's big picture, which rewards show, is its icon, where no one has drawn one yet.
void RegisterPictures(const ContentLibrary& content, platform::SpriteLibrary& library) {
    for (const ContentRow& resource : content.Table("resources").data) {
        const std::string name = "Graphics/" + resource["img_big"].ToText();
        // The icon is found by the resource's id, so the icons must be registered before this
        // runs. Only a glyph can be reused; with any other icon, or none, the big picture isn't
        // added.
        const auto icon = library.Find(resource["id"].ToText());
        if (icon && icon->IsGlyph() && !library.Find(name)) library.Add(name, icon->GetGlyph());
    }
}

void RegisterTemplates(platform::World& world) {
    // One test is enough for both templates, as they are registered together and CARD comes last.
    if (world.HasTemplate(CARD)) return;
    world.RegisterTemplate(TILE, [](platform::World& w, Transform* parent) -> GameObject& {
        GameObject& root = w.CreateGameObject("RewardTile", parent);
        platform::ui::RectTransform::Of(root).SetSizeDelta({150, 190});
        auto& tile = root.AddComponent<SingleRewardView>();
        auto& back = Panel("Background", root.transform(), Anchor::Top(), {0, 0}, {150, 150}, Color::White());
        back.raycastTarget = false;
        tile.m_background = &back;
        // Stretched, with 40 taken off each dimension: within the background of 150 that leaves
        // 110, a margin of 20 all round.
        auto& icon = Panel("Icon", back.transform(), Anchor::Stretch(), {}, {-40, -40}, Color::White());
        icon.raycastTarget = false;
        icon.preserveAspect = true;
        tile.m_icon = &icon;
        tile.m_rewardCount = &Label("Count", back.transform(), {{1, 0}, {1, 0}, {1, 0}}, {-6, 4}, {120, 44}, "", 32,
                                    TextAnchor::MiddleRight);
        tile.m_rewardName = &Label("Name", root.transform(), Anchor::Bottom(), {0, 0}, {170, 40}, "", 24);
        return root;
    });
    world.RegisterTemplate(CARD, [](platform::World& w, Transform* parent) -> GameObject& {
        GameObject& root = w.CreateGameObject("QuestCard", parent);
        auto& rect = platform::ui::RectTransform::Of(root);
        // Anchored and pivoted at its top, so a card that goes from the closed to the opened
        // height grows downwards and its upper edge stays put.
        rect.SetAnchors({0.5f, 1}, {0.5f, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({CARD_WIDTH, CARD_CLOSED});
        root.AddComponent<platform::ui::Image>().color = Palette::PanelLight;
        root.tag = "UI";
        auto& card = root.AddComponent<SingleQuestView>();
        card.m_myRect = &rect;
        card.m_closedHeight = CARD_CLOSED;
        card.m_openedHeight = CARD_OPENED;
        // Whatever hangs from this corner keeps its place when the card's height changes.
        const Anchor topLeft{{0, 1}, {0, 1}, {0, 1}};
        card.m_title = &Label("Title", root.transform(), topLeft, {30, -14}, {700, 64}, "", 42, TextAnchor::MiddleLeft);
        auto& bar = Bar("Progress", root.transform(), topLeft, {30, -96}, {560, 44}, Palette::ButtonAlt);
        bar.gameObject().GetComponent<platform::ui::Image>()->color = {0.14f, 0.11f, 0.09f, 1};  // darker than the card
        card.m_slider = &bar;
        card.m_progress = &Label("ProgressText", bar.transform(), Anchor::Stretch(), {}, {}, "", 32);
        auto& check = Panel("Checkmark", root.transform(), {{1, 1}, {1, 1}, {1, 1}}, {-24, -18}, {90, 90}, Palette::ButtonAlt);
        check.raycastTarget = false;
        Label("Mark", check.transform(), Anchor::Stretch(), {}, {}, "OK", 36);
        card.m_checkmark = &check.gameObject();

        // Closed and Opened fill the same card. The title, bar and checkmark hang on the root
        // instead, so they don't depend on which group is shown.
        auto& closed = Element("Closed", root.transform(), Anchor::Stretch(), {}, {});
        card.m_closedGroup = &closed.gameObject();
        card.m_openButton = &Tappable(Button("ButtonOpen", closed.transform(), {{1, 0}, {1, 0}, {1, 0}}, {-24, 20},
                                             {200, 70}, "MORE", Palette::Button));

        auto& opened = Element("Opened", root.transform(), Anchor::Stretch(), {}, {});
        card.m_openedGroup = &opened.gameObject();
        card.m_description = &Label("Description", opened.transform(), topLeft, {30, -150}, {860, 56}, "", 32,
                                    TextAnchor::MiddleLeft);
        auto& rewards = Element("Rewards", opened.transform(), topLeft, {30, -214}, {600, 200});
        auto& row = rewards.gameObject().AddComponent<platform::ui::HorizontalLayoutGroup>();
        // The layout places the tiles but leaves them their own size of 150 by 190. Three tiles
        // and two gaps of 16 take 482 of the row's 600.
        row.childControlWidth = row.childControlHeight = false;
        row.childForceExpandWidth = row.childForceExpandHeight = false;
        row.spacing = 16;
        auto& group = rewards.gameObject().AddComponent<GroupRewardView>();
        group.m_parent = &rewards.gameObject();
        group.m_singleRewardViewPrefab = TILE;
        card.m_groupRewardView = &group;
        auto& collect = Tappable(Button("ButtonCollect", opened.transform(), {{1, 0}, {1, 0}, {1, 0}}, {-24, 24},
                                        {250, 110}, "COLLECT", Palette::ButtonAlt));
        // The lambda holds a Ref and tests it, since the card may be gone when the message is
        // asked for. A card that has just paid out gives an empty message, so the player isn't
        // told to finish a quest that is done.
        Refuses(collect, [view = platform::Ref<SingleQuestView>(&card)] {
            return view && view->JustCollected() ? std::string() : std::string("Finish the quest first.");
        });
        card.m_collectButton = &collect;
        // The collect button reaches 24 + 110 = 134 above the card's bottom, so starting at 150
        // leaves 16 between the two.
        card.m_closeButton = &Tappable(Button("ButtonClose", opened.transform(), {{1, 0}, {1, 0}, {1, 0}}, {-24, 150},
                                              {200, 70}, "LESS", Palette::Button));
        // A new card starts closed, in step with the CARD_CLOSED height given to its rectangle.
        opened.gameObject().SetActive(false);
        return root;
    });
}

void BuildBadge(platform::ui::Button& open, QuestManager& manager) {
    auto& badge = open.gameObject().AddComponent<QuestButtonView>();
    badge.m_questManager = &manager;
    auto& count = Panel("QuestCount", open.transform(), {{0, 1}, {0, 1}, {0.5f, 0.5f}}, {6, -6}, {64, 64}, Palette::Warning);
    // The count lies over the button's corner, so it has to let touches through to the button.
    count.raycastTarget = false;
    badge.m_questCountBackground = &count.gameObject();
    badge.m_questCount = &Label("Count", count.transform(), Anchor::Stretch(), {}, {}, "0", 36);
    count.gameObject().SetActive(false);

    // The pop: a disc with a mark above the button, scaled up, its mark after it, then all down.
    auto& marker = Panel("QuestFinished", open.transform(), Anchor::Centre(), {0, 150}, {110, 110}, Palette::ButtonAlt);
    // Find gives null when the disc isn't registered, and the marker is then a plain panel.
    marker.sprite = platform::SpriteLibrary::Get().Find(GameIcons::Disc);
    marker.raycastTarget = false;
    auto& mark = Label("Check", marker.transform(), Anchor::Stretch(), {}, {}, "OK", 44);
    badge.m_questFinishedIndicatior = &marker.gameObject();
    badge.m_checkmark = &mark.gameObject();
    // Puts the effect on the button's object and only points it at the target, so two effects can
    // share the marker and don't depend on it being active. With m_activateOnEnable off they wait
    // to be started.
    auto effect = [&](GameObject& target, float from, float to) -> UIAppearEffectScaleUp& {
        auto& e = open.gameObject().AddComponent<UIAppearEffectScaleUp>();
        e.m_target = &target;
        e.m_activateOnEnable = false;
        e.m_startScale = {from, from, 1};
        e.m_finalScale = {to, to, 1};
        e.m_time = 0.3f;
        return e;
    };
    badge.m_scaleUpWhole = &effect(marker.gameObject(), 0, 1);
    badge.m_scaleUpCheckmark = &effect(mark.gameObject(), 0, 1);
    // The same class shrinks its target when the start scale is the larger one.
    badge.m_scaleDownWhole = &effect(marker.gameObject(), 1, 0);
}

}  // namespace

Transform& MainGameQuests::Build(const ContentLibrary& content, GameScenes::MainGameParts& parts, Transform& hud) {
    platform::World& world = platform::World::Get();
    RegisterPictures(content, world.GetService<platform::SpriteLibrary>());
    RegisterTemplates(world);

    auto& manager = parts.managers->gameObject().AddComponent<QuestManager>();
    // The three tables are held as pointers into content, which must outlive the manager.
    manager.m_questsDataTable = &content.Table("quests");
    manager.m_lootboxesItems = &content.Table("lootboxesItems");
    manager.m_lootboxesData = &content.Table("lootboxes");
    manager.sources.building = parts.managers->managerBuilding;
    // Copied as it stands now, like the sources below: one that is set in parts later doesn't
    // reach the manager.
    manager.sources.lootboxes = parts.lootboxes;
    manager.sources.alcohol = parts.alcohol;
    manager.sources.tabaco = parts.tabaco;
    manager.sources.humans = parts.managers->managerObjectHumans;

    // The window: a backlight that closes it and the box with the scrolled cards.
    auto& root = Element("QuestWindow", hud, Anchor::Stretch(), {}, {});
    // The component sits on the root and the view is a child, so the view can be hidden without
    // switching the component off.
    auto& window = root.gameObject().AddComponent<QuestWindowView>();
    window.m_questManager = &manager;
    auto& view = Element("View", root.transform(), Anchor::Stretch(), {}, {});
    window.m_view = &view.gameObject();
    // Made before the box, which therefore lies over it: a touch beside the box reaches the
    // backlight, one on the box doesn't.
    auto& dim = Tappable(Button("Backlight", view.transform(), Anchor::Stretch(), {}, {}, "", {0, 0, 0, 0.6f}));
    window.m_backlightButton = &dim;
    auto& box = Panel("Box", view.transform(), Anchor::Centre(), {0, 0}, {1000, 1500}, Palette::Panel);
    box.gameObject().tag = "UI";
    window.m_scaleCloseEffect = &ScaleInAndOut(view.gameObject(), box.gameObject());
    Label("Title", box.transform(), Anchor::Top(), {0, -30}, {700, 100}, "QUESTS", 64);
    auto& close = Tappable(Button("ButtonClose", box.transform(), {{1, 1}, {1, 1}, {1, 1}}, {-20, -20}, {100, 100}, "X",
                                  Palette::Warning));
    close.gameObject().AddComponent<UseButtonOnKeyPress>();  // the back key closes it
    window.m_closeButton = &close;

    // The box is 1000 by 1500, so this is 960 by 1320. Moved down by 60 it leaves 150 above for
    // the title and close button and 30 below, and a card 920 wide has 20 at either side.
    auto& viewport = Element("Viewport", box.transform(), Anchor::Stretch(), {0, -60}, {-40, -180});
    viewport.gameObject().AddComponent<platform::ui::RectMask2D>();
    // Draws nothing, but gives touches something to hit, so a drag that starts between two cards
    // still scrolls.
    viewport.gameObject().AddComponent<platform::ui::Image>().color = Color::Clear();
    viewport.gameObject().tag = "UI";
    auto& cards = Element("Cards", viewport.transform(), Anchor::TopStretch(), {}, {0, 0});
    auto& column = cards.gameObject().AddComponent<platform::ui::VerticalLayoutGroup>();
    // The cards change their own height when opened or closed, so the column places them and must
    // not size them.
    column.childControlWidth = column.childControlHeight = false;
    column.childForceExpandWidth = column.childForceExpandHeight = false;
    column.childAlignment = TextAnchor::UpperCenter;
    column.spacing = 18;
    column.padding.top = 10;
    // Makes the column as tall as its cards, gaps and padding together. Without it the height
    // would stay at the 0 given above, and the ScrollRect would have nothing to scroll.
    cards.gameObject().AddComponent<platform::ui::ContentSizeFitter>().verticalFit =
        platform::ui::ContentSizeFitter::FitMode::PreferredSize;
    auto& scroll = viewport.gameObject().AddComponent<platform::ui::ScrollRect>();
    scroll.content = &cards;
    scroll.viewport = &viewport;
    scroll.horizontal = false;
    window.m_questViewParent = &cards.gameObject();
    window.m_singleQuestViewPrefab = CARD;

    // The HUD button, at the left of the bottom bar, which takes it along when it slides away.
    Transform* bottomBar = hud.Find("PanelBottomBar");
    // Without a bottom bar the button hangs on the HUD itself, at the middle of its left edge.
    auto& open = Tappable(Button("ButtonQuests", bottomBar ? *bottomBar : hud, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {30, 0},
                                 {300, 150}, "Quests"));
    window.m_openButton = &open;
    BuildBadge(open, manager);
    return root.transform();
}
