#include "engine/render/ghost.h"

#include <numbers>

namespace orb {
namespace {

constexpr int kSides = 32;

/// How opaque the ghost is in the middle, and then at rings out from it, in radii of the target on the picture. It is
/// clear in the middle, so that what hides the target still reads as itself, brighter towards a thin rim that
/// outlines the target, and fades out just beyond it.
constexpr float kMiddle = 0.3f;
struct Ring {
    float reach;
    float alpha;
};
constexpr Ring kRings[] = {{0.75f, 0.38f}, {1, 0.75f}, {1.12f, 0}};

/// A disc that faces the eye, in the rings above.
void AddDisc(DrawList& list, const View& view, const Vector3& center, float radius) {
    std::vector<DrawVertex> vertices{{center, {0, 0}, Premultiplied(Color(1, 1, 1, kMiddle))}};
    for (const Ring& ring : kRings) {
        const Color32 color = Premultiplied(Color(1, 1, 1, ring.alpha));
        for (int side = 0; side < kSides; ++side) {
            const float angle = 2 * std::numbers::pi_v<float> * side / kSides;
            const Vector3 across = view.right * std::cos(angle) + view.up * std::sin(angle);
            vertices.push_back({center + across * radius * ring.reach, {0, 0}, color});
        }
    }
    // A fan round the middle, then a band of quads from each ring to the next.
    std::vector<uint32_t> indices;
    for (uint32_t side = 0; side < kSides; ++side) {
        indices.insert(indices.end(), {0, 1 + side, 1 + (side + 1) % kSides});
    }
    for (uint32_t ring = 0; ring + 1 < std::size(kRings); ++ring) {
        for (uint32_t side = 0; side < kSides; ++side) {
            const uint32_t inner = 1 + ring * kSides + side, next = 1 + ring * kSides + (side + 1) % kSides;
            indices.insert(indices.end(), {inner, inner + kSides, next + kSides, inner, next + kSides, next});
        }
    }
    list.AddTriangles({}, vertices, indices);
}

}  // namespace

bool AddGhost(DrawList& list, const View& view) {
    if (!view.keepVisible) return false;
    const Sphere& target = *view.keepVisible;
    if (view.DepthOf(target.center) - target.radius <= 0) return false;

    // Along the line of sight, so that it covers the same pixels as the target.
    const Vector3 sight = view.SightTo(target.center);
    const Vector3 front = target.center - sight * (target.radius / dot(sight, view.forward));
    AddDisc(list, view, front, target.radius * view.PixelsPerUnitAt(target.center) / view.PixelsPerUnitAt(front));
    return true;
}

}  // namespace orb
