#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_source.h"
#include "engine/ui/text/text_style.h"

namespace orb {

struct TextLayout;

/// UTF-8 text set in its rect. What does not fit is drawn all the same; `OverflowingTexts` finds it.
class Text : public Graphic, public LayoutSource {
public:
    Text();
    ~Text() override;

    std::string text;
    TextStyle style;
    TextOutline outline;  ///< It and the shadow fade with `color`'s alpha.
    TextShadow shadow;

    /// The width of the text when no line is wrapped.
    float PreferredWidth() const;
    /// The height of the text at its full size, when wrapped to the rect's width.
    float PreferredHeight() const;
    /// The text as it stands in its rect now.
    const TextLayout& Layout() const;
    /// The box around its lines, in the object's own space.
    Rect InkBox() const;

    void Paint(const PaintContext& context, UiMesh& mesh) const override;
    Rect Reach(const Rect& rect) const override;
    LayoutSize Measure(UiAxis axis) const override;

private:
    struct Cache;

    std::unique_ptr<Cache> cache_;
};

}  // namespace orb
