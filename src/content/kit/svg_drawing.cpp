/*
 * Gathers SVG text in two strings, gradient definitions and shapes, which ToSprite joins into one
 * document. Elements are painted in the order they were added, so later ones cover earlier ones.
 */
#include "content/kit/svg_drawing.h"

#include <fmt/core.h>

namespace orb::kit {
namespace {

// Leaves out the alpha, which fills and gradient stops write as a separate opacity.
std::string HexOf(const Color& color) {
    const Color32 bytes = ToColor32(color);
    return fmt::format("#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b);
}

std::string Stop(int offset, const Color& color) {
    return fmt::format(R"(<stop offset="{}" stop-color="{}" stop-opacity="{}"/>)", offset, HexOf(color), color.a);
}

}  // namespace

SvgDrawing& SvgDrawing::Fill(const RoundBox& box, const Color& top, const Color& bottom) {
    return AddBox(box, Paint(top, bottom));
}

// The line is centred on the box's edge: a width of 22 reaches 11 outwards and 11 inwards.
SvgDrawing& SvgDrawing::Stroke(const RoundBox& box, const Color& color, float width) {
    return AddBox(box, R"(fill="none" )" + Outline(color, width));
}

SvgDrawing& SvgDrawing::Add(const std::string& elements) {
    shapes += elements;
    return *this;
}

std::string SvgDrawing::Paint(const Color& color) {
    return fmt::format(R"(fill="{}" fill-opacity="{}")", HexOf(color), color.a);
}

// Stores a definition in this drawing and returns a reference to it, so the result is of use only
// in the same drawing. The coordinates are relative to the painted shape, so the blend spans its
// full height.
std::string SvgDrawing::Paint(const Color& top, const Color& bottom) {
    gradients += fmt::format(R"(<linearGradient id="g{}" x1="0" y1="0" x2="0" y2="1">{}{}</linearGradient>)",
                             ++gradientCount, Stop(0, top), Stop(1, bottom));
    return fmt::format(R"svg(fill="url(#g{})")svg", gradientCount);
}

// Writes no opacity, so an outline comes out opaque whatever the colour's alpha.
std::string SvgDrawing::Outline(const Color& color, float width) {
    return fmt::format(R"(stroke="{}" stroke-width="{}" stroke-linejoin="round")", HexOf(color), width);
}

Sprite SvgDrawing::ToSprite() const {
    return Sprite::FromSvg(
        fmt::format(R"(<svg viewBox="0 0 {} {}"><defs>{}</defs>{}</svg>)", size.x, size.y, gradients, shapes));
}

SvgDrawing& SvgDrawing::AddBox(const RoundBox& box, const std::string& attributes) {
    return Add(fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" {}/>)", box.x, box.y, box.width,
                           box.height, box.radius, attributes));
}

}  // namespace orb::kit
