#include "engine/ui/image.h"

#include "engine/ui/ui_mesh.h"

namespace orb {
namespace {

Rect FitInside(const Rect& rect, Vector2 shape) {
    const Vector2 size = shape * std::min(rect.size.x / shape.x, rect.size.y / shape.y);
    return {rect.Center() - size / 2.0f, size};
}

Rect FilledPart(Rect rect, FillMethod method, float amount) {
    const UiAxis axis = method == FillMethod::FromLeft || method == FillMethod::FromRight ? kHorizontal : kVertical;
    if (method == FillMethod::FromRight || method == FillMethod::FromTop)
        rect.min[axis] += rect.size[axis] * (1 - amount);
    rect.size[axis] *= amount;
    return rect;
}

/// Keeps `amount` of a turn from twelve o'clock; `side` is 1 for clockwise and -1 for the other way.
void CutToSector(UiMesh& mesh, Vector2 center, float amount, float side) {
    const float angle = amount * 2 * kPi;
    UiMesh firstHalf;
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
    const bool isRadial = fillMethod == FillMethod::Clockwise || fillMethod == FillMethod::CounterClockwise;
    const bool isPartial = fillAmount < 1;
    const bool keepsShape = preserveAspect && sprite && !sprite.IsSliced();
    const Rect rect = keepsShape ? FitInside(context.rect, sprite.Size()) : context.rect;
    const Rect filled = isPartial && !isRadial ? FilledPart(rect, fillMethod, fillAmount) : rect;

    if (sprite.IsSliced()) {
        PaintSliced(filled, context, mesh);
    } else {
        PaintWhole(rect, context, mesh);
        if (isPartial) mesh.Clip(filled);
    }
    if (isPartial && isRadial)
        CutToSector(mesh, rect.Center(), fillAmount, fillMethod == FillMethod::Clockwise ? 1 : -1);
}

void Image::PaintWhole(const Rect& rect, const PaintContext& context, UiMesh& mesh) const {
    const Vector2 stretch = sprite ? rect.size / sprite.Size() : Vector2(1);
    mesh.AddRect(rect, sprite.RegionAt(stretch * context.pixelScale, context.grey), color);
}

void Image::PaintSliced(const Rect& rect, const PaintContext& context, UiMesh& mesh) const {
    const Padding& border = sprite.Border();
    const Vector2 room = rect.size / border.Total();
    const float scale = std::min({borderScale, room.x, room.y});
    const TextureRegion whole = sprite.RegionAt(Vector2(scale * context.pixelScale), context.grey);

    const auto positions = SliceLines(rect, border, Vector2(scale));
    const auto uvs = SliceLines(whole.uv, border, whole.uv.size / sprite.Size());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            mesh.AddRect(SliceAt(positions, column, row), {whole.texture, SliceAt(uvs, column, row)}, color);
        }
    }
}

}  // namespace orb
