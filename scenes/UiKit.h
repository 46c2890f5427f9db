#pragma once

#include <functional>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/ui/TextAnchor.h"

class ThisButtonAdd;
namespace platform {
class GameObject;
struct Image;
class Transform;
namespace ui {
class Button;
class Canvas;
class Image;
class RectTransform;
class Scrollbar;
class Slider;
class Text;
class Toggle;
} // namespace ui
} // namespace platform

// Builds UI the way an editor lays it out: elements anchored in their parent, sizes in
// canvas units of the 1080 × 1920 reference screen.
namespace UiKit {

// The game's palette: warm browns and cans' tin, readable on dark backgrounds.
namespace Palette {
inline constexpr platform::Color Night{0.09f, 0.10f, 0.13f, 1};
inline constexpr platform::Color Panel{0.22f, 0.17f, 0.13f, 0.96f};
inline constexpr platform::Color PanelLight{0.36f, 0.28f, 0.20f, 1};
inline constexpr platform::Color Button{0.86f, 0.55f, 0.18f, 1};
inline constexpr platform::Color ButtonAlt{0.42f, 0.58f, 0.36f, 1};
inline constexpr platform::Color Text{0.98f, 0.95f, 0.88f, 1};
inline constexpr platform::Color TextDark{0.16f, 0.11f, 0.07f, 1};
inline constexpr platform::Color Warning{0.78f, 0.22f, 0.18f, 0.95f};
} // namespace Palette

struct Anchor {
    platform::Vector2 min{0.5f, 0.5f};
    platform::Vector2 max{0.5f, 0.5f};
    platform::Vector2 pivot{0.5f, 0.5f};
    static Anchor Centre() { return {}; }
    static Anchor Stretch() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}}; }
    static Anchor Top() { return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}}; }
    static Anchor TopStretch() { return {{0, 1}, {1, 1}, {0.5f, 1}}; }
    static Anchor Bottom() { return {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}; }
};

// An overlay canvas (with its raycaster) as a root object.
platform::ui::Canvas& Canvas(const std::string& name, int sortingOrder = 0);
// An empty element.
platform::ui::RectTransform& Element(const std::string& name, platform::Transform& parent, Anchor anchor,
                                     platform::Vector2 position, platform::Vector2 size);
platform::ui::Image& Panel(const std::string& name, platform::Transform& parent, Anchor anchor,
                           platform::Vector2 position, platform::Vector2 size, platform::Color color);
platform::ui::Text& Label(const std::string& name, platform::Transform& parent, Anchor anchor, platform::Vector2 position,
                          platform::Vector2 size, const std::string& text, float fontSize,
                          platform::ui::TextAnchor alignment = platform::ui::TextAnchor::MiddleCenter,
                          platform::Color color = Palette::Text);
// A button with a centred caption (its first child, named "Text").
platform::ui::Button& Button(const std::string& name, platform::Transform& parent, Anchor anchor,
                             platform::Vector2 position, platform::Vector2 size, const std::string& caption,
                             platform::Color color = Palette::Button);
// A round button with a white chevron, pointing left or right (a carousel's arrows).
platform::ui::Button& ArrowButton(const std::string& name, platform::Transform& parent, Anchor anchor,
                                  platform::Vector2 position, float size, bool left);
// A horizontal bar: background, fill and no handle.
platform::ui::Slider& Bar(const std::string& name, platform::Transform& parent, Anchor anchor, platform::Vector2 position,
                          platform::Vector2 size, platform::Color fill);
platform::ui::Toggle& Toggle(const std::string& name, platform::Transform& parent, Anchor anchor,
                             platform::Vector2 position, float size);
// A picture of size × size drawn by a test of each pixel's position, 0 to 1 across.
platform::Image Picture(int size, const std::function<platform::Color(float x, float y)>& paint);
// A horizontally paged strip of cards in the box: a masked viewport at the position, its content row
// (children laid out side by side, as wide as they are), and the scroll bar under it.
struct PagedStrip {
    platform::ui::RectTransform& viewport;
    platform::ui::RectTransform& content;
    platform::ui::Scrollbar& scrollbar;
};
PagedStrip HorizontalStrip(platform::Transform& box, platform::Vector2 position, platform::Vector2 size);
// Gives a button the press feedback and the "UI" tag that keeps its touches from the camera.
platform::ui::Button& Tappable(platform::ui::Button& button);
// A button that looks disabled while it is not interactable and, tapped then, says why.
platform::ui::Button& Refuses(platform::ui::Button& button, std::function<std::string()> reason);
// The same for a token-or-ad button: without tokens it waits for a video, or finds none.
void RefusesWithoutTokenOrVideo(ThisButtonAdd& button);

} // namespace UiKit
