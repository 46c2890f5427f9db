#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

// The hobo on a slot card: his name on top, the trip's phase below.
class ThisScavenger : public platform::Component {
public:
    platform::Ref<platform::GameObject> Human;
    platform::Ref<platform::ui::Text> topText;
    platform::Ref<platform::ui::Text> bottomText;
    platform::Ref<platform::ui::Image> image;  // takes the phase's colour

    // He is put on the card: no other card may take him meanwhile.
    void SetViewPreparing(platform::GameObject& human);
    // He is let go: available for a card again.
    void RemovePreparing();
    void SetBottomText(const char* text);
};
