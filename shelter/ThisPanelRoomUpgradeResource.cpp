/*
 * Fills one row with a text and an optional picture.
 */
#include "shelter/ThisPanelRoomUpgradeResource.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ThisPanelRoomUpgradeResource::Show(std::shared_ptr<const platform::Sprite> sprite, const std::string& value) {
    if (text) text->SetText(value);
    if (!icon) return;
    // Tested before the move below, which leaves sprite null.
    icon->gameObject().SetActive(sprite != nullptr);
    icon->sprite = std::move(sprite);
}
