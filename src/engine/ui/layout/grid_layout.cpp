/*
 * Places children in equal cells, one axis at a time. The column count decides both the width of
 * the block and the number of rows, so measuring and arranging derive it in the same way.
 */
#include "engine/ui/layout/grid_layout.h"

namespace orb {

// Minimum and preferred size are equal, as cells never shrink. Seven items in 3 columns, with 100
// x 50 cells and spacing 10, need 3 * 110 - 10 = 320 across and 3 * 60 - 10 = 170 down, plus
// padding.
LayoutSize GridLayout::Measure(UiAxis axis) const {
    const float length = BlockLength(static_cast<int>(Items().size()), axis) + padding.Total()[axis];
    return {length, length};
}

void GridLayout::Arrange(UiAxis axis) {
    const auto items = Items();
    const int count = static_cast<int>(items.size());
    const int perRow = ColumnCount();
    const float blockStart = StartOffset(axis, BlockLength(count, axis));
    for (int i = 0; i < count; ++i) {
        // With 7 items in rows of 3, item 6 starts its row at 6 / 3 * 3 = 6, which leaves 7 - 6 =
        // 1 in it.
        const int inRow = std::min(perRow, count - i / perRow * perRow);
        const bool alignsRow = alignLastRow && axis == kHorizontal;
        const float start = alignsRow ? StartOffset(axis, LengthOf(inRow, axis)) : blockStart;
        const int cell = axis == kHorizontal ? i % perRow : i / perRow;
        PlaceItem(*items[i], axis, start + cell * (cellSize + spacing)[axis], cellSize[axis]);
    }
}

int GridLayout::ColumnCount() const {
    constexpr float kSlack = 0.01f;
    if (columns > 0) return columns;
    const float pitch = std::max(cellSize.x + spacing.x, 1.0f);
    // The last column needs no gap after it, so one spacing is added to the room: 320 wide with a
    // pitch of 110 gives 330 / 110 = 3 columns. The slack keeps rounding from losing a column that
    // just fits. The result is at least 1, since callers divide by it.
    return std::max(1, static_cast<int>((InnerLength(kHorizontal) + spacing.x + kSlack) / pitch));
}

float GridLayout::LengthOf(int cells, UiAxis axis) const {
    return cells > 0 ? cells * (cellSize + spacing)[axis] - spacing[axis] : 0;
}

float GridLayout::BlockLength(int itemCount, UiAxis axis) const {
    const int perRow = ColumnCount();
    // Adding perRow - 1 rounds the row count up: 7 items in rows of 3 make 9 / 3 = 3 rows.
    return LengthOf(axis == kHorizontal ? std::min(itemCount, perRow) : (itemCount + perRow - 1) / perRow, axis);
}

}  // namespace orb
