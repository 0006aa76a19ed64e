#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/ui/sprite.h"

namespace orb::kit {

/// A rect with round corners, with y counted down as in SVG.
struct RoundBox {
    float x, y, width, height, radius;

    RoundBox Inset(float by) const { return {x + by, y + by, width - 2 * by, height - 2 * by, radius - by}; }
    RoundBox Lowered(float by) const { return {x, y + by, width, height, radius}; }
    /// At the bottom.
    RoundBox Shortened(float by) const { return {x, y, width, height - by, radius}; }
};

/// Writes an SVG document, for shapes whose colours come from the theme.
class SvgDrawing {
public:
    SvgDrawing(float width, float height) : size(width, height) {}

    /// All of it but a clear rim, without which the edges of a turned sprite would be jagged.
    RoundBox Bounds(float radius) const {
        constexpr float kRim = 2;
        return RoundBox{0, 0, size.x, size.y, radius}.Inset(kRim);
    }

    SvgDrawing& Fill(const RoundBox& box, const Color& color) { return AddBox(box, Paint(color)); }
    SvgDrawing& Fill(const RoundBox& box, const Color& top, const Color& bottom);
    SvgDrawing& Stroke(const RoundBox& box, const Color& color, float width);
    /// Any SVG elements. The three calls below give attributes for them.
    SvgDrawing& Add(const std::string& elements);

    static std::string Paint(const Color& color);
    std::string Paint(const Color& top, const Color& bottom);
    static std::string Outline(const Color& color, float width);

    Sprite ToSprite() const;
    Sprite Sliced(const Padding& border) const { return ToSprite().WithBorder(border); }

private:
    SvgDrawing& AddBox(const RoundBox& box, const std::string& attributes);

    Vector2 size;
    std::string gradients;
    std::string shapes;
    int gradientCount = 0;
};

}  // namespace orb::kit
