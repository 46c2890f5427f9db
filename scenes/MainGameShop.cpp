/*
 * Builds the shop in two calls: BuildManager puts the checked tables on a ManagerShop, and
 * BuildPanel makes the popup, its card templates and the HUD button. BuildManager goes first,
 * because BuildPanel looks the manager up on the managers' object to give it to the panel and to
 * share the badge with it. Cards are not created here: the panel gets three template names, and
 * each template makes a card with its offers already wired to OnBuy. Both calls take parts, and
 * the popup stays hidden until the HUD button asks for PanelShow.
 */
#include "scenes/MainGameShop.h"

#include <array>
#include <cmath>
#include <string>

#include "framework/content/ContentLibrary.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "framework/settings/UseButtonOnKeyPress.h"
#include "framework/widgets/ScrollSwipeHandler.h"
#include "platform/core/World.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "progression/ThisPanelShopDropSlot.h"
#include "progression/shop/ManagerShop.h"
#include "progression/shop/ThisPanelShop.h"
#include "progression/shop/ThisPanelShopSlot.h"
#include "scenes/ButtonAction.h"
#include "scenes/MainGameDropSlot.h"
#include "scenes/MainGameParts.h"
#include "scenes/ModalBox.h"
#include "scenes/UiKit.h"

using namespace UiKit;
using platform::Color;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

