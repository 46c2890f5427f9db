#pragma once

#include "platform/ui/LayoutGroup.h"

namespace platform::ui {

// Children in cells of one size, filled row by row (or column by column) from a
// start corner; the number of columns or rows is free (as many as fit) or fixed.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout(Axis axis) override;

protected:
    void Calculate(Axis axis) override;

private:
    int FittingCount(Axis axis) const;
    int FixedCount() const { return constraintCount > 0 ? constraintCount : 1; }
};

}  // namespace platform::ui
