#include "progression/tutorial/ThisPanelTutorial_Tip.h"

#include <nlohmann/json.hpp>

#include "framework/content/ContentDataTable.h"

bool ThisPanelTutorial_Tip::Fill(const std::string& id) {
    const ContentRow* row = tipsData ? tipsData->GetRow(id) : nullptr;
    if (!row) return false;
    // The content check holds the position to two numbers.
    const nlohmann::json& position = (*row)["position"].Json();
    const float width = (*row)["width"].ToFloat();
    const bool left = (*row)["type"].ToText() == "left";
    panel->SetPivot({left ? 0.f : 1.f, 0.5f});
    panel->SetAnchoredPosition({position[0].get<float>(), position[1].get<float>()});
    panel->SetSizeDelta({width, panel->GetSizeDelta().y});
    text->SetText((*row)["text"].ToText());
    panel->SetSizeDelta({width, text->GetRenderedSize().y + 80});
    panel->gameObject().SetActive(true);
    return true;
}

void ThisPanelTutorial_Tip::Hide() { panel->gameObject().SetActive(false); }
