/*
 * Draws the trash search's pictures from formulas and builds its HUD objects: a popup and the can
 * buttons that lead to it. Build makes the popup first, because each can button stores a pointer
 * to its panel, and then links the buttons into a ring. Cans, rubbish and finds are not made up
 * front; TrashHandler gets template functions that create one under a given parent when called.
 * Almost everything is joined by plain pointers between components, so the objects must stay alive
 * together. The popup's view, its tooltip and the can buttons are switched off once they are
 * wired.
 */
#include "scenes/MainGameTrash.h"

#include <array>
#include <cmath>
#include <string>

#include "framework/content/ContentLibrary.h"
#include "framework/widgets/ThisButtonAdd.h"
#include "framework/widgets/UIAppearEffectScaleUp.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SoftMask.h"
#include "platform/ui/Text.h"
#include "framework/registries/Static_Managers.h"
#include "progression/ManagerLootboxes.h"
#include "progression/ThisPanelShopDropSlot.h"
#include "progression/trash/ManagerTrashSearch.h"
#include "progression/trash/PanelTrash.h"
#include "progression/trash/ShapeRandomizer.h"
#include "progression/trash/TrashButton.h"
#include "progression/trash/TrashCan.h"
#include "progression/trash/TrashHandler.h"
#include "progression/trash/TrashImageDrag.h"
#include "progression/trash/TrashItemTooltip.h"
#include "scenes/MainGameDropSlot.h"
#include "scenes/MainGameParts.h"
#include "scenes/UiKit.h"

using namespace UiKit;
using platform::Color;
using platform::Transform;
using platform::Vector2;

