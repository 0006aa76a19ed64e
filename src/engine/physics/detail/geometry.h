#pragma once

#include <btBulletCollisionCommon.h>

#include "engine/physics/detail/pose.h"

namespace orb::physics {

/// A shape at a pose, for tests that leave the simulation alone.
struct PlacedShape {
    btCollisionShape* shape;
    Pose pose;
};

/// Whether two shapes overlap or come within `slack` of each other. Two concave meshes never do.
bool Touch(btCollisionWorld& world, const PlacedShape& a, const PlacedShape& b, float slack = 0);

/// Updates `nearest` if its ray meets the shape before what it has met so far, and says whether it did.
bool CastRay(const PlacedShape& target, btCollisionWorld::ClosestRayResultCallback& nearest);

/// Updates `nearest` if its sphere, swept along its path, meets the shape before what it has met so far, and says
/// whether it did.
bool CastSphere(const PlacedShape& target, const btSphereShape& sphere,
                btCollisionWorld::ClosestConvexResultCallback& nearest);

}  // namespace orb::physics
