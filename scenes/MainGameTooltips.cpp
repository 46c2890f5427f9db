/*
 * Makes seven HUD elements tappable and gives each a tooltip. Build adds the boost panel and the
 * shared backlight, then walks a table of tips: each entry registers a template and puts a
 * ThisTooltip on its element, with the template's name, the canvas and the backlight. A tap calls
 * TipShow, and only the template's use runs BuildTip, which lays out the box and adds the content
 * component the entry names. The top bar must exist beforehand, because six of the elements are
 * found through its icons.
 */
#include "scenes/MainGameTooltips.h"

#include <array>
#include <functional>
#include <string>

#include "framework/hud/ManagerUI.h"
#include "framework/hud/ThisPanelToolTip.h"
#include "framework/hud/ThisPanelTopMain.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteAsset.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonAction.h"
#include "scenes/GameIcons.h"
#include "scenes/ModalBox.h"
#include "scenes/UiKit.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ThisTooltip.h"
#include "shelter/ToolTipContents.h"

using namespace UiKit;
using platform::GameObject;
using platform::Transform;

namespace {

// One entry of the table in Build. A detailed tip gets a taller box with three rows; a plain one
// gets a value and a sentence.
struct Tip {
    const char* name;
    const char* title;
    const char* info;
    bool detailed;
    // Adds the content component to the finished box and returns it, which lets one table hold
    // tips of different content classes.
    std::function<ToolTipContent&(GameObject&)> content;
    // The stock tips keep these range names; the production tip replaces them with the names of
    // the stocks.
    std::array<const char*, 3> rows{"Short", "Fine", "Plenty"};
};

// The sprites a tooltip's rich text numbers: the boost for the bars' rows, the stocks for the demands.
std::shared_ptr<const platform::ui::SpriteAsset> Asset(std::initializer_list<const char*> icons) {
    // The order given is the numbering the text relies on: alcohol, tobacco, scrap for the
    // production tip, the boost alone for the others.
    std::vector<std::shared_ptr<const platform::Sprite>> sprites;
    for (const char* icon : icons) sprites.push_back(platform::SpriteLibrary::Get().Require(icon));
    return std::make_shared<const platform::ui::SpriteAsset>(std::move(sprites));
}

GameObject& Row(Transform& box, const std::string& name, platform::Vector2 at, float width, const std::string& text,
                platform::ui::TextAnchor alignment = platform::ui::TextAnchor::MiddleLeft) {
    return Label(name, box, Anchor::Top(), at, {width, 64}, text, 40, alignment).gameObject();
}

GameObject& BuildTip(platform::World& world, Transform* parent, const Tip& tip) {
    GameObject& root = world.CreateGameObject(std::string("ToolTip") + tip.name, parent);
    auto& rect = platform::ui::RectTransform::Of(root);
    rect.SetSizeDelta({820, tip.detailed ? 640.0f : 360.0f});
    root.AddComponent<platform::ui::Image>().color = UiKit::Palette::Panel;
    root.tag = "UI";
    Transform& box = root.transform();
    auto& holder = root.AddComponent<ThisPanelToolTip2>();
    // The box is both the object that shows and the one that scales.
    holder.DisappearEffect = &ScaleInAndOut(root, root);
    Label("Title", box, Anchor::Top(), {0, -24}, {760, 70}, tip.title, 48);
    holder.value = &Label("Value", box, Anchor::Top(), {0, -100}, {760, 90}, "", 64).gameObject();
    if (!tip.detailed) {
        // A plain tip carries a second holder that shares the value label and adds the info label;
        // its content is added once both are filled.
        auto& one = root.AddComponent<ThisPanelToolTip1>();
        one.value = holder.value;
        one.info = &Label("Info", box, Anchor::Top(), {0, -220}, {760, 120}, tip.info, 34).gameObject();
        tip.content(root);
        return root;
    }
    Label("Info", box, Anchor::Top(), {0, -180}, {760, 60}, tip.info, 32);
    // Added ahead of the rows, because the production tip's right column is stored in fields of
    // the content itself.
    ToolTipContent& content = tip.content(root);
    // Null for the stock tips, which selects the boost column and the boost sprite below.
    auto* production = dynamic_cast<ToolTipProduction*>(&content);
    // Three rows: what the row is about, its range (or a stock's boost), and its boost (or the demand).
    const std::array<platform::Ref<GameObject>*, 3> middle{&holder.bottomInfo1, &holder.bottomInfo2, &holder.bottomInfo3};
    // Both arrays hold the addresses of the fields, so one loop fills the holder or the content
    // without knowing which.
    const std::array<platform::Ref<GameObject>*, 3> right =
        production ? std::array<platform::Ref<GameObject>*, 3>{&production->demandAlcohol, &production->demandTabaco,
                                                               &production->demandScrap}
                   : std::array<platform::Ref<GameObject>*, 3>{&holder.topInfo1, &holder.topInfo2, &holder.topInfo3};
    const auto asset = production ? Asset({GameIcons::Alcohol, GameIcons::Tabacco, GameIcons::Scrap}) : Asset({GameIcons::Boost});
    for (std::size_t i = 0; i < 3; ++i) {
        // Rows at -270, -350 and -430; each is 64 high, which leaves 16 between them.
        const float y = -270.0f - 80.0f * static_cast<float>(i);
        Row(box, "Row" + std::to_string(i), {-270, y}, 220, tip.rows[i]);
        *middle[i] = &Row(box, "Middle" + std::to_string(i), {0, y}, 300, "");
        *right[i] = &Row(box, "Right" + std::to_string(i), {270, y}, 260, "");
        (*right[i])->GetComponent<platform::ui::Text>()->spriteAsset = asset;
    }
    return root;
}

template <class Content>
std::function<ToolTipContent&(GameObject&)> Make() {
    // Captures nothing, so the same function serves every box built from the template.
    return [](GameObject& root) -> ToolTipContent& { return root.AddComponent<Content>(); };
}

// A HUD element becomes the tooltip's button: a clear image takes its taps.
void Tappable(GameObject& element, ThisTooltip& tooltip) {
    // An image already on the element is reused, but unless the element also has a button its
    // colour is overwritten with a nearly clear one. Anything meant to be seen therefore belongs
    // on a child.
    auto& image = element.GetComponent<platform::ui::Image>() ? *element.GetComponent<platform::ui::Image>()
                                                                 : element.AddComponent<platform::ui::Image>();
    // Nearly clear: a fully clear image takes no taps.
    if (!element.GetComponent<platform::ui::Button>()) image.color = {1, 1, 1, 0.01f};
    image.raycastTarget = true;
    // An existing button is kept with its own graphic; a new one gets the image as its target.
    auto* button = element.GetComponent<platform::ui::Button>();
    if (!button) {
        button = &element.AddComponent<platform::ui::Button>();
        button->targetGraphic = &image;
    }
    element.tag = "UI";
    // What it shows (a stock bar, its icon) lets the tap through to it.
    for (auto* graphic : element.GetComponentsInChildren<platform::ui::Image>(true))
        if (graphic != &image) graphic->raycastTarget = false;
    // The tooltip is held by reference; Build puts it on this same element, so the two go
    // together.
    element.AddComponent<ButtonAction>().action = [&tooltip] { tooltip.TipShow(); };
}

}  // namespace

