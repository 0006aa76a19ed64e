#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_source.h"
#include "engine/ui/sprite.h"

namespace orb {

/// Where a partly filled image starts. The radial ones start at twelve o'clock.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// A sprite, or a plain rectangle, tinted by `color`.
class Image : public Graphic, public LayoutSource {
public:
    Image() { raycastTarget = true; }

    Sprite sprite;
    /// Shows the sprite as large as fits, centred, in place of stretching it. Sliced sprites ignore this.
    bool preserveAspect = false;
    /// Enlarges or shrinks the corners of a sliced sprite. They also shrink, in shape, when the rect is too small.
    float borderScale = 1;
    /// The share that is shown. A sliced sprite filled from a side gets shorter and keeps its ends, as a bar
    /// should; anything else is cut off.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::FromLeft;

    /// Gives the rect the sprite's own size.
    void SetNativeSize();

    void Paint(const PaintContext& context, UiMesh& mesh) const override;
    /// A plain rectangle, whole.
    bool IsOpaque() const override { return !sprite && fillAmount >= 1; }
    LayoutSize Measure(UiAxis axis) const override;

private:
    void PaintWhole(const PaintContext& context, UiMesh& mesh) const;
    void PaintSliced(const PaintContext& context, UiMesh& mesh) const;
};

}  // namespace orb
