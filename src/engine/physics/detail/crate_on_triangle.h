#pragma once

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>

namespace orb::physics {

/// A loose box against one triangle of a mesh, face to face as between two boxes. Bullet works out a triangle's
/// faces anew for every such test and then searches a flat triangle for a box inside it, in vain, two thousand
/// times, which made crates cost most of a level's physics. The faces of a triangle are plain, so this gives
/// them to the triangle before the test.
struct CrateOnTriangle final : btConvexConvexAlgorithm::CreateFunc {
    using btConvexConvexAlgorithm::CreateFunc::CreateFunc;

    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override;
};

}  // namespace orb::physics
