#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

class ThisHuman;

namespace platform::ui {
class Text;
}

// The highlight a room shows while a hobo is dragged over the shelter, and when it is selected.
class ThisRoomSelect : public platform::Component {
public:
    enum class SelectColor { None = 0, Green = 1, Yellow = 2, Red = 3 };

    float scale = 1;  // the room's width in one-unit rooms
    platform::Ref<platform::GameObject> skillPanel;
    platform::Ref<platform::ui::Text> skillText;
    platform::Ref<platform::GameObject> namePanel;
    platform::Ref<platform::ui::Text> nameText;
    platform::Ref<platform::GameObject> select;
    platform::Ref<platform::GameObject> lines;  // its SpriteRenderer takes the verdict's colour
    platform::Ref<platform::GameObject> arrowGreen;
    platform::Ref<platform::GameObject> arrowYellow;
    platform::Ref<platform::GameObject> arrowRed;
    std::array<platform::Color, 4> colors{};  // by SelectColor

    void SetUpTurOff();
    // The assign verdict for the dragged hobo: the frame in its colour, its arrow, the room's name
    // and what the hobo adds to the room's stat.
    void SetUpAssign(SelectColor color, const ThisHuman* dragged);
    void SetUpSelect();
    // Fails with "There is no human for replace." for a full room without a worst occupant.
    void SetUpSkillText(SelectColor color, const ThisHuman* dragged);
};
