#pragma once

#include <array>

#include "engine/core/geometry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/alignment.h"

namespace orb {

/// Gives its object a rectangle, tied to the parent's rectangle by two anchors. Lengths are canvas units, y is up.
///
/// The pivot lies at the object's own position, which stays the truth: move, turn and scale the object as any
/// other. The anchored position is that position seen from the anchors, and is kept when the parent's rect changes.
/// A new one is 100 x 100, anchored and pivoted in the middle.
class RectTransform final : public Component {
public:
    /// The object's own, added if it has none.
    static RectTransform& Of(SceneObject& object);
    /// For `Of`.
    explicit RectTransform(const Rect& parentRect) : parentRect_(parentRect) {}

    /// Pins the rect's `place` to the same place of the parent, `offset` away from it.
    RectTransform& Place(Alignment place, Vector2 offset, Vector2 size);
    /// Covers the parent, less the margins.
    RectTransform& Stretch(const Padding& margins = {});
    /// Spans the parent from side to side, with that height, at its top, middle or bottom.
    RectTransform& StretchAcross(Alignment place, float height, const Padding& margins = {});

    /// In fractions of the parent's rect. Apart, they make this rect grow with the parent.
    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    /// In fractions of this rect.
    Vector2 Pivot() const { return pivot_; }
    /// By how much the rect is larger than the span of its anchors: its size, when they coincide.
    Vector2 SizeDelta() const { return sizeDelta_; }
    Vector2 AnchoredPosition() const;
    Vector2 Size() const { return sizeDelta_ + AnchorSpan(); }

    // Each of these leaves the anchored position and the other values as they are.
    RectTransform& SetAnchors(Vector2 min, Vector2 max);
    RectTransform& SetPivot(Vector2 pivot);
    RectTransform& SetSizeDelta(Vector2 sizeDelta);
    RectTransform& SetSize(Vector2 size);
    RectTransform& SetSize(UiAxis axis, float length);
    RectTransform& SetAnchoredPosition(Vector2 position);

    /// In the object's own space, where the pivot is the origin.
    Rect LocalRect() const { return {-Size() * pivot_, Size()}; }
    /// Bottom-left, top-left, top-right, bottom-right. On a screen canvas these are screen pixels.
    std::array<Vector3, 4> WorldCorners() const;
    /// The box around the corners, in the world's x and y.
    Rect WorldRect() const;

    void OnParentChanged(Keep kept) override;

private:
    Vector2 AnchorPoint() const;
    Vector2 AnchorSpan() const { return (anchorMax_ - anchorMin_) * parentRect_.size; }
    template <class Change>
    RectTransform& Reshape(Change change);
    void Follow(const Rect& parentRect);
    void MoveChildren();

    Rect parentRect_;
    Vector2 anchorMin_{0.5f};
    Vector2 anchorMax_{0.5f};
    Vector2 pivot_{0.5f};
    Vector2 sizeDelta_{100};
};

/// A component that lives on a rectangle.
class UiComponent : public Component {
public:
    /// Its object's rect transform, added if there is none.
    RectTransform& Transform() const { return RectTransform::Of(Object()); }

    void OnCreate() override { Transform(); }
};

/// Makes a child object with a rect transform.
SceneObject& AddUiChild(SceneObject& parent, std::string name);

}  // namespace orb
