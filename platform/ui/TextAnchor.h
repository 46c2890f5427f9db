#pragma once

namespace platform::ui {

// Where content sits in a rectangle: row (upper, middle, lower) by column (left, centre, right).
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0 for the left column or upper row, 0.5 for the middle, 1 for the right column or lower row.
inline float AlignmentX(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
inline float AlignmentY(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace platform::ui
