/*
 * Implements containment, growth, transformation and intersection for boxes, rects and planes.
 * Boxes are stored by centre and size, so growing one goes through its corners and back. Rect
 * borrows the box's transformation by posing as a flat box.
 */
#include "engine/core/geometry.h"

#include <limits>

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

namespace orb {

bool Bounds::Contains(const Vector3& point) const {
    // Points on the surface count as inside.
    return glm::all(glm::lessThanEqual(glm::abs(point - center), Extents()));
}

void Bounds::Encapsulate(const Vector3& point) {
    *this = FromCorners(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Vector3 span;
    // Each edge of the box adds its reach along every world axis, whatever its sign. A 2 by 2 by 2
    // box turned 45 degrees about y spans 1.41 + 1.41 = 2.83 in x.
    for (int axis = 0; axis < 3; ++axis) span += glm::abs(Vector3(matrix[axis]) * size[axis]);
    return {TransformPoint(matrix, center), span};
}

bool Rect::Contains(const Vector2& point) const {
    // The top and right edges are left out, so a point on the border of two adjoining rects
    // belongs to just one.
    return point.x >= min.x && point.y >= min.y && point.x < Max().x && point.y < Max().y;
}

Rect Rect::Transformed(const Matrix4& matrix) const {
    const Bounds moved = Bounds{Vector3(Center(), 0), Vector3(size, 0)}.Transformed(matrix);
    return {Vector2(moved.Min()), Vector2(moved.size)};
}

Rect Rect::Intersection(const Rect& other) const {
    const Vector2 corner = glm::max(min, other.min);
    // Without the outer max, rects that lie apart would give a negative size; this way it is zero.
    return FromCorners(corner, glm::max(corner, glm::min(Max(), other.Max())));
}

std::optional<float> Plane::Intersect(const Ray& ray) const {
    const float approach = dot(normal, ray.direction);
    // Guards the division below. From 5 units above a floor, looking straight down, the result is
    // -5 / -1 = 5.
    if (std::abs(approach) < 8 * std::numeric_limits<float>::min()) return std::nullopt;
    return -DistanceTo(ray.origin) / approach;
}

}  // namespace orb
