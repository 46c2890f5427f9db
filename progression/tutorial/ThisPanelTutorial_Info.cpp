/*
 * Fills an info card from one table row and shows its panel; with no table or row, Fill returns
 * false and changes nothing.
 */
#include "progression/tutorial/ThisPanelTutorial_Info.h"

#include "framework/content/ContentDataTable.h"
#include "platform/render/SpriteLibrary.h"

bool ThisPanelTutorial_Info::Fill(const std::string& id) {
    const ContentRow* row = infosData ? infosData->GetRow(id) : nullptr;
    if (!row) return false;
    headerText->SetText((*row)["header"].ToText());
    // The cell is a path below Graphics/, so "a/b" looks up "Graphics/a/b".
    mainImage->sprite = platform::SpriteLibrary::Get().Find("Graphics/" + (*row)["img"].ToText());
    // Without its picture the card shows no blank square.
    mainImage->gameObject().SetActive(mainImage->sprite != nullptr);
    mainText->SetText((*row)["text"].ToText());
    panel->SetActive(true);
    return true;
}

void ThisPanelTutorial_Info::Hide() { panel->SetActive(false); }

void ThisPanelTutorial_Info::ShowBlend(bool shown) {
    if (blend) blend->gameObject().SetActive(shown);
}