Transform& MainGameTooltips::Build(ManagerUI& ui, ManagerIncome& income, Transform& hud) {
    platform::World& world = platform::World::Get();
    // Either a missing panel or a panel without ThisPanelTopMain ends in null, and the throw comes
    // before anything is added to the HUD.
    auto* top = ui.mainTopPanel ? ui.mainTopPanel->GetComponent<ThisPanelTopMain>() : nullptr;
    if (!top) throw std::runtime_error("The tooltips need the top bar.");

    // The production boost, under the top bar: the sum of the three bars' boosts.
    auto& boost = Element("Boost Panel", hud, {{0, 1}, {0, 1}, {0, 1}}, {20, -250}, {220, 90});
    // One of the HUD's own elements, under the popups opened over the HUD.
    boost.transform().SetSiblingIndex(ui.mainTopPanel->transform().GetSiblingIndex() + 1);
    // A child and not an image on the boost element itself, which Tappable below makes nearly
    // clear.
    auto& plate = Panel("Plate", boost.transform(), Anchor::Stretch(), {}, {}, UiKit::Palette::Panel);
    plate.raycastTarget = false;
    auto& icon = Panel("Icon", boost.transform(), {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {8, 0}, {70, 70}, GameIcons::ColourOf(GameIcons::Boost));
    icon.sprite = platform::SpriteLibrary::Get().Find(GameIcons::Boost);
    icon.raycastTarget = false;
    top->imageProduction = &icon.gameObject();
    // Shows +0% until a first amount is written.
    top->textAmmountBoost = &Label("Amount", boost.transform(), {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {84, 0}, {130, 80}, "+0%", 40,
                                   platform::ui::TextAnchor::MiddleLeft);
    // The income manager and the top bar share this one label.
    income.textAmmountBoost = top->textAmmountBoost;

    // One backlight serves all seven tips. It covers the HUD, and a tap on it hides the tooltip.
    auto& backlightButton = Button("ToolTipBacklight", hud, Anchor::Stretch(), {}, {}, "", {0, 0, 0, 0.5f});
    backlightButton.gameObject().tag = "UI";
    auto& backlight = backlightButton.gameObject().AddComponent<ThisBacklightToolTip>();
    backlightButton.gameObject().AddComponent<ButtonAction>().action = [&backlight] { backlight.HideToolTip(); };
    // Switched off after its action is set; while active it would cover the HUD and take its taps.
    backlightButton.gameObject().SetActive(false);

    // The stock entries use the parent of each icon, so the icon and what stands beside it form
    // one tap area.
    const std::array<std::pair<GameObject*, Tip>, 7> tips{{
        {top->imageCan->transform().GetParent() ? &top->imageCan->transform().GetParent()->gameObject() : nullptr,
         {"Cans", "Cans", "Paid for rooms, upgrades and cells; earned by collecting.", false, Make<ToolTipCans>()}},
        {&top->imageToken->transform().GetParent()->gameObject(),
         {"Tokens", "Tokens", "One pays a speed-up or doubles a collection.", false, Make<ToolTipTokens>()}},
        {&top->imageHumans->transform().GetParent()->gameObject(),
         {"Hobos", "Hobos", "Hobos in the shelter, the street and at the back door, of the places the bedrooms give.", false,
          Make<ToolTipHobo>()}},
        {&top->imageAlcohol->transform().GetParent()->gameObject(),
         {"Alcohol", "Alcohol", "Stock ranges at the demand now, and their boost:", true, Make<ToolTipAlcohol>()}},
        {&top->imageTabaco->transform().GetParent()->gameObject(),
         {"Tabaco", "Tobacco", "Stock ranges at the demand now, and their boost:", true, Make<ToolTipTabaco>()}},
        {&top->imageScrap->transform().GetParent()->gameObject(),
         {"Scrap", "Scrap", "Stock and cap; ranges at the demand now:", true, Make<ToolTipScrap>()}},
        {&boost.gameObject(), {"Production", "Production boost", "The stocks' boosts, and what is used per minute:", true,
                               Make<ToolTipProduction>(), {"Alcohol", "Tobacco", "Scrap"}}},
    }};
    for (const auto& [element, tip] : tips) {
        // Only the cans entry tests its parent and can yield null here; it is then left without a
        // tooltip.
        if (!element) continue;
        const std::string name = std::string("ToolTips/") + tip.name;
        // The tip is copied into the lambda because the table is local to Build. Its strings are
        // literals and stay valid for as long as the template does.
        if (!world.HasTemplate(name))
            world.RegisterTemplate(name, [tip = tip](platform::World& w, Transform* parent) -> GameObject& { return BuildTip(w, parent, tip); });
        auto& tooltip = element->AddComponent<ThisTooltip>();
        // The tooltip keeps the name, not the box, so nothing is built until the template is used.
        tooltip.tooltipTemplate = name;
        tooltip.canvas = &hud.gameObject();
        tooltip.backlight = &backlight;
        Tappable(*element, tooltip);
    }
    // Returned so that the scene can place the backlight among the HUD's other layers.
    return backlightButton.transform();
}
