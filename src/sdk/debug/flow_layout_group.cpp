/*
 * Wraps children into rows and places them one axis at a time. Arrange and the vertical Measure
 * both call BreakIntoRows, which works from the current inner width and keeps nothing between
 * calls, so the width must be settled before either runs.
 */
#include "sdk/debug/flow_layout_group.h"

#include <algorithm>

namespace orb {

LayoutSize FlowLayoutGroup::Measure(UiAxis axis) const {
    if (axis == kVertical) {
        const float height = HeightOf(BreakIntoRows()) + padding.Total().y;
        return {height, height, {}};
    }
    float widest = 0;
    for (const RectTransform* item : Items()) widest = std::max(widest, DemandOf(*item, kHorizontal).min);
    return {widest + padding.Total().x, {}, {}};
}

void FlowLayoutGroup::Arrange(UiAxis axis) {
    const std::vector<Row> rows = BreakIntoRows();
    float top = StartOffset(kVertical, HeightOf(rows));
    for (const Row& row : rows) {
        axis == kHorizontal ? PlaceAlong(row) : PlaceAt(row, top);
        top += row.size.y + Spacing;
    }
}

std::vector<FlowLayoutGroup::Row> FlowLayoutGroup::BreakIntoRows() const {
    const bool fillsBackwards = AlignmentShare(kVertical) == 1;
    const float room = InnerLength(kHorizontal);
    std::vector<RectTransform*> items = Items();
    if (fillsBackwards) std::ranges::reverse(items);

    std::vector<Row> rows;
    for (RectTransform* item : items) {
        const LayoutDemand width = DemandOf(*item, kHorizontal);
        // The cap at `room` lets an overwide child fill a row of its own.
        const Vector2 size(std::min(width.preferred, room), DemandOf(*item, kVertical).preferred);
        // Starting at -Spacing cancels the gap before the first child. With room 100, Spacing 10
        // and widths 40, 40, 30, the second child makes 90 and the third would make 130, so it
        // wraps.
        if (rows.empty() || rows.back().size.x + Spacing + size.x > room) rows.push_back({{}, {-Spacing, 0}});
        Row& row = rows.back();
        // Front insertion keeps children in reading order when filling backwards; the same widths
        // then give rows 40 and 40 + 30.
        row.cells.insert(fillsBackwards ? row.cells.begin() : row.cells.end(), {item, size, width.flexible > 0});
        row.size = {row.size.x + Spacing + size.x, std::max(row.size.y, size.y)};
    }
    if (fillsBackwards) std::ranges::reverse(rows);
    return rows;
}

float FlowLayoutGroup::HeightOf(const std::vector<Row>& rows) const {
    float height = 0;
    for (const Row& row : rows) height += row.size.y + Spacing;
    // Removes the gap counted after the last row.
    return rows.empty() ? 0 : height - Spacing;
}

void FlowLayoutGroup::PlaceAlong(const Row& row) const {
    const auto flexibleCount = ChildForceExpandWidth ? std::ranges::count_if(row.cells, &Cell::isFlexible) : 0;
    // With 100 inside and a row of 70, two flexible children gain 15 each.
    const float extra = flexibleCount > 0 ? (InnerLength(kHorizontal) - row.size.x) / flexibleCount : 0;
    float left = ChildForceExpandWidth ? padding.left : StartOffset(kHorizontal, row.size.x);
    for (const Cell& cell : row.cells) {
        const float width = cell.size.x + (cell.isFlexible ? extra : 0);
        PlaceItem(*cell.item, kHorizontal, left, width);
        left += width + Spacing;
    }
}

void FlowLayoutGroup::PlaceAt(const Row& row, float top) const {
    for (const Cell& cell : row.cells) {
        const float height = ChildForceExpandHeight ? row.size.y : cell.size.y;
        PlaceItem(*cell.item, kVertical, top + (row.size.y - height) * AlignmentShare(kVertical), height);
    }
}

}  // namespace orb
