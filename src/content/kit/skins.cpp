/*
 * Draws the kit's sprites: most as SVG through SvgDrawing, Glow and Rays pixel by pixel. The SVG
 * shapes are stacked from back to front, each layer leaving a strip of the one beneath in view as
 * shadow, outline, lip or rim. Those that stretch end in Sliced, whose borders must enclose the
 * corners and any detail that is not to be stretched, so a change to a size, radius or lip can
 * call for new borders.
 */
#include "content/kit/skins.h"

#include <fmt/core.h>

#include "content/kit/svg_drawing.h"
#include "engine/anim/ease.h"
#include "engine/render/bitmap.h"

namespace orb::kit::skin {
namespace {

constexpr float kOutline = 5;
constexpr float kShadowDrop = 8;
constexpr Color kShadow = color::kInk.WithAlpha(0.25f);

/// Draws a shadow, an outline, a lip and a face with a bright upper rim, and returns the face.
RoundBox AddBlock(SvgDrawing& svg, const Tone& tone, float radius, float lip) {
    // Shortened so that the shadow, lowered by as much, still ends within the bounds. For Button,
    // 164 high with a lip of 15, the body spans y 2 to 154, the shadow 10 to 162, the face 7 to
    // 134, and the lip shows from 134 to 149.
    const RoundBox body = svg.Bounds(radius).Shortened(kShadowDrop);
    const RoundBox face = body.Inset(kOutline).Shortened(lip);
    svg.Fill(body.Lowered(kShadowDrop), kShadow).Fill(body, tone.ink).Fill(body.Inset(kOutline), tone.dark);
    svg.Fill(face, Lerp(tone.light, kWhite, 0.6f), tone.base);
    // Lowered and shortened by the same 5, it keeps the bottom of the face and leaves 5 of the
    // brighter fill above it as the rim.
    svg.Fill(face.Lowered(kOutline).Shortened(kOutline), tone.light, tone.base);
    return face;
}

/// A band of light on the upper half of a face.
void AddSheen(SvgDrawing& svg, const RoundBox& face, float inset) {
    // Ends exactly at the middle of the face: a height of 127 and an inset of 11 give a band of
    // 52.5, from 11 to 63.5 below the face's top.
    const RoundBox band = face.Inset(inset).Shortened(face.height / 2 - inset);
    svg.Fill(band, kWhite.WithAlpha(0.34f), kWhite.WithAlpha(0.08f));
}

void AddGlint(SvgDrawing& svg, Vector2 at) {
    // The raw string needs its own delimiter, since the text contains a bracket followed by a
    // quote, which would end a plain one.
    svg.Add(fmt::format(R"svg(<ellipse rx="13" ry="6.5" transform="translate({} {}) rotate(-38)" {}/>)svg", at.x, at.y,
                        svg.Paint(kWhite.WithAlpha(0.85f))));
}

void AddGroove(SvgDrawing& svg, const RoundBox& box, const Tone& tone) {
    svg.Fill(box, tone.ink).Fill(box.Inset(kOutline), tone.dark);
    // The dark strip is left at the top, the reverse of a block's lip, which makes the shape look
    // sunken.
    svg.Fill(box.Inset(kOutline).Lowered(kShadowDrop).Shortened(kShadowDrop), tone.base);
}

/// White, and as opaque as `alphaAt` says for a point of the unit disc. Being soft, it needs few pixels at any size.
Sprite SoftDisc(int pixels, float (*alphaAt)(Vector2)) {
    return Sprite::FromPixels(Vector2(pixels), [=] {
        // Maps the unit square to -1..1. The corners lie outside the unit disc, so `alphaAt` must
        // cope with lengths above 1.
        return Bitmap::Generate(pixels, pixels,
                                [=](Vector2 at) { return kWhite.WithAlpha(alphaAt(at * 2.0f - 1.0f)); });
    });
}

float Falloff(Vector2 point) {
    return Eased(Ease::InOutSine, Clamp01(1 - length(point)));
}

/// sin(14 a) for the point's angle a, from the point turned 14 times by itself as a complex number: the picture first
/// took tens of milliseconds for the arc tangents and sines that this does without.
float FourteenfoldWave(Vector2 point) {
    const float radius = length(point);
    if (radius == 0) return 0;
    // Multiplying unit complex numbers adds their angles, so the last line makes 14 from 8 + 6;
    // its y is the sine.
    const auto times = [](Vector2 a, Vector2 b) { return Vector2(a.x * b.x - a.y * b.y, a.x * b.y + a.y * b.x); };
    const Vector2 once = point / radius;
    const Vector2 twice = times(once, once);
    const Vector2 four = times(twice, twice);
    return times(times(four, four), times(four, twice)).y;
}

}  // namespace

Sprite Button(const Tone& tone) {
    SvgDrawing svg(160, 164);
    AddSheen(svg, AddBlock(svg, tone, radius::kButton, 15), 11);
    AddGlint(svg, {36, 31});
    // The sheen ends at y 70.5 and the glint lies near the corner, so both stay within the borders
    // of 62 and 80.
    return svg.Sliced(Padding::Symmetric(62, 80));
}

Sprite Round(const Tone& tone) {
    SvgDrawing svg(140, 150);
    const RoundBox face = AddBlock(svg, tone, 70, 11);
    svg.Fill({face.x + 22, face.y + 9, face.width - 44, 54, 40}, kWhite.WithAlpha(0.36f), kWhite.WithAlpha(0));
    AddGlint(svg, {36, 32});
    return svg.ToSprite();
}

Sprite Panel(const Tone& tone) {
    SvgDrawing svg(112, 164);
    AddBlock(svg, tone, radius::kPanel, 10);
    // The lower border is larger because it also holds the lip and the shadow: the face's corner
    // begins 62 above the bottom edge.
    return svg.Sliced({50, 50, 50, 66});
}

Sprite Card(const Tone& frame) {
    SvgDrawing svg(180, 240);
    const RoundBox paper = AddBlock(svg, frame, radius::kCard, 16).Inset(20);
    // The negative inset grows the box by 4, for a dark line around the paper.
    svg.Fill(paper.Inset(-4), frame.dark).Fill(paper, tone::kCream.dark);
    svg.Fill(paper.Lowered(10).Shortened(10), tone::kCream.light, tone::kCream.base);
    return svg.Sliced({84, 84, 90, 104});
}

Sprite Ribbon(const Tone& tone) {
    SvgDrawing svg(320, 170);
    const std::string edge = svg.Outline(tone.ink, kOutline);
    // The second pass mirrors the left tail to the right end, x becoming 320 - x. The group opened
    // by the first Add is closed by the second, so the two belong together.
    for (const char* side : {"translate(0 0)", "translate(320 0) scale(-1 1)"}) {
        svg.Add(fmt::format(R"(<g transform="{}" {}><path d="M6 44H116V162H6L36 103Z" {}/>)", side, edge,
                            svg.Paint(tone.base, tone.dark)));
        svg.Add(fmt::format(R"(<path d="M66 128H116V162Z" {}/></g>)", svg.Paint(tone.ink)));
    }
    // Drawn after the tails to hide their inner ends. These stop at x 116, inside the border of
    // 130, so only the band gets longer.
    const RoundBox band{60, 2, 200, 136, 24};
    const RoundBox face = band.Inset(kOutline).Shortened(10);
    svg.Fill(band, tone.ink).Fill(band.Inset(kOutline), tone.dark).Fill(face, tone.light, tone.base);
    AddSheen(svg, face, 8);
    return svg.Sliced(Padding::Symmetric(130, 84));
}

Sprite Groove(const Tone& tone) {
    SvgDrawing svg(100, 84);
    AddGroove(svg, svg.Bounds(42), tone);
    return svg.Sliced(Padding::Symmetric(44, 41));
}

Sprite Bar(const Tone& tone) {
    SvgDrawing svg(100, 84);
    const RoundBox face = svg.Bounds(42).Shortened(10);
    svg.Fill(svg.Bounds(42), tone.dark).Fill(face, tone.light, tone.base);
    svg.Fill({20, 10, 60, 18, 9}, kWhite.WithAlpha(0.5f));
    return svg.Sliced(Padding::Symmetric(42, 41));
}

Sprite Switch(bool on) {
    SvgDrawing svg(220, 112);
    const Tone& tone = on ? tone::kGreen : tone::kQuiet;
    // The two positions mirror each other: 2 is left free at the right when on, and at the left
    // when off.
    const RoundBox knob{on ? 114.0f : 2, 2, 104, 104, 52};
    AddGroove(svg, {4, 10, 212, 92, 46}, tone);
    svg.Fill(knob.Lowered(6), kShadow).Fill(knob, tone.ink).Fill(knob.Inset(kOutline), tone::kCream.dark);
    svg.Fill(knob.Inset(kOutline).Shortened(9), kWhite, tone::kCream.base);
    return svg.ToSprite();
}

Sprite Highlight() {
    SvgDrawing svg(140, 140);
    // The radius comes to 56 - 2 - 12 = 42, the same as the corner of a Panel's body.
    const RoundBox ring = svg.Bounds(radius::kPanel + 12).Inset(12);
    svg.Stroke(ring, tone::kGold.ink, 22).Stroke(ring, tone::kGold.base, 14).Stroke(ring, tone::kGold.light, 7);
    return svg.Sliced(Padding::All(62));
}

Sprite Plate() {
    SvgDrawing svg(80, 80);
    return svg.Fill(svg.Bounds(radius::kPlate), kWhite).Sliced(Padding::All(radius::kPlate + 2));
}

Sprite Pill() {
    SvgDrawing svg(140, 130);
    return svg.Fill(svg.Bounds(65), kWhite).Sliced(Padding::Symmetric(65, 64));
}

Sprite Glow() {
    static const Sprite glow = SoftDisc(96, Falloff);
    return glow;
}

Sprite Rays() {
    static const Sprite rays = SoftDisc(384, [](Vector2 point) {
        constexpr float kEdgeSharpness = 7;
        // The factor of the radius offsets the rays' widening, so their edges are equally sharp
        // all the way out, about 2 of the 384 pixels wide.
        const float ray = Clamp01(0.5f + FourteenfoldWave(point) * kEdgeSharpness * length(point));
        const float falloff = Falloff(point);
        // Gaps fade faster than rays: where the falloff is 0.5, a ray has alpha 0.5 and a gap 0.5
        // * 0.35 = 0.175.
        return falloff * Lerp(falloff * 0.7f, 1.0f, ray);
    });
    return rays;
}

}  // namespace orb::kit::skin
