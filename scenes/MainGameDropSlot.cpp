/*
 * Builds the counter that shows a resource being gained, and runs the script command that grants
 * one. Build registers the resource pictures and the two floating templates, lays out the plate
 * and hands its parts to a ThisPanelShopDropSlot, which does the showing. BuildHud places one such
 * display in the HUD under a fixed name. RunCommand finds it again by that name, shows the drop on
 * it and then credits the stock, so the command works only once the HUD display exists.
 */
#include "scenes/MainGameDropSlot.h"

#include <stdexcept>

#include "framework/content/ContentDataTable.h"
#include "framework/content/ContentLibrary.h"
#include "framework/registries/Static_Managers.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/World.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/ThisPanelShopDropSlot.h"
#include "scenes/GameIcons.h"
#include "shelter/ManagerResource.h"

using namespace UiKit;
using platform::GameObject;
using platform::Transform;

namespace {

void RegisterTemplates(platform::World& world) {
    // Both templates are registered together, so finding the first one means both are there, and a
    // second display in the same world reuses them.
    if (world.HasTemplate(MainGameDropSlot::labelTemplate)) return;
    world.RegisterTemplate(MainGameDropSlot::labelTemplate, [](platform::World&, Transform* parent) -> GameObject& {
        auto& label = Label("FloatingText", *parent, Anchor::Centre(), {}, {360, 110}, "", 72);
        label.raycastTarget = false;
        return label.gameObject();
    });
    world.RegisterTemplate(MainGameDropSlot::iconTemplate, [](platform::World&, Transform* parent) -> GameObject& {
        auto& icon = Panel("FloatingIcon", *parent, Anchor::Centre(), {}, {64, 64}, platform::Color::White());
        icon.preserveAspect = true;
        icon.raycastTarget = false;
        icon.gameObject().AddComponent<platform::ui::CanvasGroup>();
        return icon.gameObject();
    });
}

}  // namespace

ThisPanelShopDropSlot& MainGameDropSlot::Build(const ContentLibrary& content, Transform& parent, Anchor anchor,
                                               platform::Vector2 position) {
    platform::World& world = platform::World::Get();
    GameIcons::RegisterResourcePictures(world.GetService<platform::SpriteLibrary>(), content.Table("resources"));
    RegisterTemplates(world);
    auto& plate = Panel("DropSlot", parent, anchor, position, {300, 110}, {0.08f, 0.07f, 0.06f, 0.9f});
    plate.raycastTarget = false;
    // Hidden through its alpha and not by switching the object off, so the display stays active
    // while it is unseen.
    plate.gameObject().AddComponent<platform::ui::CanvasGroup>().alpha = 0;
    auto& display = plate.gameObject().AddComponent<ThisPanelShopDropSlot>();
    auto& icon = Panel("Icon", plate.transform(), {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {16, 0}, {80, 80},
                       platform::Color::White());
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    display.currencyImg = &icon;
    auto& amount = Label("Amount", plate.transform(), {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {108, 0}, {180, 90}, "0", 48,
                         platform::ui::TextAnchor::MiddleLeft);
    amount.raycastTarget = false;
    display.amountText = &amount;
    // Over the plate, so that what flies in draws on top of the counter.
    display.floatingParent = &Element("Floating", plate.transform(), Anchor::Centre(), {}, {0, 0}).gameObject();
    // The templates are handed over by name, so these must stay the names used in
    // RegisterTemplates.
    display.floatingTextPrefab = labelTemplate;
    display.floatingIconPrefab = iconTemplate;
    display.resourcesData = &content.Table("resources");
    return display;
}

ThisPanelShopDropSlot& MainGameDropSlot::BuildHud(const ContentLibrary& content, Transform& hud) {
    ThisPanelShopDropSlot& display = Build(content, hud, Anchor::Top(), {0, -390});
    // RunCommand looks the display up by this name; one placed through Build alone keeps the plain
    // name "DropSlot".
    display.gameObject().name = hudDisplay;
    return display;
}

void MainGameDropSlot::RunCommand(const std::vector<std::string>& words) {
    float amount = 0;
    try {
        // A missing, unreadable or out-of-range number leaves the amount at 0, which the check
        // below rejects, so one error message serves every bad input.
        if (words.size() == 3) amount = std::stof(words[2]);
    } catch (const std::exception&) {
        amount = 0;
    }
    GameObject* holder = platform::World::Get().Find(hudDisplay);
    ManagerResource* resources = Static_Managers::ManagerResource();
    // The word count is tested before words[1] is read, and the row lookup keeps a misspelt
    // resource from being credited.
    const bool known = resources && resources->resourcesData && words.size() == 3 &&
                       resources->resourcesData->GetRow(words[1]);
    // Asked as a negated range so that "nan", which std::stof accepts, is refused too: every
    // comparison with it is false.
    if (!(amount > 0 && amount <= 1e6f) || !holder || !known) {
        platform::Log::Error("drop needs a resource and an amount from 1 to 1000000: drop RESOURCE AMOUNT, in the main scene.");
        return;
    }
    const platform::Vector2 middle{static_cast<float>(platform::Screen::Width()) * 0.5f,
                                   static_cast<float>(platform::Screen::Height()) * 0.5f};
    // The stock is read before the credit, so that the counter counts up to it.
    holder->GetComponent<ThisPanelShopDropSlot>()->ShowDrop(words[1], amount, middle);
    resources->Add(words[1], amount, "script");
}
