#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

// One row of the upgrade popup: a price against the stock, or a value of the room now or after.
class ThisPanelRoomUpgradeResource : public platform::Component {
public:
    platform::Ref<platform::ui::Text> text;
    platform::Ref<platform::ui::Image> icon;

    // Without a picture the icon hides instead of drawing a blank square.
    void Show(std::shared_ptr<const platform::Sprite> sprite, const std::string& value);
};