namespace {
// Template names, registered in the world by BuildPanel and handed to the panel, which picks a
// card by them.
constexpr const char* SINGLE = "Shop/CardSingle";
constexpr const char* TRIPLE = "Shop/CardTriple";
constexpr const char* QUADRUPLE = "Shop/CardQuadruple";
// The strip in the popup has this same size, so one card fills it.
constexpr float CARD_W = 900;
constexpr float CARD_H = 1060;

// The offers' backgrounds, a rounded plate with a lighter centre; and plain boxes for lootboxes
// the opening sequence has not given pictures.
void RegisterPictures(platform::SpriteLibrary& library) {
    const std::array<std::pair<const char*, Color>, 3> plates{{{"Graphics/Shop/bg_gold", {0.85f, 0.66f, 0.22f, 1}},
                                                               {"Graphics/Shop/bg_green", {0.42f, 0.62f, 0.36f, 1}},
                                                               {"Graphics/Shop/bg_blue", {0.34f, 0.48f, 0.78f, 1}}}};
    for (const auto& [name, colour] : plates) {
        // A picture already in the library wins, and building the panel again adds nothing twice.
        if (library.Find(name)) continue;
        // The colour is copied into the lambda, so the picture doesn't depend on the local array.
        library.Add(name, Picture(160, [c = colour](float x, float y) {
                        // Distance to a core square reaching 0.38 from the middle; with the 0.1
                        // allowed below, the plate ends at 0.48 and has round corners. At x 0.03,
                        // y 0.5 the distance is 0.09 and the point is drawn; at x and y 0.03 it is
                        // about 0.127 and the point is clear.
                        const float u = std::abs(x - 0.5f) - 0.38f, v = std::abs(y - 0.5f) - 0.38f;
                        const float outside = std::hypot(std::max(u, 0.0f), std::max(v, 0.0f));
                        if (outside > 0.1f) return Color::Clear();
                        // 1.15 in the middle, falling by half the distance from it. The brightest
                        // channel, gold's 0.85, peaks at about 0.98, so no colour passes 1.
                        const float light = 1.15f - 0.5f * std::hypot(x - 0.5f, y - 0.5f);
                        return Color{c.r * light, c.g * light, c.b * light, 1};
                    }));
    }
    const std::array<std::pair<const char*, Color>, 2> boxes{{{"Graphics/Lootboxes/small_box", {0.62f, 0.45f, 0.28f, 1}},
                                                              {"Graphics/Lootboxes/big_box", {0.55f, 0.3f, 0.7f, 1}}}};
    for (const auto& [name, colour] : boxes) {
        if (library.Find(name)) continue;
        library.Add(name, Picture(96, [c = colour](float x, float y) {
                        // The box fills x 0.12 to 0.88 and y 0.18 to 0.82; the rest of the square
                        // is clear.
                        if (x < 0.12f || x > 0.88f || y < 0.18f || y > 0.82f) return Color::Clear();
                        // A cross of ribbon: upright from x 0.44 to 0.56, level from y 0.57 to
                        // 0.67.
                        const bool band = std::abs(x - 0.5f) < 0.06f || std::abs(y - 0.62f) < 0.05f;
                        return band ? Color{0.95f, 0.8f, 0.3f, 1} : c;
                    }));
    }
}

// One offer view: the background plate that buys too, the picture on it, what it gives and the
// price button.
ThisPanelShopSlot& OfferView(Transform& parent, Vector2 at, Vector2 size) {
    auto& root = Element("Offer", parent, Anchor::Centre(), at, size);
    auto& offer = root.gameObject().AddComponent<ThisPanelShopSlot>();
    // Stops 130 short of the full height to leave room for the 110 high buy button and a gap of
    // 20; a 560 high offer gets a 430 high plate.
    auto& plate = Tappable(Button("Background", root.transform(), Anchor::Top(), {0, 0}, {size.x, size.y - 130}, "",
                                  Color::White()));
    offer.imgButton = &plate;
    offer.background = plate.gameObject().GetComponent<platform::ui::Image>();
    auto& picture = Panel("Image", plate.transform(), Anchor::Centre(), {0, 10}, {128, 128}, Color::White());
    // Lets a tap on the picture reach the plate beneath, which buys.
    picture.raycastTarget = false;
    offer.image = &picture;
    offer.valueText = &Label("Value", plate.transform(), Anchor::Bottom(), {0, 10}, {size.x, 70}, "x1", 50);
    auto& buy = Tappable(Button("ButtonBuy", root.transform(), Anchor::Bottom(), {0, 0}, {size.x, 110}, "", Palette::ButtonAlt));
    offer.button = &buy;
    offer.buttonText = buy.gameObject().GetComponentInChildren<platform::ui::Text>(true);
    // Of the three card layouts, just the one with three offers, 260 wide, falls under 300 and
    // gets the smaller text.
    offer.buttonText->fontSize = size.x < 300 ? 36 : 46;  // "PURCHASED" on one line
    OnClick(buy, [&offer] { offer.OnBuy(); });
    // Plate and button share one handler. Both are children of the offer they hold by reference.
    OnClick(plate, [&offer] { offer.OnBuy(); });
    return offer;
}

// A card: the title, the timer (shown for timed groups only) and its offers laid out for their count.
void RegisterCard(platform::World& world, const char* name, int offers) {
    // The count is captured by value, as the template runs long after RegisterCard has returned.
    world.RegisterTemplate(name, [offers](platform::World&, Transform* parent) -> GameObject& {
        auto& root = Element("Card", *parent, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {}, {CARD_W, CARD_H});
        auto& card = root.gameObject().AddComponent<ThisPanelShopGroupSlot>();
        Panel("Plate", root.transform(), Anchor::Stretch(), {}, {-30, -10}, Palette::PanelLight).raycastTarget = false;
        card.titleText = &Label("Title", root.transform(), Anchor::Top(), {0, -20}, {800, 90}, "", 60);
        // The caption ends and the time starts a little left of the middle: "1d23h59m59s" fits.
        auto& timer = Element("Time", root.transform(), Anchor::Top(), {0, -110}, {800, 60});
        // In the 800 wide timer the caption spans -400 to -60 from the middle and the time -40 to
        // 400, so they meet across a gap of 20.
        Label("Caption", timer.transform(), Anchor::Stretch(), {-230, 0}, {-460, 0}, "New offers in", 36,
              platform::ui::TextAnchor::MiddleRight);
        card.timeText = &Label("TimeText", timer.transform(), Anchor::Stretch(), {180, 0}, {-360, 0}, "", 40,
                               platform::ui::TextAnchor::MiddleLeft, Color{1, 0.85f, 0.4f, 1});
        card.timeSlot = &timer.gameObject();
        // Timer and empty notice both start hidden; a card with neither needs no further call.
        timer.gameObject().SetActive(false);
        card.emptyText = &Label("Empty", root.transform(), Anchor::Centre(), {}, {800, 200},
                                "New offers come in\nonce the clock is set.", 44).gameObject();
        card.emptyText->SetActive(false);
        auto& area = Element("Offers", root.transform(), Anchor::Centre(), {0, -60}, {CARD_W - 60, CARD_H - 240});
        for (int i = 0; i < offers; ++i) {
            // The values for a single offer, centred. Counts other than three and four keep them,
            // so more offers need a case of their own below or they would lie on top of each
            // other.
            Vector2 at{}, size{420, 560};
            if (offers == 3) {
                // Centres at -280, 0 and 280; at 260 wide the three span 820 of the area's 840,
                // with gaps of 20.
                at = {-280.0f + 280.0f * static_cast<float>(i), 0};
                size = {260, 520};
            } else if (offers == 4) {
                // Two by two, top row first: offer 0 lands at (-205, 200), 1 at (205, 200), 2 at
                // (-205, -200) and 3 at (205, -200).
                at = {i % 2 == 0 ? -205.0f : 205.0f, i < 2 ? 200.0f : -200.0f};
                size = {380, 390};
            }
            // Slot order is the reading order of the layout, left to right and then down.
            card.slots.emplace_back(&OfferView(area.transform(), at, size));
        }
        return root.gameObject();
    });
}
}  // namespace

void MainGameShop::BuildManager(const ContentLibrary& content, GameScenes::MainGameParts& parts) {
    const ContentDataTable& groups = content.Table("shop");
    const ContentDataTable& offers = content.Table("shopSlots");
    // Checked across all four tables before the manager exists, since the offers are validated
    // together with the resources and lootboxes tables.
    ManagerShop::ValidateTables(groups, offers, content.Table("resources"), content.Table("lootboxes"));
    auto& shop = parts.managers->gameObject().AddComponent<ManagerShop>();
    // The manager keeps pointers, so the content library has to outlive it.
    shop.shopData = &groups;
    shop.shopSlotsData = &offers;
}

