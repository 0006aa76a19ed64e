/*
 * Computes rects from anchors, pivot and size delta against a stored copy of the parent's rect.
 * Changes to these values go through one routine that keeps the anchored position and passes a
 * changed rect on to the children, which do the same in turn. The object's local position is the
 * only record of where the rect is; the anchored position is derived from it.
 */
#include "engine/ui/rect_transform.h"

namespace orb {
namespace {

Rect RectOf(const SceneObject* object) {
    const auto* transform = object ? object->Get<RectTransform>() : nullptr;
    return transform ? transform->LocalRect() : Rect{};
}

}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* existing = object.Get<RectTransform>()) return *existing;
    auto& added = object.Add<RectTransform>(RectOf(object.Parent()));
    // Children that had a rect transform before this one was added did not have this rect to
    // follow, so they are given it now.
    added.MoveChildren();
    return added;
}

template <class Change>
RectTransform& RectTransform::Reshape(Change change) {
    // The anchor point is taken before and after the change, and the object moves by the
    // difference. In a parent spanning -100 to 100, moving the anchors from 0.5 to 0 shifts the
    // point from 0 to -100, so a local x of 10 becomes -90 and the anchored x stays 10.
    const Rect rectBefore = LocalRect();
    const Vector2 anchorBefore = AnchorPoint();
    change();
    const Vector3 shift(AnchorPoint() - anchorBefore, 0);
    if (shift != kZero) Object().SetLocalPosition(Object().LocalPosition() + shift);
    // Children depend only on this rect in its own space, so the descent stops wherever that is
    // unchanged.
    if (LocalRect() != rectBefore) MoveChildren();
    return *this;
}

RectTransform& RectTransform::Place(Alignment place, Vector2 offset, Vector2 size) {
    // Everything changes in one step, so the children follow at most once.
    Reshape([&] {
        anchorMin_ = anchorMax_ = pivot_ = PointOf(place);
        sizeDelta_ = size;
    });
    return SetAnchoredPosition(offset);
}

RectTransform& RectTransform::Stretch(const Padding& margins) {
    SetAnchors({0, 0}, {1, 1}).SetSizeDelta(-margins.Total());
    // Uneven margins move the pivot off its anchor point. In a parent 200 wide with margins of 10
    // left and 30 right, the width is 160 and the offset 10 - 40 * 0.5 = -10, so the rect runs
    // from 10 to 170.
    return SetAnchoredPosition(margins.BottomLeft() - margins.Total() * pivot_);
}

RectTransform& RectTransform::StretchAcross(Alignment place, float height, const Padding& margins) {
    const float level = PointOf(place).y;
    SetAnchors({0, level}, {1, level}).SetPivot({0.5f, level}).SetSizeDelta({-margins.Total().x, height});
    // Vertically the margins only move the rect and leave its height alone: at the top the offset
    // is minus the top margin, at the bottom plus the bottom one.
    return SetAnchoredPosition(margins.BottomLeft() - margins.Total() * pivot_);
}

Vector2 RectTransform::AnchoredPosition() const {
    return Vector2(Object().LocalPosition()) - AnchorPoint();
}

RectTransform& RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    return Reshape([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

RectTransform& RectTransform::SetPivot(Vector2 pivot) {
    return Reshape([&] { pivot_ = pivot; });
}

RectTransform& RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    // Layouts size every rect in every frame, mostly as it was. Then there is nothing to reshape; a zero's sign is
    // still taken as given.
    if (sizeDelta == sizeDelta_) {
        sizeDelta_ = sizeDelta;
        return *this;
    }
    return Reshape([&] { sizeDelta_ = sizeDelta; });
}

RectTransform& RectTransform::SetSize(Vector2 size) {
    return SetSizeDelta(size - AnchorSpan());
}

RectTransform& RectTransform::SetSize(UiAxis axis, float length) {
    Vector2 delta = sizeDelta_;
    // Between anchors that span 300, a length of 100 is stored as -200.
    delta[axis] = length - AnchorSpan()[axis];
    return SetSizeDelta(delta);
}

RectTransform& RectTransform::SetAnchoredPosition(Vector2 position) {
    // The depth is kept, as only x and y are anchored.
    const Vector3 local(position + AnchorPoint(), Object().LocalPosition().z);
    if (local != Object().LocalPosition()) Object().SetLocalPosition(local);
    return *this;
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const auto corner = [&](float x, float y) {
        return Object().TransformPoint(Vector3(rect.min + rect.size * Vector2(x, y), 0));
    };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Rect RectTransform::WorldRect() const {
    return LocalRect().Transformed(Object().LocalToWorld());
}

void RectTransform::OnParentChanged(Keep kept) {
    // Keeping the local pose means keeping the anchors' values, so the rect adapts to its new
    // parent.
    if (kept == Keep::LocalPose) return Follow(RectOf(Object().Parent()));
    // Otherwise size and position stay. The size must be read before the parent's rect is
    // replaced, and the delta is then worked out anew. The rect in its own space does not change,
    // so the children need no word of it.
    const Vector2 size = Size();
    parentRect_ = RectOf(Object().Parent());
    sizeDelta_ = size - AnchorSpan();
}

Vector2 RectTransform::AnchorPoint() const {
    // Where the pivot lies when the anchored position is zero, in the parent's space: the pivot's
    // fraction of the way between the anchors.
    return parentRect_.min + parentRect_.size * anchorMin_ + AnchorSpan() * pivot_;
}

void RectTransform::Follow(const Rect& parentRect) {
    Reshape([&] { parentRect_ = parentRect; });
}

void RectTransform::MoveChildren() {
    for (SceneObject* child : Object().Children()) {
        if (auto* transform = child->Get<RectTransform>()) transform->Follow(LocalRect());
    }
}

SceneObject& AddUiChild(SceneObject& parent, std::string name) {
    SceneObject& child = parent.AddChild(std::move(name));
    // The parent's origin is its pivot, not its middle. Under a 200 x 200 parent with its pivot in
    // the bottom left corner, this puts the child at (100, 100).
    RectTransform::Of(child).SetAnchoredPosition({0, 0});
    return child;
}

}  // namespace orb
