/*
 * Arranges children in cells of equal size. Calculate reports the width and later the height that
 * the grid needs; SetLayout sizes the children in the horizontal pass and places them in the
 * vertical one. With a flexible constraint the height depends on how many columns fit the group's
 * present width, so that width must be set before the vertical calculation runs.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform::ui {

namespace {
// Rounds up, for n of 0 or more and a positive d: 7 by 3 gives 3, 6 by 3 gives 2, 0 by 3 gives 0.
int CeilDiv(int n, int d) { return n / d + (n % d != 0 ? 1 : 0); }
}  // namespace

int GridLayoutGroup::FittingCount(Axis axis) const {
    const float step = Along(cellSize, axis) + Along(spacing, axis);
    // Cells that take no room set no limit, so one line can hold every child.
    if (step <= 0) return INT_MAX;
    // A line of k cells has k - 1 gaps, so one spacing is added to the room before dividing:
    // without padding, 320 with cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps a
    // rounding error from losing a cell that just fits.
    const float room = Along(OwnRect().GetSize(), axis) - Padding(axis) + Along(spacing, axis);
    return std::max(1, static_cast<int>(std::floor((room + 0.001f) / step)));
}

void GridLayoutGroup::Calculate(Axis axis) {
    const int n = static_cast<int>(RectChildren().size());
    auto extent = [&](Axis a, int cells) {
        return Padding(a) + (Along(cellSize, a) + Along(spacing, a)) * static_cast<float>(cells) - Along(spacing, a);
    };
    if (axis == Axis::Horizontal) {
        // A flexible grid needs one column and prefers a near square: 7 children give ceil(2.65) =
        // 3 columns.
        int minColumns = 1, preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        if (constraint == Constraint::FixedColumnCount)
            minColumns = preferredColumns = FixedCount();
        else if (constraint == Constraint::FixedRowCount)
            minColumns = preferredColumns = CeilDiv(n, FixedCount());
        SetTotals(axis, extent(axis, minColumns), extent(axis, preferredColumns), -1);
        return;
    }
    int rows;
    if (constraint == Constraint::FixedColumnCount)
        rows = CeilDiv(n, FixedCount());
    else if (constraint == Constraint::FixedRowCount)
        rows = FixedCount();
    else
        rows = CeilDiv(n, FittingCount(Axis::Horizontal));
    SetTotals(axis, extent(axis, rows), extent(axis, rows), -1);
}

void GridLayoutGroup::SetLayout(Axis axis) {
    const auto& children = RectChildren();
    const int n = static_cast<int>(children.size());
    // Cells are sized on the first pass and placed on the second, once the height is known.
    if (axis == Axis::Horizontal) {
        for (RectTransform* child : children) {
            SetChildAlongAxis(*child, Axis::Horizontal, 0, cellSize.x);
            SetChildAlongAxis(*child, Axis::Vertical, 0, cellSize.y);
        }
        return;
    }
    // Without children, lines would be 0, and std::clamp below must not get an upper bound under
    // its lower one.
    if (n == 0) return;

    int columns, rows;
    if (constraint == Constraint::FixedColumnCount) {
        columns = FixedCount();
        rows = CeilDiv(n, columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = FixedCount();
        columns = CeilDiv(n, rows);
    } else {
        columns = FittingCount(Axis::Horizontal);
        rows = FittingCount(Axis::Vertical);
    }
    const bool rowsFirst = startAxis == StartAxis::Horizontal;
    const int perLine = std::max(1, rowsFirst ? columns : rows);
    const int lines = CeilDiv(n, perLine);
    // Alignment works on the occupied block, not on all the cells that would fit: 7 children by
    // rows in 3 columns fill 3 lines, so usedRows is 3 even where 5 rows fit.
    const int usedColumns = rowsFirst ? std::min(columns, n) : std::clamp(columns, 1, lines);
    const int usedRows = rowsFirst ? std::clamp(rows, 1, lines) : std::min(rows, n);

    const Vector2 required{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                           usedRows * cellSize.y + (usedRows - 1) * spacing.y};
    const Vector2 start{StartOffset(Axis::Horizontal, required.x), StartOffset(Axis::Vertical, required.y)};
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        // By rows with 3 columns, child 3 lands in column 0 of row 1; from a right corner, column
        // 0 becomes 3 - 1 - 0 = 2.
        int column = rowsFirst ? i % perLine : i / perLine;
        int row = rowsFirst ? i / perLine : i % perLine;
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        SetChildAlongAxis(*children[i], Axis::Horizontal, start.x + (cellSize.x + spacing.x) * column, cellSize.x);
        SetChildAlongAxis(*children[i], Axis::Vertical, start.y + (cellSize.y + spacing.y) * row, cellSize.y);
    }
}

}  // namespace platform::ui
