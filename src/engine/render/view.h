#pragma once

#include <array>
#include <optional>

#include "engine/core/geometry.h"

namespace orb {

/// The part of the world that a projection shows.
class Frustum {
public:
    explicit Frustum(const Matrix4& worldToClip);

    /// False only when the box lies wholly outside.
    bool MayContain(const Bounds& box) const;

private:
    std::array<Vector4, 6> planes_;
};

/// A camera at the moment it draws.
struct View {
    Vector3 eye;
    Vector3 right;
    Vector3 up;
    Vector3 forward;
    Vector2 size;  ///< Of the picture, in pixels.
    Matrix4 projection;
    Matrix4 worldToClip;
    std::optional<Sphere> keepVisible;  ///< See `CameraSettings::keepVisible`.

    bool IsPerspective() const { return projection[2][3] != 0; }
    /// The direction in which the camera sees a point.
    Vector3 SightTo(const Vector3& point) const { return IsPerspective() ? Normalized(point - eye) : forward; }
    /// How far a point lies ahead of the eye.
    float DepthOf(const Vector3& point) const { return dot(point - eye, forward); }
    /// How many pixels of the picture a unit spans at a point, across the line of sight.
    float PixelsPerUnitAt(const Vector3& point) const;
};

/// Maps the pixels of a picture of this size onto it, all at one depth between -1 and 1.
Matrix4 PixelsToClip(Vector2 size, float clipDepth = 0);

}  // namespace orb
