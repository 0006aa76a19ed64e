/*
 * Lays children out in a row or column, with different rules along the line and across it. Both
 * passes first collect a demand for each child. Along the line the demands add up and share the
 * room; across it each child is sized and aligned on its own. Measuring combines the same demands,
 * so a group above sees what arranging will work with.
 */
#include "engine/ui/layout/line_layout.h"

namespace orb {

LayoutSize LineLayout::Measure(UiAxis axis) const {
    const LayoutDemand total = Combine(Demands(Items(), axis), axis);
    // Flexible stays unset: children that stretch do not make the line itself stretch unless its
    // layout element says so.
    return {total.min + padding.Total()[axis], total.preferred + padding.Total()[axis]};
}

void LineLayout::Arrange(UiAxis axis) {
    axis == direction_ ? ArrangeAlong(axis) : ArrangeAcross(axis);
}

// The result matches the items index by index. Under Keep this also resizes children that fit
// themselves, even when called from Measure.
std::vector<LayoutDemand> LineLayout::Demands(const std::vector<RectTransform*>& items, UiAxis axis) const {
    const ChildSize rule = axis == kHorizontal ? childWidth : childHeight;
    std::vector<LayoutDemand> demands;
    demands.reserve(items.size());
    for (RectTransform* item : items) {
        if (rule == ChildSize::Keep) {
            // A child that sizes itself does so first, or its siblings would follow it a frame late.
            if (auto* fitter = item->Object().GetEnabled<ContentFitter>()) fitter->Arrange(axis);
            // Equal minimum and preferred sizes keep the child from giving way when room is short.
            demands.push_back({item->Size()[axis], item->Size()[axis]});
        } else {
            demands.push_back(DemandOf(*item, axis));
            // A child that asks for a larger share than 1 keeps it.
            if (rule == ChildSize::Expand) demands.back().flexible = std::max(demands.back().flexible, 1.0f);
        }
    }
    return demands;
}

LayoutDemand LineLayout::Combine(const std::vector<LayoutDemand>& demands, UiAxis axis) const {
    const auto join = [&](float a, float b) { return axis == direction_ ? a + b : std::max(a, b); };
    // The empty case must be tested first, as the unsigned size() - 1 would wrap round. Gaps count
    // in both totals, so only the children shrink.
    const float gaps = axis == direction_ && !demands.empty() ? spacing * (demands.size() - 1) : 0;
    LayoutDemand total{gaps, gaps};
    for (const LayoutDemand& demand : demands) {
        total = {join(total.min, demand.min), join(total.preferred, demand.preferred),
                 total.flexible + demand.flexible};
    }
    return total;
}

void LineLayout::ArrangeAlong(UiAxis axis) {
    const auto items = Items();
    const auto demands = Demands(items, axis);
    const LayoutDemand total = Combine(demands, axis);
    const float room = InnerLength(axis);
    // When room is short, every child gets the same part of the way from minimum to preferred.
    // With totals of 100 and 300 and a room of 200 that is 0.5, so a child asking for 40 to 100
    // gets 70.
    const float granted = room >= total.preferred ? 1 : InverseLerp(total.min, total.preferred, room);
    const float spare = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) : 0;

    // The spare room counts as part of the block when someone stretches into it, so the alignment
    // then has none left to give. Otherwise spare is 0 and the alignment places the block.
    float offset = StartOffset(axis, Lerp(total.min, total.preferred, granted) + spare);
    for (size_t i = 0; i < items.size(); ++i) {
        // A spare 90 between shares of 1 and 2 gives 30 and 60. Spare is above 0 only if the
        // flexible total is, so this never divides by zero.
        const float extra = spare > 0 ? spare * demands[i].flexible / total.flexible : 0;
        const float length = Lerp(demands[i].min, demands[i].preferred, granted) + extra;
        PlaceItem(*items[i], axis, offset, length);
        offset += length + spacing;
    }
}

void LineLayout::ArrangeAcross(UiAxis axis) {
    const auto items = Items();
    const auto demands = Demands(items, axis);
    const float room = InnerLength(axis);
    for (size_t i = 0; i < items.size(); ++i) {
        const float wanted = demands[i].flexible > 0 ? room : std::min(demands[i].preferred, room);
        // The minimum has the last word: in a room of 100, a child that needs at least 120 gets
        // 120 and sticks out.
        const float length = std::max(wanted, demands[i].min);
        PlaceItem(*items[i], axis, StartOffset(axis, length), length);
    }
}

}  // namespace orb
