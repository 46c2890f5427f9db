#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
namespace ui {
class Text;
}
}  // namespace platform

// The top bar's parts: the stock bars, the icons resources fly to, and the counters.
class ThisPanelTopMain : public platform::Component {
public:
    platform::Ref<platform::GameObject> barAlcohol, barTabaco, barScrap;
    platform::Ref<platform::GameObject> imageProduction, imageHumans, imageAlcohol, imageTabaco, imageScrap, imageCan,
        imageToken, imagePill, imageWater;
    platform::Ref<platform::ui::Text> textAmmountBoost, textAmmountHumans, textAmmountCans, textAmmountTokens,
        textAmmountPills, textAmmountWater;

    // The icon a resource flies to ("can", "pill", "water", "scrap", "alcohol", "tabaco",
    // "items"), or none.
    platform::GameObject* IconOf(const std::string& resource) const;
};
