#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ThisHuman;
namespace platform::ui {
class Text;
}

// A debug view of one hobo's stats: base, each worn item's bonus and the final value, one element
// per stat in the stats' order.
class ThisPanelStatsDEBUG : public platform::Component {
public:
    using Texts = std::vector<platform::Ref<platform::ui::Text>>;
    Texts textStats, textStatsItem0, textStatsItem1, textStatsItem2, textStatsFinal;

    void SetUpData(const ThisHuman& hobo);
};
