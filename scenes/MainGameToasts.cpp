/*
 * Sets up the toasts that slide in at the left of the HUD. Build draws the missing icons from the
 * icon font, registers the toast template, lays out the panel that stacks the toasts, and creates
 * the ManagerNotification that gets the tables, the panel and the template name. No toast is made
 * here; BuildToast runs when the template is used. ContentProblems stands apart and needs just the
 * content library, so it can run before a world has a scene.
 */
#include "scenes/MainGameToasts.h"

#include <array>

#include "framework/content/ContentLibrary.h"
#include "platform/core/World.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/GameIcons.h"
#include "scenes/UiKit.h"
#include "services/notifications/MobileNotificationsManager.h"
#include "toasts/ManagerNotification.h"
#include "toasts/ThisNotification.h"
#include "toasts/ToastRow.h"

using namespace UiKit;

namespace {

using platform::Color;

// Toasts may share a glyph and differ by colour: rats and crocodile both use 0xF3E9, one in brown,
// the other in green.
struct ToastIcon {
    const char* name;  // under "Graphics/"
    char32_t codePoint;
    Color colour;
};

// Glyphs of the icon font, as GameIcons draws them.
const std::array<ToastIcon, 12> icons{{
    {"Toasts/fire", 0xF238, {0.90f, 0.36f, 0.12f, 1}},        // fire
    {"Toasts/party", 0xF098, {0.62f, 0.30f, 0.78f, 1}},       // beer
    {"Toasts/rats", 0xF3E9, {0.45f, 0.38f, 0.34f, 1}},        // paw
    {"Toasts/crocodile", 0xF3E9, {0.22f, 0.55f, 0.25f, 1}},   // paw
    {"Toasts/police", 0xF483, {0.18f, 0.32f, 0.70f, 1}},      // security: a badge
    {"Toasts/mood_bad", 0xF1F8, {0.85f, 0.50f, 0.10f, 1}},    // emoticon-sad
    {"Toasts/mood_worst", 0xF1F8, {0.80f, 0.18f, 0.15f, 1}},  // emoticon-sad
    {"Toasts/mood_best", 0xF1F5, {0.25f, 0.62f, 0.25f, 1}},   // emoticon-happy
    {"Toasts/new_hobo", 0xF014, {0.40f, 0.30f, 0.70f, 1}},    // account-plus
    {"Toasts/hobo_return", 0xF583, {0.30f, 0.45f, 0.60f, 1}}, // walk
    {"Toasts/wanna_quit", 0xF206, {0.80f, 0.22f, 0.18f, 1}},  // exit-to-app
    {"Toasts/storage", 0xF3D7, {0.55f, 0.40f, 0.22f, 1}},     // package-variant-closed
}};

// One toast: a slot the panel stacks, holding the cream rectangle that opens to its text.
platform::GameObject& BuildToast(platform::World&, platform::Transform* parent) {
    // The slot's height of 64 is what the column stacks; the rectangle inside is a separate child,
    // so it can change size without being laid out itself.
    auto& slot = Element("Toast", *parent, Anchor::Centre(), {}, {ThisNotification::closedSize.x, 64});
    slot.gameObject().tag = "UI";
    slot.gameObject().AddComponent<platform::ui::Button>();
    // Anchor and pivot are at the left middle, so a wider rectangle grows to the right and the
    // icon keeps its place.
    auto& body = Panel("Rect", slot.transform(), {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {}, ThisNotification::closedSize,
                       {0.98f, 0.95f, 0.88f, 0.96f});
    body.gameObject().tag = "UI";
    auto& icon = Panel("Icon", body.transform(), {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {12, 0}, {56, 56}, Color::White());
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    // Starts fully clear, with the toast closed. It begins at 88, which is 20 past the icon's
    // right edge at 12 + 56 = 68.
    auto& text = Label("Text", body.transform(), {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {88, 0}, {900, 60}, "", 28,
                       platform::ui::TextAnchor::MiddleLeft, {0, 0, 0, 0});
    // The text stays on one line, whatever the rectangle's width is at the moment.
    text.wordWrapping = false;
    text.raycastTarget = false;
    auto& toast = slot.gameObject().AddComponent<ThisNotification>();
    toast.textField = &text;
    toast.icon = &icon;
    // ThisNotification gets the inner rectangle, not the slot it sits on.
    toast.rect = &body.rectTransform();
    return slot.gameObject();
}

}  // namespace

std::vector<std::string> MainGameToasts::ContentProblems(const ContentLibrary& content) {
    // Toast problems come first, then those of the phone texts; with both tables in order the list
    // is empty.
    std::vector<std::string> problems = ToastRow::TableProblems(content.Table("toasts"));
    for (std::string& problem : MobileNotificationsManager::TableProblems(content.Table("mobileNotifications")))
        problems.push_back(std::move(problem));
    return problems;
}

void MainGameToasts::Build(const ContentLibrary& content, platform::Transform& hud) {
    platform::World& world = platform::World::Get();
    auto& library = world.GetService<platform::SpriteLibrary>();
    // A picture already under the name is kept, so real art can replace a glyph and a second Build
    // adds nothing twice.
    for (const ToastIcon& icon : icons)
        if (!library.Find(std::string("Graphics/") + icon.name))
            library.Add(std::string("Graphics/") + icon.name, platform::Glyph{GameIcons::Face, icon.codePoint, icon.colour});
    world.RegisterTemplate(toastTemplate, BuildToast);

    // Down the left edge under the top bar; the toasts' own sizes are small, so the panel scales them up.
    auto& panel = Element("PanelNotifications", hud, {{0, 1}, {0, 1}, {0, 1}}, {20, -360}, {600, 900});
    // Scales the toasts with the panel: a 64 high slot shows as 96, and the 600 by 900 panel
    // covers 900 by 1350.
    panel.transform().localScale = {1.5f, 1.5f, 1};
    auto& column = panel.gameObject().AddComponent<platform::ui::VerticalLayoutGroup>();
    // The column places the toasts and leaves their sizes alone. Each slot moves the next one down
    // by 64 + 8 = 72 before scaling.
    column.childControlWidth = false;
    column.childControlHeight = false;
    column.childForceExpandWidth = false;
    column.childForceExpandHeight = false;
    column.spacing = 8;

    // Lives on an object of its own, outside the HUD; the panel is its link to it.
    auto& manager = world.CreateGameObject("ManagerNotification").AddComponent<ManagerNotification>();
    // The tables are held by address, so the content library has to outlive the manager.
    manager.settings = &content.Table("toastSettings");
    manager.notificationsData = &content.Table("toasts");
    manager.notificationPanel = &panel;
    manager.notificationPrefab = toastTemplate;
}
