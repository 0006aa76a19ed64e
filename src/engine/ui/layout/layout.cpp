/*
 * Holds what all layouts share: asking an object for its size, fitting a rect to that size, and
 * placing children. A group gathers its items, asks their demands, works out a start offset and
 * places each item from the top left corner. Controllers enter a list of the UI system while
 * enabled, and it runs them axis by axis. Heights may depend on widths, so the horizontal pass
 * must come first.
 */
#include "engine/ui/layout/layout.h"

#include <limits>

#include "engine/ui/ui_system.h"

namespace orb {
namespace {

// Each field is filled on its own, and one that is set to 0 counts as set.
void FillGaps(LayoutSize& size, const LayoutSize& from) {
    if (!size.min) size.min = from.min;
    if (!size.preferred) size.preferred = from.preferred;
    if (!size.flexible) size.flexible = from.flexible;
}

/// The width that the rects above an object, less their padding, leave to it.
float RoomFor(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    const auto* transform = parent ? parent->Get<RectTransform>() : nullptr;
    // Without a rect above, nothing limits the width.
    if (!transform) return std::numeric_limits<float>::max();
    const auto* fitter = parent->GetEnabled<ContentFitter>();
    const auto* group = parent->GetEnabled<LayoutGroup>();
    // A parent that fits its own width to its content sets no limit, so the search goes on above
    // it. Inside such a parent with 20 of padding, under a plain rect 300 wide, the room is 300 -
    // 20 = 280.
    return (fitter && fitter->fitWidth ? RoomFor(*parent) : transform->Size().x) -
           (group ? group->padding.Total().x : 0);
}

}  // namespace

LayoutDemand DemandOf(const RectTransform& item, UiAxis axis) {
    const SceneObject& object = item.Object();
    LayoutSize size;
    if (const auto* element = object.GetEnabled<LayoutElement>())
        size = axis == kHorizontal ? element->width : element->height;
    // The group is looked up by its own type first, as an object may also carry a text or an image
    // that is a source too.
    const LayoutSource* source = object.GetEnabled<LayoutGroup>();
    if (!source) source = object.GetEnabled<LayoutSource>();
    if (source) FillGaps(size, source->Measure(axis));

    const float min = size.min.value_or(0);
    const float flexible = size.flexible.value_or(0);
    // What stretches would otherwise come to prefer whatever it was last given.
    const float fallback = flexible > 0 ? 0 : item.Size()[axis];
    // Preferred is never below the minimum, so a minimum of 50 lifts a preferred 30 to 50. Line
    // layouts interpolate between the two and rely on this.
    return {min, std::max(min, size.preferred.value_or(fallback)), flexible};
}

void LayoutController::OnEnable() {
    UiSystem::Get().layouts.push_back(this);
}

void LayoutController::OnDisable() {
    std::erase(UiSystem::Get().layouts, Ref(this));
}

void UpdateLayouts() {
    UiSystem::Get().UpdateLayouts();
}

// A line layout also calls this directly for children that keep their size, so it can run more
// than once in a frame.
void ContentFitter::Arrange(UiAxis axis) {
    if (!(axis == kHorizontal ? fitWidth : fitHeight)) return;
    const float wanted = DemandOf(Transform(), axis).preferred;
    Transform().SetSize(axis, axis == kHorizontal && staysInside ? std::min(wanted, RoomFor(Object())) : wanted);
}

// Items come in child order, which is the order they are laid out in. An element that is disabled
// cannot take its object out of the layout.
std::vector<RectTransform*> LayoutGroup::Items() const {
    // Nothing here changes the tree, so the children need no copy of their list.
    const SceneObject& object = Object();
    std::vector<RectTransform*> items;
    items.reserve(object.ChildCount());
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        if (!child.IsActive()) continue;
        const auto* element = child.GetEnabled<LayoutElement>();
        auto* transform = child.Get<RectTransform>();
        if (transform && !(element && element->ignoreLayout)) items.push_back(transform);
    }
    return items;
}

float LayoutGroup::InnerLength(UiAxis axis) const {
    return Transform().Size()[axis] - padding.Total()[axis];
}

float LayoutGroup::AlignmentShare(UiAxis axis) const {
    const Vector2 point = PointOf(childAlignment);
    // Points have y up while offsets count down from the top, so the vertical share is turned
    // round: top has y 1 and share 0.
    return axis == kHorizontal ? point.x : 1 - point.y;
}

float LayoutGroup::StartOffset(UiAxis axis, float length) const {
    // With padding 10, inner length 300 and a centred block of 100, the start is 10 + 200 * 0.5 =
    // 110. A block longer than the room makes the spare part negative and spills over as the
    // alignment says.
    return (axis == kHorizontal ? padding.left : padding.top) + (InnerLength(axis) - length) * AlignmentShare(axis);
}

void LayoutGroup::PlaceItem(RectTransform& item, UiAxis axis, float offset, float length) {
    const Vector2 topLeft = PointOf(Alignment::TopLeft);
    // Offsets count from the top left, so both anchors must lie there. Moving anchors that were
    // apart would change the size; once they coincide the size delta is the size, so the old one
    // is put back.
    if (item.AnchorMin() != topLeft || item.AnchorMax() != topLeft) {
        const Vector2 size = item.Size();
        item.SetAnchors(topLeft, topLeft).SetSizeDelta(size);
    }
    Vector2 position = item.SetSize(axis, length).AnchoredPosition();
    // The anchored position is that of the pivot, and y is up. With offset 10, length 40 and pivot
    // 0.5, x becomes 20 + 10 = 30 and y becomes 20 - 10 - 40 = -30. The other axis keeps its
    // value.
    position[axis] = length * item.Pivot()[axis] + (axis == kHorizontal ? offset : -offset - length);
    item.SetAnchoredPosition(position);
}

}  // namespace orb
