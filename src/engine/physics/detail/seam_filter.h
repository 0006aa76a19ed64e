#pragma once

#include <vector>

#include <btBulletCollisionCommon.h>

namespace orb::physics {

/// Removes the contacts that a ball makes with the edges between abutting colliders or triangles.
///
/// Such a contact lies in the surface that the ball is rolling on, but its normal leans against the ball, so the
/// solver would take it for a kerb and throw the ball into the air.
class SeamFilter {
public:
    /// To be called before detection: a ball's contacts from the last substep would be judged by stale normals.
    static void ForgetBallContacts(btDispatcher& dispatcher);

    /// To be called after detection: drops each contact of a ball that lies in or under the plane of a deeper one.
    void DropSeamContacts(btDispatcher& dispatcher);

private:
    struct BallContact {
        int ball;  ///< The ball's index in the world.
        btPersistentManifold* manifold;
        int index;
        btVector3 point;   ///< On the other body.
        btVector3 normal;  ///< Towards the ball.
        float distance;
    };

    void Gather(btPersistentManifold& manifold);

    std::vector<BallContact> contacts_;
};

}  // namespace orb::physics
