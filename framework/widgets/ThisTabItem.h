#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
namespace ui {
class Image;
}
}  // namespace platform

// The parts of one tab of the items panel.
class ThisTabItem : public platform::Component {
public:
    platform::Ref<platform::ui::Image> imageTab;
    platform::Ref<platform::ui::Image> imageTabItem;
    platform::Ref<platform::GameObject> tabGrey;
};
