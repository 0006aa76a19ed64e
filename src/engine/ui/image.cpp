/*
 * Paints a sprite or plain rectangle into a mesh, whole or in nine slices, and shows a share of
 * it. Paint picks PaintWhole or PaintSliced, which handle fills from a side themselves; a radial
 * fill is cut out of the finished mesh afterwards. Sprite regions are requested for the pixel
 * scale at which they will appear.
 */
#include "engine/ui/image.h"

#include "engine/ui/ui_mesh.h"

namespace orb {
namespace {

Rect FitInside(const Rect& rect, Vector2 shape) {
    // The tighter axis decides: a 20 by 20 shape in a 100 by 40 rect grows by 2, not 5, and leaves
    // 30 free on either side.
    const Vector2 size = shape * std::min(rect.size.x / shape.x, rect.size.y / shape.y);
    return {rect.Center() - size / 2.0f, size};
}

bool IsRadial(FillMethod method) {
    return method == FillMethod::Clockwise || method == FillMethod::CounterClockwise;
}

/// What a fill from one side leaves of the rect, though never less than `least`.
Rect FilledPart(Rect rect, FillMethod method, float amount, Vector2 least = {}) {
    if (amount >= 1 || IsRadial(method)) return rect;
    const UiAxis axis = method == FillMethod::FromLeft || method == FillMethod::FromRight ? kHorizontal : kVertical;
    const float length = std::max(rect.size[axis] * amount, least[axis]);
    // Moves the start so that the far edge stays: a quarter of 100 from the right begins at 75.
    if (method == FillMethod::FromRight || method == FillMethod::FromTop) rect.min[axis] += rect.size[axis] - length;
    rect.size[axis] = length;
    return rect;
}

/// Keeps `amount` of a turn from twelve o'clock; `side` is 1 for clockwise and -1 for the other way.
void CutToSector(UiMesh& mesh, Vector2 center, float amount, float side) {
    const float angle = amount * 2 * kPi;
    UiMesh firstHalf;
    // Two cuts can't leave more than half a turn, so the first half is kept apart and joined on
    // again. For 0.75 clockwise, firstHalf is the right half and the mesh keeps the lower left
    // quarter.
    if (amount > 0.5f) {
        firstHalf = mesh;
        firstHalf.Cut(center, {side, 0});
    }
    mesh.Cut(center, {amount > 0.5f ? -side : side, 0});
    mesh.Cut(center, {-side * std::cos(angle), std::sin(angle)});
    mesh.Append(firstHalf);
}

/// The four lines on each axis that part a rect in nine.
std::array<Vector2, 4> SliceLines(const Rect& rect, const Padding& border, Vector2 scale) {
    return {rect.min, rect.min + border.BottomLeft() * scale, rect.Max() - border.TopRight() * scale, rect.Max()};
}

Rect SliceAt(const std::array<Vector2, 4>& lines, int column, int row) {
    return Rect::FromCorners({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) Transform().SetSize(sprite.Size());
}

LayoutSize Image::Measure(UiAxis axis) const {
    return sprite && !sprite.IsSliced() ? LayoutSize{.preferred = sprite.Size()[axis]} : LayoutSize{};
}

void Image::Paint(const PaintContext& context, UiMesh& mesh) const {
    if (fillAmount <= 0 || context.rect.IsEmpty()) return;
    sprite.IsSliced() ? PaintSliced(context, mesh) : PaintWhole(context, mesh);
    if (fillAmount < 1 && IsRadial(fillMethod)) {
        CutToSector(mesh, context.rect.Center(), fillAmount, fillMethod == FillMethod::Clockwise ? 1 : -1);
    }
}

void Image::PaintWhole(const PaintContext& context, UiMesh& mesh) const {
    const Rect rect = preserveAspect && sprite ? FitInside(context.rect, sprite.Size()) : context.rect;
    // Sprite units to rect units: a sprite 50 wide on a rect 100 wide is stretched by 2, and at 2
    // pixels a unit its region is asked for at 4.
    const Vector2 stretch = sprite ? rect.size / sprite.Size() : Vector2(1);
    mesh.AddRect(rect, sprite.RegionAt(stretch * context.pixelScale, context), color);
    // Clipped after it is laid out, so the picture is cut and not squeezed. For a radial fill
    // FilledPart is the whole rect.
    if (fillAmount < 1) mesh.Clip(FilledPart(rect, fillMethod, fillAmount));
}

void Image::PaintSliced(const PaintContext& context, UiMesh& mesh) const {
    const Padding& border = sprite.Border();
    const Vector2 room = context.rect.size / border.Total();
    // Borders totalling 40 in a rect 20 wide shrink to half, on both axes alike. An axis without
    // borders divides to infinity and so sets no limit.
    const float scale = std::min({borderScale, room.x, room.y});
    const TextureRegion whole = sprite.RegionAt(Vector2(scale * context.pixelScale), context);

    // The fill stops shrinking at the width of both ends: with 20 of borders, a tenth of a 100
    // wide bar is still 20.
    const Rect rect = FilledPart(context.rect, fillMethod, fillAmount, border.Total() * scale);
    const auto positions = SliceLines(rect, border, Vector2(scale));
    // The same border, measured in texture coordinates per sprite unit, so that the lines match
    // those of the positions.
    const auto uvs = SliceLines(whole.uv, border, whole.uv.size / sprite.Size());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            mesh.AddRect(SliceAt(positions, column, row), {whole.texture, SliceAt(uvs, column, row)}, color);
        }
    }
}

}  // namespace orb
