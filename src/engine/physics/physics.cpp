/*
 * Answers spatial queries in two stages: PhysicsWorld offers the solid fixtures near a bounding
 * box on the wanted layers, and Bullet then tests each one's exact shape. Both casts share one
 * Bullet result among all their candidates, so the order in which these come does not matter. The
 * settings go straight to the same world.
 */
#include "engine/physics/physics.h"

#include "engine/physics/detail/bullet_support.h"
#include "engine/physics/detail/fixture.h"
#include "engine/physics/detail/physics_world.h"

namespace orb {

using namespace physics;

namespace {

/// How far from its true place a moving collider may be shown.
constexpr float kShownReach = 1;

}  // namespace

Vector3 Physics::Gravity() {
    return PhysicsWorld::Get().Gravity();
}

void Physics::SetGravity(const Vector3& gravity) {
    PhysicsWorld::Get().SetGravity(gravity);
}

void Physics::SetLayersCollide(int layer, int otherLayer, bool collide) {
    PhysicsWorld::Get().SetLayersCollide(layer, otherLayer, collide);
}

bool Physics::OverlapsSphere(const Vector3& center, float radius, LayerBits layers, Solids solids) {
    PhysicsWorld& world = PhysicsWorld::Get();
    btSphereShape shape(radius);
    const auto touches = [&](const PlacedShape& other) {
        return Touch(world.GetSimulation().World(), {&shape, {ToBullet(center)}}, other);
    };
    bool found = false;
    // The box reaches kShownReach further than the sphere on each side, so that a collider shown
    // near the sphere is offered even if its true place is further off. A radius of 0.5 gives
    // edges of 2 * (0.5 + 1) = 3.
    world.ForEachSolid({center, Vector3(2 * (radius + kShownReach))}, layers, [&](const Fixture& fixture) {
        if (solids == Solids::Still && !fixture.HoldsItsPlace()) return;
        // Once something is found the remaining fixtures are still visited, but `found ||` spares
        // them the costly test.
        found = found || touches(fixture.Now()) ||
                (fixture.IsMoving() && (touches(fixture.Before()) || touches(fixture.Shown())));
    });
    return found;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerBits layers, Solids solids) {
    const Vector3 end = ray.PointAt(maxDistance);
    btCollisionWorld::ClosestRayResultCallback nearest(ToBullet(ray.origin), ToBullet(end));
    std::optional<RaycastHit> hit;
    // A ray may run towards lower coordinates, so the corners are sorted per axis first.
    const Bounds bounds = Bounds::FromCorners(glm::min(ray.origin, end), glm::max(ray.origin, end));
    PhysicsWorld::Get().ForEachSolid(bounds, layers, [&](const Fixture& fixture) {
        if (solids == Solids::Still && !fixture.HoldsItsPlace()) return;
        if (!CastRay(fixture.Now(), nearest)) return;
        // Each success overwrites the last, which relies on CastRay succeeding just when it brings
        // `nearest` closer. A fraction of 0.25 with a maxDistance of 40 gives a distance of 10.
        hit = {&fixture.GetCollider(), FromBullet(nearest.m_hitPointWorld),
               Normalized(FromBullet(nearest.m_hitNormalWorld)), nearest.m_closestHitFraction * maxDistance};
    });
    return hit;
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, LayerBits layers,
                                              Solids solids) {
    const Vector3 end = ray.PointAt(maxDistance);
    const btSphereShape sphere(radius);
    btCollisionWorld::ClosestConvexResultCallback nearest(ToBullet(ray.origin), ToBullet(end));
    std::optional<RaycastHit> hit;
    // The ray is the path of the sphere's centre, so the box grows by the radius. From x = 5 to x
    // = 2 with a radius of 0.5 it spans 1.5 to 5.5.
    const Bounds bounds =
        Bounds::FromCorners(glm::min(ray.origin, end) - Vector3(radius), glm::max(ray.origin, end) + Vector3(radius));
    PhysicsWorld::Get().ForEachSolid(bounds, layers, [&](const Fixture& fixture) {
        if (solids == Solids::Still && !fixture.HoldsItsPlace()) return;
        if (!CastSphere(fixture.Now(), sphere, nearest)) return;
        hit = {&fixture.GetCollider(), FromBullet(nearest.m_hitPointWorld),
               Normalized(FromBullet(nearest.m_hitNormalWorld)), nearest.m_closestHitFraction * maxDistance};
    });
    return hit;
}

}  // namespace orb