namespace {

// Both ends count as inside, so bands that share a border leave no gap between them. At y = 0.2 a
// point is in the can's lid and in its tin at once.
bool In(float v, float a, float b) { return v >= a && v <= b; }

// A can seen from the front: a ribbed tin body under a lid, in the can's colour.
platform::Image CanPicture(Color body) {
    // The tests take x and y as fractions of the picture with y growing downwards, which is why
    // the handle at 0.02 sits above the lid at 0.08.
    return Picture(128, [body](float x, float y) {
        const bool lid = In(y, 0.08f, 0.2f) && In(x, 0.1f, 0.9f);
        const bool handle = In(y, 0.02f, 0.08f) && In(x, 0.4f, 0.6f);
        // The inset grows with y and narrows the tin towards its foot: about 0.17 on each side at
        // y = 0.2, about 0.22 at y = 0.96.
        const float taper = 0.16f + 0.06f * y;
        const bool tin = In(y, 0.2f, 0.96f) && In(x, taper, 1 - taper);
        if (!lid && !handle && !tin) return Color::Clear();
        // Multiplying by 9 repeats the pattern nine times across the picture, and the first 18% of
        // each repeat is darkened to 0.75. The lid and handle get no ribs.
        const float rib = tin && std::fmod(x * 9, 1.0f) < 0.18f ? 0.75f : 1.0f;
        // The sine peaks at x = 0.5 and rounds the tin: full brightness in the middle, about 0.93
        // near its upper edges. Where lid and tin share a border the flat 0.8 of the lid wins.
        const float shade = lid || handle ? 0.8f : rib * (0.85f + 0.15f * std::sin(x * 3.14f));
        return Color{body.r * shade, body.g * shade, body.b * shade, 1};
    });
}

// The backpack: a rounded bag with a flap; its alpha is the mask of what lies in it.
platform::Image BackpackPicture() {
    return Picture(128, [](float x, float y) {
        // The square across and the fourth power down make a rounded box rather than an ellipse.
        // Halfway down from the centre, dy = 0.5 adds only 0.0625, so the bag still has about 97%
        // of its full width there.
        const float dx = (x - 0.5f) / 0.42f, dy = (y - 0.58f) / 0.4f;
        const bool bag = dx * dx + std::pow(std::abs(dy), 4.0f) <= 1;
        const bool strap = In(y, 0.06f, 0.2f) && (In(x, 0.3f, 0.38f) || In(x, 0.62f, 0.7f));
        if (!bag && !strap) return Color::Clear();
        // The flap is kept to the bag because its band overlaps the straps between 0.18 and 0.2;
        // strap points outside the bag keep the lighter colour.
        const bool flap = In(y, 0.18f, 0.4f) && bag;
        return flap ? Color{0.35f, 0.45f, 0.28f, 1} : Color{0.42f, 0.55f, 0.33f, 1};
    });
}

// Bits of rubbish: crumpled paper, a bottle, a peel and a box.
std::array<platform::Image, 4> TrashPictures() {
    return {
        Picture(64, [](float x, float y) {
            const float dx = x - 0.5f, dy = y - 0.5f;
            // The radius swings between 0.30 and 0.42 with seven bumps around the circle. The
            // factor has to be a whole number, or the outline would jump where atan2 wraps from pi
            // to -pi.
            const float r = 0.36f + 0.06f * std::sin(std::atan2(dy, dx) * 7);
            return dx * dx + dy * dy <= r * r ? Color{0.86f, 0.84f, 0.78f, 1} : Color::Clear();
        }),
        Picture(64, [](float x, float y) {
            const bool neck = In(x, 0.44f, 0.56f) && In(y, 0.08f, 0.35f);
            const bool body = In(x, 0.32f, 0.68f) && In(y, 0.35f, 0.94f);
            return neck || body ? Color{0.25f, 0.55f, 0.3f, 0.95f} : Color::Clear();
        }),
        Picture(64, [](float x, float y) {
            const float dx = x - 0.5f, dy = y - 0.9f;
            const float d = std::sqrt(dx * dx + dy * dy);
            // A ring around a point near the bottom, cut off at y = 0.85, leaves an arch. Its top
            // is at 0.9 - 0.55 = 0.35.
            return In(d, 0.4f, 0.55f) && y < 0.85f ? Color{0.9f, 0.78f, 0.2f, 1} : Color::Clear();
        }),
        Picture(64, [](float x, float y) {
            return In(x, 0.15f, 0.85f) && In(y, 0.25f, 0.75f) ? Color{0.55f, 0.4f, 0.25f, 1} : Color::Clear();
        }),
    };
}

std::shared_ptr<const platform::Sprite> Sprite(const std::string& name, platform::Image image) {
    platform::SpriteLibrary& library = platform::SpriteLibrary::Get();
    // The name alone decides: a sprite already registered under it is returned and the new image
    // dropped. Two different pictures therefore need two names. The caller has drawn the image by
    // then, so a repeated call saves the entry but not the drawing.
    if (auto found = library.Find(name)) return found;
    return library.Add(name, std::move(image));
}

// A type without a case of its own gets the last colour, and "small" relies on that.
Color CanColour(const std::string& type) {
    if (type == "medium") return {0.35f, 0.5f, 0.7f, 1};
    if (type == "large") return {0.7f, 0.35f, 0.3f, 1};
    if (type == "cooldown") return {0.4f, 0.4f, 0.42f, 1};
    return {0.45f, 0.62f, 0.4f, 1};
}

// Joins the button to the text among its own children, so the caller can set the caption through
// the returned component. The button must therefore have its text child before this is called.
ThisButtonAdd& AddLabel(platform::ui::Button& button) {
    auto& add = button.gameObject().AddComponent<ThisButtonAdd>();
    add.button = &button;
    add.buttonText = button.gameObject().GetComponentInChildren<platform::ui::Text>(true);
    return add;
}

// What Build needs from the finished popup: the panel for the can buttons and the holder to
// return. Neither pointer owns its object.
struct Popup {
    PanelTrash* panel = nullptr;
    Transform* holder = nullptr;
};

// Builds the popup from the outside in, then fills TrashHandler and PanelTrash with pointers to
// the pieces. The handler sits on the box and the panel on the view, while the holder above them
// stays active throughout.
Popup BuildPopup(const ContentLibrary& content, Transform& hud) {
    auto& holder = Element("PanelTrashHolder", hud, Anchor::Stretch(), {}, {}).transform();
    auto& view = Element("PanelTrash", holder, Anchor::Stretch(), {}, {});
    auto& dim = Panel("Backlight", view.transform(), Anchor::Stretch(), {}, {}, {0, 0, 0, 0.7f});
    dim.gameObject().tag = "UI";
    auto& box = Panel("Box", view.transform(), Anchor::Centre(), {0, 40}, {1040, 1500}, Palette::Panel);
    box.gameObject().tag = "UI";
    Label("Title", box.transform(), Anchor::Top(), {0, -30}, {700, 90}, "TRASH SEARCH", 60);
    auto& close = Tappable(Button("ButtonClose", box.transform(), {{1, 1}, {1, 1}, {1, 1}}, {-20, -20}, {100, 100}, "X"));

    auto& timer = Panel("Timer", box.transform(), Anchor::Top(), {0, -150}, {260, 100}, Palette::PanelLight);
    auto& timeText = Label("Time", timer.transform(), Anchor::Stretch(), {}, {}, "01:00", 64);

    // The board: the glow and the can, the pieces strewn over its area.
    auto& board = Element("Board", box.transform(), Anchor::Top(), {0, -200}, {900, 800});
    auto& glow = Panel("Glow", board.transform(), Anchor::Centre(), {}, {760, 760}, Color::White());
    glow.sprite = Sprite("Graphics/TrashPanel/glow", Picture(128, [](float x, float y) {
                             const float dx = x - 0.5f, dy = y - 0.5f;
                             const float a = std::atan2(dy, dx), d = std::sqrt(dx * dx + dy * dy);
                             // The angle becomes a turn count from -4 to 4, and the lower half of
                             // each turn is a bright ray, eight in all. Adding 8 keeps fmod's
                             // argument positive: at a = -0.2 the remainder is 0.75 and the ray
                             // dim, while without it -0.25 would pass as bright.
                             const float ray = std::fmod(a * 8 / 6.2832f + 8, 1.0f) < 0.5f ? 1.0f : 0.4f;
                             // Fades from 1 at the centre to 0 at d = 0.5. The clamp is for the
                             // corners, where d is about 0.71 and the alpha would turn negative.
                             const float fade = std::max(0.0f, 1 - d * 2);
                             return Color{1, 0.9f, 0.55f, 0.35f * ray * fade};
                         }));
    glow.raycastTarget = false;
    auto& canParent = Element("TrashCanParent", board.transform(), Anchor::Centre(), {}, {900, 800});

    // The backpack and its counts.
    auto& bag = Panel("Backpack", box.transform(), Anchor::Bottom(), {-250, 190}, {300, 300}, Color::White());
    bag.sprite = Sprite("Graphics/TrashPanel/backpack", BackpackPicture());
    bag.gameObject().AddComponent<platform::ui::SoftMask>();
    auto& found = Label("Found", box.transform(), Anchor::Bottom(), {40, 270}, {120, 90}, "0", 64,
                        platform::ui::TextAnchor::MiddleRight);
    Label("Slash", box.transform(), Anchor::Bottom(), {120, 270}, {40, 90}, "/", 64);
    auto& count = Label("Limit", box.transform(), Anchor::Bottom(), {190, 270}, {120, 90}, "0", 64,
                        platform::ui::TextAnchor::MiddleLeft);
    Label("InBag", box.transform(), Anchor::Bottom(), {120, 190}, {360, 60}, "in the backpack", 34);
    auto& collectAll = Tappable(
        Button("ButtonCollectAll", box.transform(), Anchor::Bottom(), {250, 60}, {380, 110}, "", Palette::ButtonAlt));
    auto& collectAllLabel = AddLabel(collectAll);
    collectAllLabel.SetButtonText("ALL  <sprite=0>");
    RefusesWithoutTokenOrVideo(collectAllLabel);
    auto& take = Tappable(Button("ButtonTake", box.transform(), Anchor::Bottom(), {-250, 30}, {300, 90}, "TAKE"));

    // Flying pictures and the tooltip live outside the popup: they outlast its closing.
    auto& flying = Element("TrashFlying", holder, Anchor::Stretch(), {}, {});
    auto& tooltip = Panel("TrashTooltip", holder, {{0, 0}, {0, 0}, {0.5f, 0.5f}}, {}, {380, 250}, {0.1f, 0.09f, 0.08f, 0.95f});
    tooltip.raycastTarget = false;
    auto& tip = tooltip.gameObject().AddComponent<TrashItemTooltip>();
    auto& rarity = Panel("Rarity", tooltip.transform(), Anchor::Top(), {-110, -20}, {130, 130}, Palette::PanelLight);
    rarity.raycastTarget = false;
    tip.rarityImage = &rarity;
    tip.itemImage = &Panel("Item", rarity.transform(), Anchor::Stretch(), {}, {-16, -16}, Color::White());
    tip.itemImage->preserveAspect = true;
    tip.itemImage->raycastTarget = false;
    tip.itemName = &Label("Name", tooltip.transform(), Anchor::Top(), {70, -30}, {220, 60}, "", 30);
    tip.quantityText = &Label("Quantity", tooltip.transform(), Anchor::Top(), {70, -100}, {220, 60}, "", 40);
    auto& stats = Element("Stats", tooltip.transform(), Anchor::Bottom(), {0, 10}, {360, 90});
    tip.itemStats = &stats.gameObject();
    tip.statsText = &Label("Text", stats.transform(), Anchor::Stretch(), {}, {}, "", 20);

    // The resource finds count into their counters here, under the top bar, once the popup is gone.
    platform::Ref<ThisPanelShopDropSlot> drop = &MainGameDropSlot::Build(content, holder, Anchor::Top(), {0, -330});

    auto& handler = box.gameObject().AddComponent<TrashHandler>();
    // The panel is captured as a Ref and tested on each call, so a find that arrives when there is
    // no panel is skipped. Only x and y of the start point are passed on.
    handler.showDrop = [drop](const std::string& resource, float value, platform::Vector3 from) {
        if (drop) drop->ShowDrop(resource, value, {from.x, from.y});
    };
    handler.itemTooltip = &tip;
    handler.trashCanParent = &canParent.gameObject();
    handler.backpackContent = &bag;
    handler.foundText = &found;
    handler.countText = &count;
    handler.collectButton = &take;
    handler.canvasBuild = &flying.gameObject();
    // These sprites are made directly and not through Sprite(), because all four carry the same
    // name and the library would hand back the first picture for each of them.
    for (auto& picture : TrashPictures())
        handler.trashSprites.push_back(std::make_shared<const platform::Sprite>("trash", std::move(picture)));
    // Makes a new can on each call, with the type choosing both its colour and its sprite name, so
    // further cans of a type share one sprite. The can belongs to the parent it is built under;
    // the reference only lets the handler reach it.
    handler.canTemplate = [](const std::string& type, Transform& parent) -> TrashCan& {
        auto& picture = Panel("Can_" + type, parent, Anchor::Centre(), {0, 0}, {640, 760}, Color::White());
        picture.sprite = Sprite("Prefabs/TrashPanel/" + type, CanPicture(CanColour(type)));
        picture.raycastTarget = false;
        auto& can = picture.gameObject().AddComponent<TrashCan>();
        can.trashCan = &picture;
        // The area is moved 40 down from the picture's centre because the lid takes up the top.
        // The tin's own middle lies about 61 below that centre.
        auto& area = Element("Area", picture.transform(), Anchor::Centre(), {0, -40}, {460, 520});
        auto& shape = area.gameObject().AddComponent<ShapeRandomizer>();
        shape.shape = ShapeRandomizer::Shape::CIRCLE;
        can.shape = &shape;
        return can;
    };
    // Touches stay on for the piece, unlike for the can beneath it, which lets them through; the
    // find below is built in the same way.
    handler.trashTemplate = [](Transform& parent) -> TrashImageDrag& {
        auto& image = Panel("Trash", parent, Anchor::Centre(), {}, {110, 110}, Color::White());
        image.gameObject().tag = "UI";
        return image.gameObject().AddComponent<TrashImageDrag>();
    };
    handler.rewardTemplate = [](Transform& parent) -> RewardImageDrag& {
        auto& image = Panel("Find", parent, Anchor::Centre(), {}, {120, 120}, Color::White());
        image.gameObject().tag = "UI";
        return image.gameObject().AddComponent<RewardImageDrag>();
    };

    // The time-out panel over the board.
    auto& timeOut = Panel("PanelTrashTimeOut", box.transform(), Anchor::Centre(), {0, 0}, {820, 560}, {0.12f, 0.1f, 0.08f, 0.97f});
    timeOut.gameObject().tag = "UI";
    Label("Text", timeOut.transform(), Anchor::Top(), {0, -60}, {740, 140}, "Time is up!", 70);
    auto& more = Tappable(
        Button("ButtonMoreTime", timeOut.transform(), Anchor::Bottom(), {-170, 70}, {420, 130}, "", Palette::ButtonAlt));
    auto& moreLabel = AddLabel(more);
    moreLabel.SetButtonText("+1 MIN  <sprite=0>");
    RefusesWithoutTokenOrVideo(moreLabel);
    auto& finish = Tappable(Button("ButtonFinish", timeOut.transform(), Anchor::Bottom(), {210, 70}, {300, 130}, "FINISH"));
    timeOut.gameObject().SetActive(false);

    auto& panel = view.gameObject().AddComponent<PanelTrash>();
    panel.trashHandler = &handler;
    panel.timeText = &timeText;
    panel.uiToHide = {&timer.gameObject(), &collectAll.gameObject()};
    panel.buttonAddGetFreeMin = &moreLabel;
    panel.buttonAddCollectAll = &collectAllLabel;
    panel.panelTrashTimeOut = &timeOut.gameObject();
    panel.glow = &glow.gameObject();
    // TAKE is wired twice, here as a way to close the panel and above as the handler's
    // collectButton, so a change to it concerns both classes.
    panel.closeButtons = {&close, &take};
    panel.timeOutCloseButton = &finish;
    // Two effects of the same type sit on the view, so the panel is given this one by pointer. It
    // must not start on enable, or showing the view would shrink the box to nothing. Both scale
    // the box alone, which leaves the backlight at full size.
    auto& vanish = view.gameObject().AddComponent<UIAppearEffectScaleUp>();
    vanish.m_target = &box.gameObject();
    vanish.m_activateOnEnable = false;
    vanish.m_startScale = {1, 1, 1};
    vanish.m_finalScale = {0, 0, 0};
    panel.disappearAnimation = &vanish;
    auto& appear = view.gameObject().AddComponent<UIAppearEffectScaleUp>();
    appear.m_target = &box.gameObject();
    // Only the view is switched off, not the holder, so the flying pictures and the drop panel can
    // still work. The tooltip lies outside the view and needs its own call.
    view.gameObject().SetActive(false);
    tooltip.gameObject().SetActive(false);
    return {&panel, &holder};
}

} // namespace

