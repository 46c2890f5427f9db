/*
 * Writes one hobo's stats into columns of texts, a row per entry of People::STATS. Show skips a
 * row whose text is absent, so a column may be shorter than the stats.
 */
#include "hobos/ThisPanelStatsDEBUG.h"

#include <string>

#include "hobos/DataItem.h"
#include "hobos/ThisHuman.h"
#include "platform/ui/Text.h"

namespace {
void Show(const ThisPanelStatsDEBUG::Texts& texts, std::size_t k, int value) {
    if (k < texts.size() && texts[k]) texts[k]->SetText(std::to_string(value));
}
}  // namespace

void ThisPanelStatsDEBUG::SetUpData(const ThisHuman& hobo) {
    const Texts* items[] = {&textStatsItem0, &textStatsItem1, &textStatsItem2};
    for (std::size_t k = 0; k < People::STATS.size(); ++k) {
        const People::Stats stat = People::STATS[k];
        Show(textStats, k, ThisHuman::StatOf(hobo.stats(), stat));
        for (std::size_t slot = 0; slot < 3; ++slot) {
            const auto& item = hobo.itemsWear()[slot];
            // An empty slot or an item without inited data writes 0, which also replaces the
            // previous hobo's number.
            Show(*items[slot], k, item && item->dataInited ? ThisHuman::StatOf(item->slotStats, stat) : 0);
        }
        Show(textStatsFinal, k, ThisHuman::StatOf(hobo.statsFinal, stat));
    }
}
