#pragma once

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>

namespace orb::physics {

/// A loose box against one triangle of a mesh, face to face as between two boxes. Bullet's general test for two
/// hulls made crates and pins cost most of a level's physics, as a mesh gives each crate several triangles to test
/// in every substep. Boxes without faces of their own get the general test. A mesh always puts the box first.
class CrateOnTriangle final : public btCollisionAlgorithmCreateFunc {
public:
    explicit CrateOnTriangle(btConvexPenetrationDepthSolver* depthSolver) : general_(depthSolver) {}

    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override;

private:
    btConvexConvexAlgorithm::CreateFunc general_;
};

}  // namespace orb::physics
