#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector.h"

namespace platform {
class Random;
}

// The area of a can where trash and finds are strewn and where a drop counts as being in the can:
// a circle in the rectangle or the rectangle itself.
class ShapeRandomizer : public platform::Component {
public:
    enum class Shape { CIRCLE = 0, RECTANGLE = 1 };
    Shape shape = Shape::RECTANGLE;

    void OnCreate() override;

    // Points in the area's own coordinates (its pivot is the origin), uniform over the shape.
    std::vector<platform::Vector2> GetRandomPoints(int pointsNum, platform::Random& random) const;
    // A pointer's screen position.
    bool IsInside(platform::Vector2 screenPoint) const;
    // Drops count as being in the can over a larger square or circle once the can is filled.
    void SetBiggerAreaForTrashSearch();

private:
    platform::Rect Area() const;
};
