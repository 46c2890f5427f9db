#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ThisHuman;
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

// The hobo on a slot card: his name on top, the trip's phase below.
class ThisScavenger : public platform::Component {
public:
    platform::Ref<platform::ui::Text> topText;
    platform::Ref<platform::ui::Text> bottomText;
    platform::Ref<platform::ui::Image> image;  // takes the phase's colour

    // His name; a trip being prepared says so below, the popup tells the later phases.
    void Show(const ThisHuman& hobo, bool preparing);
    void SetBottomText(const char* text);
};