platform::Transform& MainGameTrash::Build(const ContentLibrary& content, GameScenes::MainGameParts& parts, Transform& hud,
                                          int buttonsEnd) {
    // Without a lootbox manager this step is skipped and the rest is still built. The manager
    // keeps the table's address, so the table must outlive its use there.
    if (ManagerLootboxes* lootboxes = parts.lootboxes.Get()) lootboxes->trashCansData = &content.Table("trashCans");
    const Popup popup = BuildPopup(content, hud);

    auto& chainObject = platform::World::Get().CreateGameObject("ManagerTrashSearch");
    auto& chain = chainObject.AddComponent<ManagerTrashSearch>();
    auto& cans = Element("TrashCans", hud, {{0, 1}, {0, 1}, {0, 1}}, {30, -370}, {190, 250});
    // The element was added after the popup, so it is moved back to the given index to lie under
    // the panels built before it.
    cans.transform().SetSiblingIndex(buttonsEnd);
    struct Can {
        const char* id;
        const char* type;
        bool waiting;
    };
    // The order matters: it sets the order of the chain's list and which can follows which in the
    // ring below.
    const std::array<Can, 4> order{{{"small_can", "small", false},
                                    {"medium_can", "medium", false},
                                    {"large_can", "large", false},
                                    {"cooldown_can", "cooldown", true}}};
    std::vector<TrashButton*> buttons;
    for (const Can& can : order) {
        // All four buttons take the same place and start switched off, so a can that is shown
        // appears where the one before it was.
        auto& button = Tappable(Button(std::string("Trash_") + can.id, cans.transform(), Anchor::Top(), {0, 0}, {150, 170}, ""));
        button.gameObject().GetComponentInChildren<platform::ui::Text>(true)->gameObject().SetActive(false);
        button.targetGraphic->color = Color::White();
        // The cast is unchecked and relies on Button giving its target graphic as an Image.
        static_cast<platform::ui::Image&>(*button.targetGraphic).sprite =
            Sprite("Graphics/TrashPanel/button_" + std::string(can.type), CanPicture(CanColour(can.type)));
        // Only the chosen branch runs, so a button gets exactly one of the two components. The
        // result is bound as a reference to the base, which leaves the cooldown type intact.
        TrashButton& trash = can.waiting ? button.gameObject().AddComponent<TrashButtonCooldown>()
                                         : button.gameObject().AddComponent<TrashButton>();
        trash.trashCanId = can.id;
        trash.panelTrash = popup.panel;
        auto& timer = Panel("Timer", button.transform(), Anchor::Bottom(), {0, -50}, {190, 50}, {0, 0, 0, 0.7f});
        timer.raycastTarget = false;
        trash.timer = &timer.gameObject();
        trash.timeText = &Label("Text", timer.transform(), Anchor::Stretch(), {}, {}, "", 28);
        // The waiting can gets neither badge nor speed-up button, so its notificationCircle and
        // buttonAdd are not set here.
        if (!can.waiting) {
            auto& badge = Panel("Ready", button.transform(), {{1, 1}, {1, 1}, {0.5f, 0.5f}}, {-10, -10}, {56, 56},
                                Palette::Warning);
            badge.raycastTarget = false;
            Label("Mark", badge.transform(), Anchor::Stretch(), {}, {}, "!", 40);
            badge.gameObject().SetActive(false);
            trash.notificationCircle = &badge.gameObject();
            auto& speed = Tappable(Button("ButtonSpeedUp", button.transform(), Anchor::Bottom(), {150, -50}, {300, 90},
                                          "", Palette::ButtonAlt));
            // With the pivot on the left edge, 150 is the distance to that edge and the button
            // extends to the right. It thus clears the timer, which is 190 wide and ends at 95.
            platform::ui::RectTransform::Of(speed.gameObject()).SetPivot({0, 0.5f});
            auto& label = AddLabel(speed);
            RefusesWithoutTokenOrVideo(label);
            speed.gameObject().SetActive(false);
            trash.buttonAdd = &label;
        }
        buttons.push_back(&trash);
        chain.trashButtons.emplace_back(&trash);
        button.gameObject().SetActive(false);
    }
    // This needs a loop of its own because a button's successor does not exist yet while the
    // button is being made. The remainder closes the ring: index 3 gives (3 + 1) % 4 = 0, so the
    // cooldown can leads back to the small one.
    for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->nextTrashButtonReward = buttons[(i + 1) % buttons.size()];
    return *popup.holder;
}