Transform& MainGameShop::BuildPanel(const ContentLibrary& content, GameScenes::MainGameParts& parts, Transform& hud) {
    platform::World& world = platform::World::Get();
    RegisterPictures(world.GetService<platform::SpriteLibrary>());
    // One name answers for all three, which are registered together.
    if (!world.HasTemplate(SINGLE)) {
        RegisterCard(world, SINGLE, 1);
        RegisterCard(world, TRIPLE, 3);
        RegisterCard(world, QUADRUPLE, 4);
    }
    // Null if BuildManager has not run; the panel then gets no manager and the badge is linked to
    // the panel alone.
    ManagerShop* shop = parts.managers->gameObject().GetComponent<ManagerShop>();

    auto& root = Element("PanelShop", hud, Anchor::Stretch(), {}, {});
    auto& view = Element("View", root.transform(), Anchor::Stretch(), {}, {});
    auto& panel = view.gameObject().AddComponent<ThisPanelShop>();
    // Made before the box, so it lies behind it: a tap beside the box closes the shop, a tap on
    // the box doesn't reach it.
    auto& dim = Tappable(Button("Backlight", view.transform(), Anchor::Stretch(), {}, {}, "", {0, 0, 0, 0.6f}));
    OnClick(dim, [&panel] { panel.PanelClose(); });
    dim.gameObject().AddComponent<UseButtonOnKeyPress>();  // the back key closes the shop
    auto& box = Panel("Box", view.transform(), Anchor::Centre(), {0, -40}, {1020, 1380}, Palette::Panel);
    box.gameObject().tag = "UI";
    panel.m_dissapearEffect = &ScaleInAndOut(view.gameObject(), box.gameObject());
    Label("Title", box.transform(), Anchor::Top(), {0, -30}, {700, 100}, "Shop", 66);
    auto& close = Tappable(Button("ButtonClose", box.transform(), {{1, 1}, {1, 1}, {1, 1}}, {-20, -20}, {100, 100}, "X",
                                  Palette::Warning));
    OnClick(close, [&panel] { panel.PanelClose(); });

    const PagedStrip strip = HorizontalStrip(box.transform(), {0, -20}, {CARD_W, CARD_H});
    OnClick(ArrowButton("ButtonLeft", box.transform(), {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {8, -20}, 90, true),
         [&panel] { panel.NextCardL(); });
    OnClick(ArrowButton("ButtonRight", box.transform(), {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}}, {-8, -20}, 90, false),
         [&panel] { panel.NextCardR(); });

    panel.mgrShop = shop;
    panel.mgrCamera = parts.camera;
    // Beside the title, over the strip: what a resource offer gives flies into it.
    panel.dropSlot = &MainGameDropSlot::Build(content, box.transform(), {{0, 1}, {0, 1}, {0, 1}}, {30, -25});
    panel.content = &strip.content.gameObject();
    panel.singleSlot = SINGLE;
    panel.tripleSlot = TRIPLE;
    panel.quadrupleSlot = QUADRUPLE;
    panel.scrollbar = &strip.scrollbar;
    panel.swipeHandler = &strip.viewport.gameObject().AddComponent<ScrollSwipeHandler>();

    // The HUD button, beside the inventory's, with the badge while a timed group has new offers.
    auto& open = Tappable(Button("ButtonShop", hud, {{1, 1}, {1, 1}, {1, 1}}, {-490, -250}, {200, 100}, "Shop"));
    // Right after the top bar among the HUD's children, so what comes later there is drawn over
    // the button. Without a top bar it stays where it was added.
    if (Transform* topBar = hud.Find("PanelTopMain")) open.transform().SetSiblingIndex(topBar->GetSiblingIndex() + 1);
    OnClick(open, [&panel] { panel.PanelShow(); });
    // Its pivot is its middle, so the badge sits across the button's top left corner.
    auto& badge = Panel("ShopBadge", open.transform(), {{0, 1}, {0, 1}, {0.5f, 0.5f}}, {6, -6}, {44, 44}, Palette::Warning);
    // A tap on the badge goes through to the shop button.
    badge.raycastTarget = false;
    Label("Mark", badge.transform(), Anchor::Stretch(), {}, {}, "!", 34);
    panel.notification = &badge.gameObject();
    // Manager and panel share the one badge object, so either can switch it.
    if (shop) shop->btnNotification = &badge.gameObject();

    if (auto* panels = parts.managers->gameObject().GetComponent<Static_Panels>()) panels->panelShop = &panel;
    // Hides the view once everything is wired. The root stays active, and the scene can place it
    // among the HUD's children.
    view.gameObject().SetActive(false);
    return root.transform();
}
