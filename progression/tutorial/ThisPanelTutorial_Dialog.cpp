/*
 * Fills a dialog popup from one table row and switches its panel on. Without a table or a matching
 * row, Fill returns false before it touches the panel or its texts.
 */
#include "progression/tutorial/ThisPanelTutorial_Dialog.h"

#include "framework/content/ContentDataTable.h"

bool ThisPanelTutorial_Dialog::Fill(const std::string& id) {
    const ContentRow* row = dialogsData ? dialogsData->GetRow(id) : nullptr;
    if (!row) return false;
    headerText->SetText((*row)["header_text"].ToText());
    leftText->SetText((*row)["left_text"].ToText());
    rightText->SetText((*row)["right_text"].ToText());
    // A short answer sits at the right edge; a longer one reads from the left.
    rightText->alignment = platform::ui::TextAnchor::UpperLeft;
    // The line count belongs to the text just set, so it is read only after SetText.
    if (rightText->GetLineCount() == 1) rightText->alignment = platform::ui::TextAnchor::UpperRight;
    panel->SetActive(true);
    return true;
}

void ThisPanelTutorial_Dialog::Hide() { panel->SetActive(false); }

void ThisPanelTutorial_Dialog::ShowBlend(bool shown) {
    if (blend) blend->gameObject().SetActive(shown);
}
