/*
 * Makes the UI pieces the scenes are put together from, each as a new object under a given parent.
 * Element places a bare rectangle; Panel and Label add a graphic to it, and Button, Bar, Toggle
 * and HorizontalStrip stack those into working controls. The returned references point at
 * components owned by the world's objects, so callers may adjust them but do not free them.
 * Tappable and Refuses add behaviour to a button that already exists.
 */
#include "scenes/UiKit.h"

#include <cstdint>
#include <vector>

#include "framework/widgets/ButtonRefusal.h"
#include "framework/widgets/ButtonScaleUpOnMouseOver.h"
#include "framework/widgets/ThisButtonAdd.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/GameIcons.h"

namespace UiKit {

using namespace platform;

ui::Canvas& Canvas(const std::string& name, int sortingOrder) {
    GameObject& o = World::Get().CreateGameObject(name);
    auto& canvas = o.AddComponent<ui::Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.matchWidthOrHeight = 0.5f;   // a wider window shows more around a portrait layout
    o.AddComponent<ui::GraphicRaycaster>();
    return canvas;
}

// The size is a delta against the anchors. With point anchors, as in Centre, it is the element's
// own size; with Stretch it is added to the parent's, so {} fills the parent and a negative size
// leaves a margin.
ui::RectTransform& Element(const std::string& name, Transform& parent, Anchor anchor, Vector2 position, Vector2 size) {
    GameObject& o = World::Get().CreateGameObject(name, &parent);
    auto& rt = ui::RectTransform::Of(o);
    rt.SetAnchors(anchor.min, anchor.max);
    rt.SetPivot(anchor.pivot);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return rt;
}

ui::Image& Panel(const std::string& name, Transform& parent, Anchor anchor, Vector2 position, Vector2 size, Color color) {
    auto& image = Element(name, parent, anchor, position, size).gameObject().AddComponent<ui::Image>();
    image.color = color;
    return image;
}

ui::Text& Label(const std::string& name, Transform& parent, Anchor anchor, Vector2 position, Vector2 size,
                const std::string& text, float fontSize, ui::TextAnchor alignment, Color color) {
    auto& label = Element(name, parent, anchor, position, size).gameObject().AddComponent<ui::Text>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.color = color;
    // A label takes no touches, so a tap on a caption reaches the button beneath it.
    label.raycastTarget = false;
    return label;
}

// The caption's font size follows the height: a button 150 high gets 63. A stretched button passes
// a height of 0 and so a font size of 0, which suits only an empty caption.
ui::Button& Button(const std::string& name, Transform& parent, Anchor anchor, Vector2 position, Vector2 size,
                   const std::string& caption, Color color) {
    auto& image = Panel(name, parent, anchor, position, size, color);
    auto& button = image.gameObject().AddComponent<ui::Button>();
    button.targetGraphic = &image;
    Label("Text", image.transform(), Anchor::Stretch(), {}, {}, caption, size.y * 0.42f, ui::TextAnchor::MiddleCenter,
          Palette::TextDark);
    return button;
}

ui::Button& ArrowButton(const std::string& name, Transform& parent, Anchor anchor, Vector2 position, float size,
                        bool left) {
    auto& sprites = World::Get().GetService<SpriteLibrary>();
    // The icons have to be registered before Require looks them up below.
    GameIcons::Register(sprites);
    auto& button = Tappable(Button(name, parent, anchor, position, {size, size}, "", Palette::Button));
    // The cast holds because Button sets the image it made as the target graphic.
    static_cast<ui::Image&>(*button.targetGraphic).sprite = sprites.Require(GameIcons::Disc);
    // The chevron is a quarter smaller than the disc: at size 120 it is 90 across, with 15 free on
    // each side.
    auto& chevron = Panel("Chevron", button.transform(), Anchor::Stretch(), {}, {-size * 0.25f, -size * 0.25f},
                          Palette::TextDark);
    chevron.sprite = sprites.Require(left ? GameIcons::ChevronLeft : GameIcons::ChevronRight);
    chevron.raycastTarget = false;
    return button;
}

// The fill lies in an area 12 units smaller than the background both ways, which leaves a rim of 6
// on each side. The slider sits on the background's object and is not interactable, so its value
// changes from code and not by dragging.
ui::Slider& Bar(const std::string& name, Transform& parent, Anchor anchor, Vector2 position, Vector2 size, Color fill) {
    auto& back = Panel(name, parent, anchor, position, size, Palette::PanelLight);
    auto& area = Element("Fill Area", back.transform(), Anchor::Stretch(), {}, {-12, -12});
    auto& fillImage = Panel("Fill", area.transform(), Anchor::Stretch(), {}, {}, fill);
    fillImage.raycastTarget = false;
    auto& slider = back.gameObject().AddComponent<ui::Slider>();
    slider.fillRect = &ui::RectTransform::Of(fillImage.gameObject());
    slider.SetInteractable(false);
    return slider;
}

ui::Toggle& Toggle(const std::string& name, Transform& parent, Anchor anchor, Vector2 position, float size) {
    auto& box = Panel(name, parent, anchor, position, {size, size}, Palette::Text);
    // The mark covers 70 percent of the box: 56 units in a box of 80. It takes no touches, so they
    // land on the box that carries the toggle.
    auto& mark = Panel("Checkmark", box.transform(), Anchor::Stretch(), {}, {-size * 0.3f, -size * 0.3f}, Palette::ButtonAlt);
    mark.raycastTarget = false;
    auto& toggle = box.gameObject().AddComponent<ui::Toggle>();
    toggle.targetGraphic = &box;
    toggle.graphic = &mark;
    return toggle;
}

// The paint function is asked at pixel centres, so it never gets exactly 0 or 1: with size 4 the
// positions are 0.125, 0.375, 0.625 and 0.875. Rows are stored from y = 0 on, four bytes to a
// pixel.
platform::Image Picture(int size, const std::function<platform::Color(float x, float y)>& paint) {
    platform::Image image{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size) * 4)};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const platform::Color c = paint((static_cast<float>(x) + 0.5f) / static_cast<float>(size),
                                            (static_cast<float>(y) + 0.5f) / static_cast<float>(size));
            auto* p = &image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + x) * 4];
            // The cast drops the fraction, so 0.5 becomes 127 and 1 becomes 255. The channels have
            // to stay within 0 to 1, or the result does not fit the byte.
            p[0] = static_cast<std::uint8_t>(c.r * 255);
            p[1] = static_cast<std::uint8_t>(c.g * 255);
            p[2] = static_cast<std::uint8_t>(c.b * 255);
            p[3] = static_cast<std::uint8_t>(c.a * 255);
        }
    return image;
}

