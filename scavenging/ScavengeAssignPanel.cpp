/*
 * Opens the hobo list from the card's button, closes it on a pick, and sets how the card's texts
 * and button appear on enabling. ScaleUpOnNextEnable must be called before the panel is enabled,
 * as OnEnable reads the flag once and clears it.
 */
#include "scavenging/ScavengeAssignPanel.h"

#include <vector>

#include "hobos/ThisPanelAllHobosShow.h"
#include "hobos/ThisPanelHoboStats.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scavenging/GraphicFade.h"

void ScavengeAssignPanel::OnCreate() {
    if (m_button) click = m_button->onClick.Subscribe([this] { OpenAllHobosPanel(); });
    // The hook belongs to the class and not to one panel, so a pick on whichever hobo panel raises
    // it closes this list.
    picked = ThisPanelHoboStats::PanelSelected.Subscribe([this](ThisPanelHoboStats&) { CloseAllHobosPanel(); });
}

void ScavengeAssignPanel::OnEnable() {
    std::vector<platform::Transform*> parts;
    std::vector<platform::ui::Graphic*> faded;
    for (const auto& text : m_texts)
        if (text) {
            parts.push_back(&text->transform());
            faded.push_back(text.Get());
        }
    if (m_button) {
        parts.push_back(&m_button->transform());
        // The button scales as one part, but its graphics fade singly, so its children are
        // gathered too, inactive ones included.
        for (platform::ui::Graphic* graphic : m_button->gameObject().GetComponentsInChildren<platform::ui::Graphic>(true))
            faded.push_back(graphic);
    }
    const bool grow = m_scaleUpOnNextEnable;
    m_scaleUpOnNextEnable = false;
    for (platform::Transform* part : parts) {
        // A tween left from an earlier enabling would keep writing over the scale set next.
        platform::Tweens::Kill(part->gameObject(), false);
        part->localScale = grow ? platform::Vector3{0, 0, 0} : platform::Vector3{1, 1, 1};
        if (grow)
            platform::TransformTweens::Scale(*part, 1.0f, m_animationTime).SetEase(platform::Ease::InOutFlash).SetTarget(part->gameObject());
    }
    // The fade runs with this panel as its target while each scale tween has its own part, so the
    // two are killed separately.
    platform::Tweens::Kill(gameObject(), false);
    GraphicFade::SetAlpha(faded, grow ? 0.0f : 1.0f);
    if (grow) GraphicFade::To(faded, 1, m_animationTime, platform::Ease::InOutFlash, gameObject());
}

void ScavengeAssignPanel::OpenAllHobosPanel() {
    if (m_showAllHobosPanel) m_showAllHobosPanel->ShowPanel();
}

void ScavengeAssignPanel::CloseAllHobosPanel() {
    if (m_showAllHobosPanel) m_showAllHobosPanel->ClosePanel();
}
