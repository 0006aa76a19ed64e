#pragma once

#include <memory>

#include <btBulletCollisionCommon.h>

#include "engine/core/math.h"
#include "engine/physics/detail/pose.h"

namespace orb {
struct Mesh;
}

namespace orb::physics {

/// A collider's geometry at world scale, and where it lies relative to the collider's object.
struct Shape {
    std::unique_ptr<btCollisionShape> bullet;
    Pose offset;
};

Shape MakeBox(const Vector3& size, bool isDynamic);
Shape MakeSphere(float radius);
/// `axis` is 0, 1 or 2 for x, y or z.
Shape MakeCapsule(float radius, float height, int axis);
/// A mesh that is missing or has no triangles gives a shape that touches nothing.
Shape MakeMesh(const Mesh* mesh, const Vector3& scale, bool isConvex);

}  // namespace orb::physics
