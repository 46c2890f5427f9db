#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class Text;
}

// Carries the text of the debug panel an editor set; no behaviour of its own.
class ThisPanelDEBUG : public platform::Component {
public:
    platform::Ref<platform::ui::Text> textInfo;
};