ui::Button& Tappable(ui::Button& button) {
    button.gameObject().AddComponent<ButtonScaleUpOnMouseOver>();
    button.gameObject().tag = "UI";
    return button;
}

// The reason is a function and not a fixed text, so its answer can follow the state at the moment
// it is asked for. Whatever it captures must stay usable as long as the button does.
ui::Button& Refuses(ui::Button& button, std::function<std::string()> reason) {
    auto& refusal = button.gameObject().AddComponent<ButtonRefusal>();
    refusal.button = &button;
    refusal.reason = std::move(reason);
    return button;
}

// The add component's button has to be set before this call; without one nothing is attached.
void RefusesWithoutTokenOrVideo(ThisButtonAdd& add) {
    if (!add.button) return;
    Ref<ThisButtonAdd> owner = &add;
    Refuses(*add.button, [owner]() -> std::string {
        // The owner is tested before its flag is read, because the closure belongs to the button's
        // object and not to the owner. Without an owner the second message is given.
        if (owner && owner->checking) return "Looking for a video to watch...";
        return "No <sprite name=\"token\"> left, and no video to watch right now";
    });
}

PagedStrip HorizontalStrip(platform::Transform& box, platform::Vector2 position, platform::Vector2 size) {
    auto& viewport = Element("Viewport", box, Anchor::Centre(), position, size);
    viewport.gameObject().AddComponent<platform::ui::RectMask2D>();
    // The clear image shows nothing but gives the viewport a graphic that touches can land on
    // between the cards.
    viewport.gameObject().AddComponent<platform::ui::Image>().color = platform::Color::Clear();
    viewport.gameObject().tag = "UI";
    // The row is anchored and pivoted at the viewport's left edge and starts with no width; the
    // fitter below widens it to its cards, so it grows to the right.
    auto& cards = Element("Content", viewport.transform(), {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {}, {0, size.y});
    auto& row = cards.gameObject().AddComponent<platform::ui::HorizontalLayoutGroup>();
    // The layout only places the cards and leaves their sizes alone, so each card has to bring its
    // own.
    row.childControlWidth = row.childControlHeight = false;
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    cards.gameObject().AddComponent<platform::ui::ContentSizeFitter>().horizontalFit =
        platform::ui::ContentSizeFitter::FitMode::PreferredSize;
    // The bar's place and width are fixed and do not follow the strip's size, so the box needs
    // room for 900 units near its bottom.
    auto& bar = Panel("Scrollbar", box, Anchor::Bottom(), {0, 40}, {900, 24}, Palette::PanelLight);
    bar.gameObject().tag = "UI";
    auto& scrollbar = bar.gameObject().AddComponent<platform::ui::Scrollbar>();
    auto& handle = Panel("Handle", bar.transform(), Anchor::Stretch(), {}, {}, Palette::Button);
    scrollbar.handleRect = &platform::ui::RectTransform::Of(handle.gameObject());
    auto& scroll = viewport.gameObject().AddComponent<platform::ui::ScrollRect>();
    scroll.content = &cards;
    scroll.viewport = &viewport;
    scroll.vertical = false;
    // Without inertia the row stops where a drag ends and does not drift on.
    scroll.inertia = false;
    scroll.horizontalScrollbar = &scrollbar;
    return {viewport, cards, scrollbar};
}

} // namespace UiKit
