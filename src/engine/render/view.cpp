/*
 * Tests boxes against the planes of a view and works out scales between world units, pixels and
 * clip space.
 */
#include "engine/render/view.h"

#include <algorithm>

#include <glm/matrix.hpp>

namespace orb {

Frustum::Frustum(const Matrix4& worldToClip) {
    const Matrix4 rows = glm::transpose(worldToClip);
    // A point is inside while -w <= x, y, z <= w, so each axis gives two planes whose normals
    // point inward.
    for (int axis = 0; axis < 3; ++axis) {
        planes_[axis * 2] = rows[3] + rows[axis];
        planes_[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::MayContain(const Bounds& box) const {
    return std::ranges::all_of(planes_, [&](const Vector4& plane) {
        const Vector3 normal(plane);
        // Tests the corner farthest along the normal. Normals are not of unit length, which leaves
        // the sign right.
        return dot(normal, box.center) + dot(glm::abs(normal), box.Extents()) + plane.w >= 0;
    });
}

float View::PixelsPerUnitAt(const Vector3& point) const {
    const float pixels = size.y / 2 * projection[1][1];
    // Whatever lies level with the eye, or behind it, counts as very near.
    return IsPerspective() ? pixels / std::max(DepthOf(point), 1e-3f) : pixels;
}

Matrix4 PixelsToClip(Vector2 size, float clipDepth) {
    // These are columns: x = 0 gives -1, x = size.x gives 2 - 1 = 1.
    return {{2 / size.x, 0, 0, 0}, {0, 2 / size.y, 0, 0}, {0, 0, 0, 0}, {-1, -1, clipDepth, 1}};
}

}  // namespace orb
