#pragma once

#include "framework/widgets/UIAppearEffectScaleUp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/UiKit.h"

namespace UiKit {

// The scale-in effect of a popup's box on its view, and the scale-out one, which it gives back for
// the popup's close.
inline UIAppearEffectBase& ScaleInAndOut(platform::GameObject& view, platform::GameObject& box) {
    auto& appear = view.AddComponent<UIAppearEffectScaleUp>();
    appear.m_target = &box;
    auto& vanish = view.AddComponent<UIAppearEffectScaleUp>();
    vanish.m_target = &box;
    vanish.m_activateOnEnable = false;
    vanish.m_startScale = {1, 1, 1};
    vanish.m_finalScale = {0, 0, 0};
    return vanish;
}

// A popup: a dark backlight, the component on a view whose first child is the box that scales in and out.
template <class Popup>
Popup& ModalBox(const char* name, platform::Transform& hud, platform::Vector2 size, platform::ui::Image*& box) {
    auto& root = Element(name, hud, Anchor::Stretch(), {}, {});
    auto& dim = Button("Backlight", root.transform(), Anchor::Stretch(), {}, {}, "", {0, 0, 0, 0.6f});
    dim.gameObject().tag = "UI";
    auto& view = Element("View", root.transform(), Anchor::Stretch(), {}, {});
    box = &Panel("Box", view.transform(), Anchor::Centre(), {0, 0}, size, Palette::Panel);
    box->gameObject().tag = "UI";
    UIAppearEffectBase& vanish = ScaleInAndOut(view.gameObject(), box->gameObject());
    auto& popup = view.gameObject().AddComponent<Popup>();
    popup.backlight = &dim.gameObject();
    popup.backlightButton = &dim;
    popup.m_dissapearEffect = &vanish;
    dim.gameObject().SetActive(false);
    view.gameObject().SetActive(false);
    return popup;
}

}  // namespace UiKit
