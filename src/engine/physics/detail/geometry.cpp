#include "engine/physics/detail/geometry.h"

namespace orb::physics {
namespace {

struct Probe : btCollisionObject {
    explicit Probe(const PlacedShape& placed) {
        setCollisionShape(placed.shape);
        setWorldTransform(placed.pose.Transform());
    }
};

struct AnyContact : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        found = found || point.getDistance() <= m_closestDistanceThreshold;
        return 0;
    }

    bool found = false;
};

bool Is(const PlacedShape& placed, BroadphaseNativeTypes type) {
    return placed.shape->getShapeType() == type;
}

/// Exact, where Bullet's general method is unreliable for a small ball and a long floor.
bool SphereTouchesBox(const PlacedShape& sphere, const PlacedShape& box, float slack) {
    const btVector3 center = quatRotate(box.pose.rotation.inverse(), sphere.pose.position - box.pose.position);
    btVector3 outside = center.absolute() - static_cast<btBoxShape*>(box.shape)->getHalfExtentsWithMargin();
    outside.setMax({0, 0, 0});
    return outside.length() <= static_cast<btSphereShape*>(sphere.shape)->getRadius() + slack;
}

}  // namespace

bool Touch(btCollisionWorld& world, const PlacedShape& a, const PlacedShape& b, float slack) {
    if (Is(a, SPHERE_SHAPE_PROXYTYPE) && Is(b, BOX_SHAPE_PROXYTYPE)) return SphereTouchesBox(a, b, slack);
    if (Is(b, SPHERE_SHAPE_PROXYTYPE) && Is(a, BOX_SHAPE_PROXYTYPE)) return SphereTouchesBox(b, a, slack);

    Probe first(a), second(b);
    AnyContact result;
    result.m_closestDistanceThreshold = slack;
    world.contactPairTest(&first, &second, result);
    return result.found;
}

bool CastRay(const PlacedShape& target, btCollisionWorld::ClosestRayResultCallback& nearest) {
    const float before = nearest.m_closestHitFraction;
    Probe probe(target);
    btCollisionWorld::rayTestSingle(Pose{nearest.m_rayFromWorld}.Transform(), Pose{nearest.m_rayToWorld}.Transform(),
                                    &probe, target.shape, probe.getWorldTransform(), nearest);
    return nearest.m_closestHitFraction < before;
}

}  // namespace orb::physics
