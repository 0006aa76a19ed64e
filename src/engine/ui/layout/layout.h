#pragma once

#include <vector>

#include "engine/ui/layout/layout_source.h"
#include "engine/ui/rect_transform.h"

namespace orb {

/// Overrides what its object asks of the layout group above it.
class LayoutElement final : public UiComponent {
public:
    LayoutSize width;
    LayoutSize height;
    bool ignoreLayout = false;  ///< The group leaves the object where it is.
};

/// What an object asks for along one axis, all its components heard.
struct LayoutDemand {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

/// Its `LayoutElement` comes first, then its layout group, then its graphic. If none of them prefers a size, it
/// prefers the one that it has.
LayoutDemand DemandOf(const RectTransform& item, UiAxis axis);

/// A component that sizes or places rects. The enabled ones run in every frame, after the after-frame hooks:
/// parents before children, and all widths before any height.
class LayoutController : public UiComponent {
public:
    virtual void Arrange(UiAxis axis) = 0;

    void OnEnable() override;
    void OnDisable() override;
};

/// Runs the layouts at once, for code that needs their results before the frame ends.
void UpdateLayouts();

/// Gives its rect the size that its text or its layout group prefers.
class ContentFitter final : public LayoutController {
public:
    bool fitWidth = false;
    bool fitHeight = false;
    /// Grows no wider than the inside of the nearest rect above that has a width of its own, so that a text wraps.
    bool staysInside = false;

    void Arrange(UiAxis axis) override;
};

/// The base of the components that place their object's active children.
class LayoutGroup : public LayoutController, public LayoutSource {
public:
    Padding padding;
    Alignment childAlignment = Alignment::Center;

protected:
    /// The children to lay out.
    std::vector<RectTransform*> Items() const;
    /// The rect's length less the padding.
    float InnerLength(UiAxis axis) const;
    /// What share of spare room goes before the children: 0 at the left or top, 1 at the right or bottom.
    float AlignmentShare(UiAxis axis) const;
    /// Where, from the left or top edge, a block of that length starts once it is padded and aligned.
    float StartOffset(UiAxis axis, float length) const;
    /// Puts a child `offset` from the left or top edge.
    static void PlaceItem(RectTransform& item, UiAxis axis, float offset, float length);
};

}  // namespace orb
