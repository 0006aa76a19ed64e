#pragma once

#include <array>
#include <string>

#include "engine/ui/alignment.h"

namespace orb {

class Bitmap;

/// An SVG document, and what its root element says about it.
class SvgDocument {
public:
    /// Throws a `FatalError` that holds `name` when the text has no root element with a size.
    SvgDocument(const std::string& name, const std::string& text);

    Vector2 Size() const { return size_; }
    Padding Border() const { return border_; }

    /// Stretches the picture to exactly this size. A large one is drawn in bands side by side.
    Bitmap Rasterise(int width, int height) const;

private:
    /// Rows `top` to below `bottom`, counted from the top, of the picture at that size.
    Bitmap RasteriseRows(int width, int height, int top, int bottom) const;

    std::array<float, 4> viewBox_{};  ///< Left, top, width and height.
    std::string rest_;                ///< All that follows "<svg", less the attributes that give a size.
    Vector2 size_;
    Padding border_;
};

}  // namespace orb
