#pragma once

#include "engine/ui/layout/layout.h"

namespace orb {

/// Children in cells of one size, row by row from the top left. The alignment places the block of cells, and a
/// last row that is not full within it.
class GridLayout final : public LayoutGroup {
public:
    GridLayout() { childAlignment = Alignment::Top; }

    Vector2 cellSize{100};
    Vector2 spacing;
    int columns = 0;            ///< 0 is as many as fit.
    bool alignLastRow = false;  ///< False keeps it under the first columns.

    LayoutSize Measure(UiAxis axis) const override;
    void Arrange(UiAxis axis) override;

private:
    int ColumnCount() const;
    float LengthOf(int cells, UiAxis axis) const;
    float BlockLength(int itemCount, UiAxis axis) const;
};

}  // namespace orb
