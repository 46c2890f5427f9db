/*
 * Fills a speech bubble from one table row. The row's type picks the side the bubble hangs from,
 * ShowTutor picks the speaker, and the height of the rendered text decides the height of the
 * bubble.
 */
#include "progression/tutorial/ThisPanelTutorial_Tip.h"

#include <nlohmann/json.hpp>

#include "framework/content/ContentDataTable.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteLibrary.h"

bool ThisPanelTutorial_Tip::Fill(const std::string& id) {
    const ContentRow* row = tipsData ? tipsData->GetRow(id) : nullptr;
    if (!row) return false;
    // The content check holds the position to two numbers.
    const nlohmann::json& position = (*row)["position"].Json();
    const float width = (*row)["width"].ToFloat();
    const bool left = (*row)["type"].ToText() == "left";
    // The position names a point on the pivot's edge: at x 50 with width 300, a "left" bubble
    // spans 50 to 350, any other type -250 to 50.
    panel->SetPivot({left ? 0.f : 1.f, 0.5f});
    ShowTutor((*row)["tutor"].ToText());
    // The tutor stands on the bubble's pointed side; the text keeps clear of him.
    auto& textRect = platform::ui::RectTransform::Of(text->gameObject());
    textRect.SetSizeDelta({-TUTOR_MARGIN - 40, textRect.GetSizeDelta().y});
    textRect.SetAnchoredPosition({left ? TUTOR_MARGIN / 2 : -TUTOR_MARGIN / 2, 0});
    panel->SetAnchoredPosition({position[0].get<float>(), position[1].get<float>()});
    // The width is set before the text so that the text is measured at its final width; a rendered
    // height of 120 then gives a bubble 200 high.
    panel->SetSizeDelta({width, panel->GetSizeDelta().y});
    text->SetText((*row)["text"].ToText());
    panel->SetSizeDelta({width, text->GetRenderedSize().y + 80});
    panel->gameObject().SetActive(true);
    return true;
}

void ThisPanelTutorial_Tip::ShowTutor(const std::string& name) {
    if (!tutor) return;
    for (platform::Transform* label : tutor->transform().Children()) label->gameObject().SetActive(label->gameObject().name == name);
    tutor->sprite = platform::SpriteLibrary::Get().Find("Graphics/Tutorial/tutorial_" + name);
    tutor->gameObject().SetActive(tutor->sprite != nullptr);
    tutor->transform().localPosition = {0, 0, 0};
}

void ThisPanelTutorial_Tip::Hide() { panel->gameObject().SetActive(false); }
