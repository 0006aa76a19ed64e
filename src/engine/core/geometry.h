#pragma once

#include <optional>

#include "engine/core/math.h"

namespace orb {

/// A box along the axes.
struct Bounds {
    Vector3 center;
    Vector3 size;

    static Bounds FromCorners(const Vector3& min, const Vector3& max) { return {(min + max) * 0.5f, max - min}; }

    Vector3 Extents() const { return size * 0.5f; }
    Vector3 Min() const { return center - Extents(); }
    Vector3 Max() const { return center + Extents(); }
    bool Contains(const Vector3& point) const;
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    /// The smallest bounds that hold this box once `matrix` has moved it.
    Bounds Transformed(const Matrix4& matrix) const;
};

/// A rectangle with y up: `min` is its bottom-left corner.
struct Rect {
    Vector2 min;
    Vector2 size;

    static Rect FromCorners(const Vector2& min, const Vector2& max) { return {min, max - min}; }

    Vector2 Max() const { return min + size; }
    Vector2 Center() const { return min + size * 0.5f; }
    bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    bool Contains(const Vector2& point) const;
    /// What the two share; empty when they do not overlap.
    Rect Intersection(const Rect& other) const;
    /// The smallest rect that holds this one once `matrix` has moved it, seen along z.
    Rect Transformed(const Matrix4& matrix) const;
    bool operator==(const Rect&) const = default;
};

struct Sphere {
    Vector3 center;
    float radius = 0;
};

struct Ray {
    Vector3 origin;
    Vector3 direction = kForward;  ///< Of unit length.

    Vector3 PointAt(float along) const { return origin + direction * along; }
};

struct Plane {
    Vector3 normal = kUp;
    Vector3 point;  ///< Any point of the plane.

    /// Negative behind the plane.
    float DistanceTo(const Vector3& other) const { return dot(normal, other - point); }
    /// How far along the ray its line meets the plane (negative behind its origin); nothing when parallel.
    std::optional<float> Intersect(const Ray& ray) const;
};

}  // namespace orb
