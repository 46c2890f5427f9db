/*
 * Fills the card from a reward and keeps it beside the finger. InitializeTooltip sets the texts
 * and the finger distance, Show makes the card visible, and Follow places it on each pointer
 * event. Follow reads the distance chosen by InitializeTooltip, so the reward has to be set first.
 */
#include "progression/trash/TrashItemTooltip.h"

#include <cctype>
#include <string>

#include "hobos/DataItem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/Rewards.h"

namespace {
const char* StatName(People::Stats stat) {
    switch (stat) {
    case People::Stats::scrap: return "Scrap";
    case People::Stats::alcohol: return "Alcohol";
    case People::Stats::tabaco: return "Tobacco";
    case People::Stats::street: return "Street";
    case People::Stats::storage: return "Storage";
    case People::Stats::none: break;
    }
    return "";
}
}  // namespace

void TrashItemTooltip::InitializeTooltip(const Hobo::Rewards::Reward& reward) {
    if (itemImage) itemImage->sprite = reward.img;
    if (rarityImage && reward.background) rarityImage->sprite = reward.background;
    std::string name = reward.name;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // bytes above 127 can be.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (itemName) itemName->SetText(name);
    if (quantityText) quantityText->SetText(Hobo::Rewards::AmountText(reward.value));
    const auto* item = dynamic_cast<const Hobo::Rewards::ItemReward*>(&reward);
    // Items, whose stats block is shown, keep twice the distance from the finger.
    fingerOffset = item ? 80 : 40;
    std::string stats;
    // Builds one line per stat, such as "Scrap  3/10", with a line break before each but the
    // first.
    if (item && item->GetDataItem())
        for (const auto& [stat, value] : item->GetDataItem()->slotStats)
            stats += std::string(stats.empty() ? "" : "\n") + StatName(stat) + "  " + std::to_string(value) + "/10";
    if (statsText) statsText->SetText(stats);
    if (itemStats) itemStats->SetActive(item != nullptr);
}

void TrashItemTooltip::Show() { gameObject().SetActive(true); }

void TrashItemTooltip::Hide() {
    gameObject().SetActive(false);
    if (itemStats) itemStats->SetActive(false);
}

// At scale 1, a 200 by 100 card with offset 40 has c = 140 and d = 90. For a finger at (100, 500)
// the centre starts at (-40, 590). The left edge, -140, is off screen, so x becomes 240; on a
// canvas 600 high the top edge, 640, is too, so y becomes 410. Without a canvas the card stays
// where it is.
void TrashItemTooltip::Follow(platform::Vector2 screenPoint) {
    const platform::ui::Canvas* canvas = platform::ui::Canvas::RootFor(gameObject());
    platform::Vector3 finger;
    if (!canvas || !canvas->ScreenToWorld(screenPoint, transform().GetPosition().z, finger)) return;
    // World units of an overlay canvas are screen pixels, y up.
    const float s = canvas->GetScaleFactor();
    const platform::Vector2 size = platform::ui::RectTransform::Of(gameObject()).GetSize() * s;
    const float c = fingerOffset * s + size.x / 2, d = fingerOffset * s + size.y / 2;
    platform::Vector3 at{finger.x - c, finger.y + d, finger.z};
    if (at.x - size.x / 2 <= 0) at.x += 2 * c;
    if (at.y + size.y / 2 >= platform::ui::RectTransform::Of(canvas->gameObject()).GetSize().y * s) at.y -= 2 * d;
    transform().SetPosition(at);
}
