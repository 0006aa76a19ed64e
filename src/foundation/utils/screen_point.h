#pragma once

#include "engine/render/scene_camera.h"

namespace orb::Utils {

/// Where the line of sight through a screen point meets the plane, behind the camera too. One that runs along the plane
/// gives its own start.
inline Vector3 getScreenPointOnPlane(const Vector3& scrPoint, const Plane& plane, const SceneCamera& cam) {
    const Ray ray = cam.ScreenPointToRay(Vector2(scrPoint));
    return ray.PointAt(plane.Intersect(ray).value_or(0));
}

}  // namespace orb::Utils
