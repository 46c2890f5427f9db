/*
 * Draws the chests, glows and rarity plates, registers them together with the templates that use
 * them, and assembles the hidden opening popup. Pictures go into the SpriteLibrary under the names
 * the content tables give, and one that is already there is left alone. The templates look their
 * sprites up by those names when an instance is made, while Build needs some of them at once, so
 * it registers the pictures first. RunCommand goes past the popup straight to the ManagerLootboxes
 * in Static_Managers.
 */
#include "scenes/MainGameLootbox.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "framework/content/ContentDataTable.h"
#include "framework/content/ContentLibrary.h"
#include "framework/registries/Static_Managers.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/ManagerLootboxes.h"
#include "progression/lootbox/ThisPanelLootboxSlots.h"
#include "progression/lootbox/ThisPanelOpenLootbox.h"
#include "scenes/GameIcons.h"
#include "scenes/MainGameParts.h"
#include "scenes/UiKit.h"

using namespace UiKit;
using platform::Color;
using platform::GameObject;
using platform::Transform;

namespace {

constexpr const char* glowSprite = "Graphics/Lootboxes/glow";
// A lid's picture is its box's picture name plus this suffix, both where it is registered and
// where the box template asks for it.
constexpr const char* lidSuffix = "_lid";

// Blends each channel in a straight line, alpha included: a t of 0.35 towards black takes a red of
// 0.62 to about 0.40. t isn't clamped, so callers keep it between 0 and 1.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A rarity's colour, the plate behind a reward.
Color RarityColour(const std::string& rarity) {
    // Built on the first call and kept. An unknown rarity falls back to the "common" entry, so
    // that one has to stay.
    static const std::map<std::string, Color> colours{{"common", {0.62f, 0.64f, 0.66f, 1}},
                                                      {"uncommon", {0.36f, 0.72f, 0.38f, 1}},
                                                      {"rare", {0.30f, 0.55f, 0.95f, 1}},
                                                      {"epic", {0.68f, 0.38f, 0.92f, 1}},
                                                      {"legendary", {0.98f, 0.68f, 0.20f, 1}}};
    const auto found = colours.find(rarity);
    return found == colours.end() ? colours.at("common") : found->second;
}

// A box's colour by its picture's name: bigger boxes are richer.
Color BoxColour(const std::string& name) {
    if (name.find("big") != std::string::npos) return {0.55f, 0.30f, 0.62f, 1};
    return {0.62f, 0.40f, 0.20f, 1};
}

// A chest: its body with planks, a band and a lock; the lid is its own picture, which bursts.
platform::Image BoxBody(Color wood) {
    // x and y run from 0 to 1, with the lid at the smaller y. The body starts at 0.42 and the lid
    // ends at 0.44, so they overlap a little and leave no gap.
    return Picture(128, [wood](float x, float y) {
        if (x < 0.1f || x > 0.9f || y < 0.42f || y > 0.92f) return Color::Clear();
        const Color dark = Mix(wood, Color::Black(), 0.35f);
        if (x < 0.14f || x > 0.86f || y > 0.88f) return dark;
        // Tested before the planks, so their lines stop at the lock instead of crossing it.
        if (std::fabs(x - 0.5f) < 0.07f && y < 0.62f) return Color{0.98f, 0.82f, 0.25f, 1};  // the lock
        // Repeats every 0.12 from the body's top: dark lines at 0.42, 0.54, 0.66 and 0.78. The
        // next, at 0.90, falls in the dark edge already returned above.
        if (std::fmod(y - 0.42f, 0.12f) < 0.015f) return dark;                                  // planks
        return wood;
    });
}

platform::Image BoxLid(Color wood) {
    return Picture(128, [wood](float x, float y) {
        // A parabola for the arched top: 0.22 in the middle and 0.30 at x of 0.08 or 0.92, where
        // the bracket is 1 in size.
        const float top = 0.22f + 0.08f * std::pow((x - 0.5f) / 0.42f, 2.0f);
        if (x < 0.08f || x > 0.92f || y < top || y > 0.44f) return Color::Clear();
        if (y > 0.40f || x < 0.12f || x > 0.88f) return Mix(wood, Color::Black(), 0.35f);
        if (std::fabs(x - 0.5f) < 0.07f) return Color{0.98f, 0.82f, 0.25f, 1};
        return Mix(wood, Color::White(), 0.12f);
    });
}

// Soft rays around a bright middle, white: whoever shows it tints it.
platform::Image Glow() {
    return Picture(128, [](float x, float y) {
        const float u = x * 2 - 1, v = y * 2 - 1;
        const float r = std::sqrt(u * u + v * v);
        if (r >= 1) return Color::Clear();
        // The cosine goes round twelve times in a full turn, which makes twelve rays.
        const float rays = 0.5f + 0.5f * std::cos(std::atan2(v, u) * 12);
        // Fades to nothing where r reaches 1, so the picture's square edge doesn't show. Halfway
        // out on a ray this is 0.5 * 1 * 1.2 = 0.6, which the squaring below turns into 0.36;
        // between two rays it is 0.21, then about 0.04.
        const float a = std::clamp((1 - r) * (0.35f + 0.65f * rays) * 1.2f, 0.0f, 1.0f);
        return Color{1, 1, 1, a * a};
    });
}

// A rounded plate lit from its middle in the rarity's colour.
platform::Image Background(Color colour) {
    return Picture(96, [colour](float x, float y) {
        const float u = std::fabs(x * 2 - 1), v = std::fabs(y * 2 - 1);
        // The distance past an inner square that reaches 0.75 of the way out. Along a side it
        // grows to 0.25 at most; it can pass that in the corners, where both parts count, and so
        // cuts them round.
        const float corner = std::hypot(std::max(u - 0.75f, 0.0f), std::max(v - 0.75f, 0.0f));
        if (corner > 0.25f) return Color::Clear();
        // Full colour in the middle, down to about 0.68 halfway along a side.
        const float light = 1 - 0.45f * std::hypot(u, v) / 1.41f;
        Color c = Mix(Color::Black(), colour, light);
        // A lighter rim 0.05 wide: the first test follows the round corners, the others the
        // straight sides.
        if (corner > 0.2f || u > 0.95f || v > 0.95f) c = Mix(colour, Color::White(), 0.4f);
        return c;
    });
}

void AddOnce(platform::SpriteLibrary& library, const std::string& name, const std::function<platform::Image()>& draw) {
    // draw runs only when the name is free, so an earlier picture wins and several rows may share
    // one name.
    if (!library.Find(name)) library.Add(name, draw());
}

void RegisterPictures(const ContentLibrary& content, platform::SpriteLibrary& library) {
    AddOnce(library, glowSprite, Glow);
    // These go in before the lootbox rows, so a bg_img that names one of them keeps its rarity's
    // colour instead of the common grey.
    for (const char* rarity : {"common", "uncommon", "rare", "epic", "legendary"})
        AddOnce(library, std::string("Graphics/Lootboxes/background_") + rarity,
                [rarity] { return Background(RarityColour(rarity)); });
    for (const ContentRow& row : content.Table("lootboxes").data) {
        const std::string img = "Graphics/" + row["img"].ToText();
        const Color wood = BoxColour(img);
        AddOnce(library, img, [wood] { return BoxBody(wood); });
        AddOnce(library, img + lidSuffix, [wood] { return BoxLid(wood); });
        const std::string bg = "Graphics/" + row["bg_img"].ToText();
        AddOnce(library, bg, [] { return Background(RarityColour("common")); });
    }
}

platform::ui::Image& ImageOf(const std::string& name, Transform& parent, platform::Vector2 size,
                             std::shared_ptr<const platform::Sprite> sprite, Color tint = Color::White()) {
    auto& image = Panel(name, parent, Anchor::Centre(), {}, size, tint);
    image.sprite = std::move(sprite);
    image.preserveAspect = true;
    // Touches pass through to whatever lies beneath.
    image.raycastTarget = false;
    return image;
}

void RegisterTemplates(const ContentLibrary& content, platform::World& world) {
    for (const ContentRow& row : content.Table("lootboxes").data) {
        const std::string name = ThisPanelOpenLootbox::templatePrefix + row["type"].ToText();
        // The first row of a type decides its picture; later rows of that type are skipped.
        if (world.HasTemplate(name)) continue;
        const std::string img = "Graphics/" + row["img"].ToText();
        // Keeps the picture's name and not the sprite, which is looked up again for each instance.
        world.RegisterTemplate(name, [img](platform::World& w, Transform* parent) -> GameObject& {
            const auto& sprites = w.GetService<platform::SpriteLibrary>();
            auto& root = Element("Lootbox", *parent, Anchor::Centre(), {0, 80}, {520, 520});
            auto& slot = root.gameObject().AddComponent<ThisPanelLootboxSlot>();
            slot.glow = &ImageOf("Glow", root.transform(), {760, 760}, sprites.Require(glowSprite), {1, 0.9f, 0.6f, 0.8f});
            slot.box = &ImageOf("Box", root.transform(), {480, 480}, sprites.Require(img));
            // The same size and place as the box: lid and body are drawn on one 0 to 1 square and
            // line up only when shown alike.
            slot.trash = &ImageOf("Lid", root.transform(), {480, 480}, sprites.Require(img + lidSuffix));
            return root.gameObject();
        });
    }
    // Ends the whole function, so a template registered below this line would be skipped along
    // with the reward slot.
    if (world.HasTemplate(MainGameLootbox::rewardSlotTemplate)) return;
    world.RegisterTemplate(MainGameLootbox::rewardSlotTemplate, [](platform::World& w, Transform* parent) -> GameObject& {
        const auto& sprites = w.GetService<platform::SpriteLibrary>();
        auto& root = Element("RewardSlot", *parent, Anchor::Centre(), {0, 60}, {360, 460});
        auto& slot = root.gameObject().AddComponent<ThisPanelLootboxRewardSlot>();
        slot.glow = &ImageOf("Glow", root.transform(), {620, 620}, sprites.Require(glowSprite), {1, 1, 0.8f, 0.7f});
        // The plate and the picture start without sprites and the texts empty, as they depend on
        // the reward to be shown.
        slot.background = &ImageOf("Background", root.transform(), {280, 280}, nullptr);
        slot.image = &ImageOf("Image", root.transform(), {190, 190}, nullptr);
        slot.valueText = &Label("Value", root.transform(), Anchor::Centre(), {90, -110}, {180, 80}, "", 56,
                                platform::ui::TextAnchor::MiddleRight);
        slot.nameText = &Label("Name", root.transform(), Anchor::Bottom(), {0, -10}, {400, 80}, "", 48);
        return root.gameObject();
    });
}

}  // namespace

