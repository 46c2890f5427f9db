#pragma once

#include <array>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"
#include "platform/math/Rect.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

class ManagerTutorial;
struct TutorialMaskRequest;

// A screen cover with one hole: touches in the hole reach what lies under it, or the tap catcher
// over the hole when a callback waits for it; touches elsewhere stop at the cover, which darkens
// once the player has tapped outside the hole often enough. The object fills the screen with its
// pivot in the middle; the hole, the catcher and the four cover pieces are its children.
class ThisPanelTutorial_Mask : public platform::Component {
public:
    static constexpr float DARK_ALPHA = 0.66f;
    static constexpr float DARK_SECONDS = 0.5f;

    platform::Ref<platform::ui::RectTransform> unMask;  // the hole
    // The cover around the hole: above, below, left and right of it.
    std::array<platform::Ref<platform::ui::Image>, 4> blend;
    platform::Ref<platform::GameObject> targetButton;  // the tap catcher over the hole

    // The hole over rect (screen pixels, origin top left); after clicks taps outside it the cover
    // darkens. The catcher is hidden, so touches in the hole go through.
    void Setup(const platform::Rect& rect, int clicks);
    // The same with three taps; a tap in the hole runs the callback once, instead of going through.
    void Setup(const platform::Rect& rect, std::function<void()> unMaskCallback);
    // Moves the hole's centre to a screen point; its size stays.
    void UpdatePosition(platform::Vector2 screenCentre);
    // Moves and sizes the hole over rect, keeping the count of taps and the callback: a world target
    // moves and grows on the screen while the camera goes to it.
    void Fit(const platform::Rect& rect);

    // Does what the tutorial's steps ask of the mask from now on.
    void Follow(ManagerTutorial& tutorial);
    void Apply(const TutorialMaskRequest& request);

    // A tap on the cover, outside the hole.
    void OnClick();
    // A tap on the catcher.
    void OnUnMaskClick();

    int Clicks() const { return clicks; }
    float Darkness() const;
    // The hole as the screen shows it.
    platform::Rect HoleOnScreen() const;

    void OnDestroy() override;

private:
    void SetDarkness(float alpha);
    void PlaceHole(const platform::Rect& rect);
    void Layout();

    int clicks = 0;
    std::function<void()> unMaskClickCallback;
    platform::Tween darken;
    platform::Subscription asked;
};
