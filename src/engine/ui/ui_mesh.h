#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace orb {

class Texture;

/// The colour with its hue taken out and a little paler, as on a disabled control.
constexpr Color Greyed(const Color& color) {
    constexpr float kPaleness = 0.25f;
    const float grey = Lerp(0.3f * color.r + 0.59f * color.g + 0.11f * color.b, 1.0f, kPaleness);
    return {grey, grey, grey, color.a};
}

/// A part of a texture.
struct TextureRegion {
    std::shared_ptr<Texture> texture;
    Rect uv{{0, 0}, {1, 1}};
};

struct UiVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

/// What one graphic draws, in its own space: convex polygons, painted in order.
class UiMesh {
public:
    struct Polygon {
        std::shared_ptr<Texture> texture;
        size_t first = 0;
        size_t count = 0;
    };

    void Clear();
    bool IsEmpty() const { return polygons_.empty(); }

    /// An empty rect adds nothing.
    void AddRect(const Rect& rect, const TextureRegion& region, const Color& color);
    /// The corners go round it.
    void AddPolygon(std::span<const UiVertex> corners, const std::shared_ptr<Texture>& texture);
    void Append(const UiMesh& other);

    /// Keeps what lies on the side of the line through `point` that `normal` points to.
    void Cut(Vector2 point, Vector2 normal);
    /// Keeps what lies inside the rect.
    void Clip(const Rect& rect);

    std::span<UiVertex> Vertices() { return vertices_; }
    std::span<const Polygon> Polygons() const { return polygons_; }

private:
    std::vector<UiVertex> vertices_;
    std::vector<Polygon> polygons_;
};

}  // namespace orb
