#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

// Scrolls a texture at a constant speed: its offset grows by m_scrollSpeed per second
// of game time, and an axis that reaches 1 or -1 starts again at 0.
class ScrollUv : public platform::Component {
public:
    platform::Vector2 m_scrollSpeed;  // texture offset units per second

    platform::Vector2 GetOffset() const { return offset; }
    void SetOffset(platform::Vector2 value) { offset = value; }

    void OnFrame() override;

private:
    platform::Vector2 offset;
};
