#pragma once

#include <vector>

#include <btBulletDynamicsCommon.h>

namespace orb::physics {

class Body;
class Fixture;

/// What Bullet knows of the scene: a dynamic body with all its solid colliders, or any other collider by itself.
struct Proxy final : btRigidBody {
    Proxy() : btRigidBody(0, nullptr, &nothing) { setFlags(0); }

    static const Proxy& Of(const btCollisionObject* object) { return *static_cast<const Proxy*>(object); }
    static Proxy& Of(const btBroadphaseProxy* handle) {
        return *static_cast<Proxy*>(static_cast<btCollisionObject*>(handle->m_clientObject));
    }

    bool IsDynamic() const { return !isStaticOrKinematicObject(); }

    /// The collider behind a contact point's child index, which means something only in a compound shape.
    Fixture& FixtureAt(int child) const { return *fixtures[fixtures.size() > 1 ? child : 0]; }

    static inline btEmptyShape nothing;

    std::vector<Fixture*> fixtures;
    Body* body = nullptr;  ///< Null for a collider with no rigid body at or above it.
    bool isTrigger = false;
};

}  // namespace orb::physics