Transform& MainGameLootbox::Build(const ContentLibrary& content, GameScenes::MainGameParts& parts, Transform& hud) {
    platform::World& world = platform::World::Get();
    auto& sprites = world.GetService<platform::SpriteLibrary>();
    GameIcons::RegisterResourcePictures(sprites, content.Table("resources"));
    RegisterPictures(content, sprites);
    RegisterTemplates(content, world);

    auto& root = Element("LootboxOpening", hud, Anchor::Stretch(), {}, {});
    // The panel component sits on the root, which stays active; the view below it is the popup
    // that is switched on and off.
    auto& panel = root.gameObject().AddComponent<ThisPanelOpenLootbox>();
    auto& view = Panel("PanelOpenLootbox", root.transform(), Anchor::Stretch(), {}, {}, {0.03f, 0.03f, 0.06f, 0.88f});
    view.gameObject().tag = "UI";  // its touches are its own
    panel.popup = &view.gameObject();
    panel.glow = &ImageOf("Glow", view.transform(), {1100, 1100}, sprites.Require(glowSprite), {1, 0.85f, 0.45f, 0.55f});
    panel.glow->transform().localPosition = {0, 60, 0};
    panel.glow->gameObject().SetActive(false);
    panel.content = &Element("Content", view.transform(), Anchor::Centre(), {}, {0, 0}).gameObject();
    panel.rewardSlotPrefab = rewardSlotTemplate;

    auto& remaining = Element("Remaining", view.transform(), Anchor::Top(), {0, -330}, {300, 140});
    auto& counter = remaining.gameObject().AddComponent<ThisPanelLootboxRemaining>();
    auto& icons = Element("Icons", remaining.transform(), {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {0, 0}, {130, 130});
    counter.imagesParent = &icons.gameObject();
    std::set<std::string> types;
    for (const ContentRow& row : content.Table("lootboxes").data) {
        // insert tells whether the type is new, so a repeated type gets one icon, from its first
        // row. The icons share one spot and start hidden, each named after its type.
        if (!types.insert(row["type"].ToText()).second) continue;
        auto& icon = ImageOf(row["type"].ToText(), icons.transform(), {130, 130}, sprites.Require("Graphics/" + row["img"].ToText()));
        icon.gameObject().SetActive(false);
    }
    counter.remainingText = &Label("Count", remaining.transform(), {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {150, 0},
                                   {150, 120}, "0", 84, platform::ui::TextAnchor::MiddleLeft);
    remaining.gameObject().SetActive(false);
    panel.remaining = &counter;

    auto& caption = Label("TapToOpen", view.transform(), Anchor::Bottom(), {0, 480}, {900, 120}, "Tap to open", 72);
    caption.raycastTarget = false;
    caption.gameObject().SetActive(false);
    panel.tapToOpenText = &caption;
    auto& collect = Tappable(Button("ButtonCollect", view.transform(), Anchor::Bottom(), {0, 360}, {480, 160},
                                    "Collect", Palette::ButtonAlt));
    collect.gameObject().SetActive(false);
    panel.collectBtn = &collect;
    // Starts fully transparent and takes no touches, though it is added last and covers the whole
    // view.
    auto& blend = Panel("WhiteBlend", view.transform(), Anchor::Stretch(), {}, {}, {1, 1, 1, 0});
    blend.raycastTarget = false;
    blend.gameObject().SetActive(false);
    panel.whiteBlend = &blend;

    // Copied now, so parts.lootboxes has to be filled before Build runs.
    panel.lootboxes = parts.lootboxes;
    view.gameObject().SetActive(false);
    return root.transform();
}

void MainGameLootbox::RunCommand(const std::vector<std::string>& words) {
    // A missing count means 1. Text that isn't a number, or a number too big for an int, makes
    // stoi throw and becomes 0, which the range check rejects; "3x" is read as 3.
    int count = 1;
    try {
        if (words.size() > 2) count = std::stoi(words[2]);
    } catch (const std::exception&) {
        count = 0;
    }
    ManagerLootboxes* lootboxes = Static_Managers::ManagerLootboxes();
    // Tested in this order so that nothing null or out of range is used. When it holds, the loop
    // below can use the manager without another test.
    const bool known = lootboxes && lootboxes->lootboxesData && words.size() >= 2 &&
                       lootboxes->lootboxesData->GetRow(words[1]);
    if (count < 1 || count > 10 || !known) {
        platform::Log::Error("lootbox needs a lootbox id and a count from 1 to 10: lootbox ID [COUNT], in the main scene.");
        return;
    }
    for (int i = 0; i < count; ++i) lootboxes->OpenLootbox(words[1], false);
}
