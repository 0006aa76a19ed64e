#pragma once

#include "engine/ui/layout/layout.h"

namespace orb {

/// Children at their preferred sizes, left to right in rows that wrap like the words of a paragraph. With an
/// alignment at the bottom, the rows are filled from the last child backwards.
class FlowLayoutGroup final : public LayoutGroup {
public:
    float Spacing = 0;                    ///< Between neighbours, and between rows.
    bool ChildForceExpandWidth = false;   ///< Flexible children share their row's free width, and no row is aligned.
    bool ChildForceExpandHeight = false;  ///< Every child is as high as its row.

    LayoutSize Measure(UiAxis axis) const override;
    void Arrange(UiAxis axis) override;

private:
    struct Cell {
        RectTransform* item;
        Vector2 size;
        bool isFlexible;
    };
    struct Row {
        std::vector<Cell> cells;
        Vector2 size;
    };

    /// From the top down.
    std::vector<Row> BreakIntoRows() const;
    float HeightOf(const std::vector<Row>& rows) const;
    void PlaceAlong(const Row& row) const;
    void PlaceAt(const Row& row, float top) const;
};

}  // namespace orb
