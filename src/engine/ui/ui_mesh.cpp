/*
 * Gathers convex polygons as runs in one shared array of vertices, and cuts them along lines. Each
 * polygon knows only where its run starts and how many corners it has, so whatever changes the
 * array must keep these numbers in step with it. Clipping to a rect is four cuts, one for each
 * side.
 */
#include "engine/ui/ui_mesh.h"

#include <algorithm>
#include <array>

namespace orb {
namespace {

UiVertex Blend(const UiVertex& from, const UiVertex& to, float t) {
    return {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)};
}

/// Adds the corners of what is left of a convex polygon where `height` is not negative.
void CutPolygon(std::span<const UiVertex> corners, const auto& height, std::vector<UiVertex>& kept) {
    // The walk begins with the edge that closes the polygon, so there must be at least one corner.
    const UiVertex* previous = &corners.back();
    for (const UiVertex& corner : corners) {
        const float from = height(*previous);
        const float to = height(corner);
        // Heights of 3 and -1 put the new corner 3 / 4 of the way along the edge. A corner right
        // on the line makes the product 0 and is kept by the next test alone, not doubled.
        if (from * to < 0) kept.push_back(Blend(*previous, corner, from / (from - to)));
        if (to >= 0) kept.push_back(corner);
        previous = &corner;
    }
}

}  // namespace

void UiMesh::Clear() {
    vertices_.clear();
    polygons_.clear();
}

void UiMesh::AddRect(const Rect& rect, const TextureRegion& region, const Color& color) {
    if (rect.IsEmpty()) return;
    const auto corner = [&](float x, float y) {
        return UiVertex{rect.min + rect.size * Vector2(x, y), region.uv.min + region.uv.size * Vector2(x, y), color};
    };
    AddPolygon(std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)}, region.texture);
}

void UiMesh::AddPolygon(std::span<const UiVertex> corners, const std::shared_ptr<Texture>& texture) {
    // The size is read before the corners go in, which makes it the index of the first of them.
    polygons_.push_back({texture, vertices_.size(), corners.size()});
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
}

void UiMesh::Append(const UiMesh& other) {
    for (const Polygon& polygon : other.polygons_) {
        polygons_.push_back({polygon.texture, polygon.first + vertices_.size(), polygon.count});
    }
    vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
}

void UiMesh::Cut(Vector2 point, Vector2 normal) {
    const auto height = [&](const UiVertex& vertex) { return dot(vertex.position - point, normal); };
    // A mesh wholly on the right side, or an empty one, stays as it is and costs no new array.
    if (std::ranges::all_of(vertices_, [&](const UiVertex& vertex) { return height(vertex) >= 0; })) return;

    // A cut can add corners, as when a square that loses one becomes a pentagon, so the result
    // cannot be written over the source.
    std::vector<UiVertex> kept;
    kept.reserve(vertices_.size());
    for (Polygon& polygon : polygons_) {
        const size_t first = kept.size();
        CutPolygon(Vertices().subspan(polygon.first, polygon.count), height, kept);
        polygon.first = first;
        polygon.count = kept.size() - first;
    }
    // Corners left over from a dropped polygon stay in the array unused, so the starts of the
    // others remain right.
    std::erase_if(polygons_, [](const Polygon& polygon) { return polygon.count < 3; });
    vertices_ = std::move(kept);
}

void UiMesh::Clip(const Rect& rect) {
    for (const Vector2& axis : {Vector2(1, 0), Vector2(0, 1)}) {
        Cut(rect.min, axis);
        Cut(rect.Max(), -axis);
    }
}

}  // namespace orb
