#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/routines/Routine.h"

class ContentDataTable;
namespace platform {
class GameObject;
namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace platform

// Shows a gain of a resource: "+n" rises from where it came from, seven of the resource's icons fly
// into the counter's icon and the counter counts up from the stock, then the display fades out.
// Only a picture: whoever asks for it credits the resource.
class ThisPanelShopDropSlot : public platform::Component {
public:
    static constexpr int iconCount = 7;
    static constexpr float iconFlight = 0.56f;
    static constexpr float iconGap = 0.08f;

    platform::Ref<platform::ui::Text> amountText;
    platform::Ref<platform::ui::Image> currencyImg;
    // The label and the icons live under it while they fly.
    platform::Ref<platform::GameObject> floatingParent;
    // Templates: a label with a Text; an icon with a CanvasGroup and an Image.
    std::string floatingTextPrefab;
    std::string floatingIconPrefab;
    const ContentDataTable* resourcesData = nullptr;

    void OnCreate() override;
    void OnDisable() override;

    // startPosition: where the label and the icons start, in the canvas's world space.
    void ShowDrop(const std::string& currency, float value, platform::Vector2 startPosition);

    // The counter's text of a value: a whole number, halves away from zero.
    static std::string Whole(float value);
    // The curve's three points from start to target: the end, then the two control points.
    static std::vector<platform::Vector3> Curve(platform::Vector2 start, platform::Vector2 target);

private:
    platform::Routine TextUpdater(float from, float to, float time);
    platform::ui::CanvasGroup& Group();
    platform::Vector2 Target() const;
};
