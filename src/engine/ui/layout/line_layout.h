#pragma once

#include "engine/ui/layout/layout.h"

namespace orb {

/// How a row or a column sizes its children along one axis.
enum class ChildSize {
    Keep,       ///< As they are.
    Preferred,  ///< As they ask: flexible ones share spare room, and all give way when it is short.
    Expand,     ///< The same, but every child is flexible.
};

/// Children one after another; see `RowLayout` and `ColumnLayout`.
class LineLayout : public LayoutGroup {
public:
    float spacing = 0;
    ChildSize childWidth = ChildSize::Keep;
    ChildSize childHeight = ChildSize::Keep;

    LayoutSize Measure(UiAxis axis) const override;
    void Arrange(UiAxis axis) override;

protected:
    explicit LineLayout(UiAxis direction) : direction_(direction) {}

private:
    std::vector<LayoutDemand> Demands(const std::vector<RectTransform*>& items, UiAxis axis) const;
    LayoutDemand Combine(const std::vector<LayoutDemand>& demands, UiAxis axis) const;
    void ArrangeAlong(UiAxis axis);
    void ArrangeAcross(UiAxis axis);

    UiAxis direction_;
};

/// Left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(kHorizontal) {}
};

/// Top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(kVertical) {}
};

}  // namespace orb
