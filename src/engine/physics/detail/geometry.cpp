/*
 * Answers overlap and cast questions about shapes at given poses, without adding anything to the
 * world. Touch sends ball against box and box against box to exact tests of its own and leaves
 * other pairs to Bullet. Those pairs and both casts wrap the shapes in short-lived Probe objects,
 * as Bullet's queries take collision objects. The casts share a caller's result, which narrows
 * from one target to the next.
 */
#include "engine/physics/detail/geometry.h"

namespace orb::physics {
namespace {

// Borrows the shape and lives only as long as the query.
struct Probe : btCollisionObject {
    explicit Probe(const PlacedShape& placed) {
        setCollisionShape(placed.shape);
        setWorldTransform(placed.pose.Transform());
    }
};

struct AnyContact : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet can report several points for a pair, so one close enough settles it. The
        // distance is negative where the shapes overlap.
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
    // How far the centre lies beyond each pair of faces. For half extents of 1 and a centre at (2,
    // 0.5, 0) this is (1, -0.5, -1), which the clamp turns into (1, 0, 0), so a ball of radius 1
    // just touches. A centre inside the box gives 0.
    btVector3 outside = center.absolute() - static_cast<btBoxShape*>(box.shape)->getHalfExtentsWithMargin();
    outside.setMax({0, 0, 0});
    return outside.length() <= static_cast<btSphereShape*>(sphere.shape)->getRadius() + slack;
}

/// Exact, and a small part of the cost of Bullet's general method, which a trigger around a stack of boxes pays for
/// every box and step. Parallel edges give no axis of their own, as their faces' axes cover them. Across an edge or a
/// corner it allows a little more than `slack`.
bool BoxTouchesBox(const PlacedShape& a, const PlacedShape& b, float slack) {
    const btMatrix3x3 axesA(a.pose.rotation), axesB(b.pose.rotation);
    const btVector3 halfA = static_cast<btBoxShape*>(a.shape)->getHalfExtentsWithMargin();
    const btVector3 halfB = static_cast<btBoxShape*>(b.shape)->getHalfExtentsWithMargin();
    const btVector3 offset = b.pose.position - a.pose.position;
    // Half the length of a box's shadow on a direction: a cube with half extents of 1 reaches 1
    // along its own axis and about 1.41 along the diagonal of a face.
    const auto reach = [](const btMatrix3x3& axes, const btVector3& half, const btVector3& direction) {
        return std::abs(axes.getColumn(0).dot(direction)) * half.x() +
               std::abs(axes.getColumn(1).dot(direction)) * half.y() +
               std::abs(axes.getColumn(2).dot(direction)) * half.z();
    };
    // A gap along one direction proves the boxes apart. Touching exactly is no gap.
    const auto separates = [&](const btVector3& direction) {
        return std::abs(offset.dot(direction)) >
               reach(axesA, halfA, direction) + reach(axesB, halfB, direction) + slack;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axesA.getColumn(i)) || separates(axesB.getColumn(i))) return false;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const btVector3 edges = axesA.getColumn(i).cross(axesB.getColumn(j));
            // The direction must have length 1, as slack is a distance and would not shrink with
            // the projections.
            if (edges.length2() > SIMD_EPSILON && separates(edges.normalized())) return false;
        }
    }
    return true;
}

}  // namespace

bool Touch(btCollisionWorld& world, const PlacedShape& a, const PlacedShape& b, float slack) {
    if (Is(a, SPHERE_SHAPE_PROXYTYPE) && Is(b, BOX_SHAPE_PROXYTYPE)) return SphereTouchesBox(a, b, slack);
    if (Is(b, SPHERE_SHAPE_PROXYTYPE) && Is(a, BOX_SHAPE_PROXYTYPE)) return SphereTouchesBox(b, a, slack);
    if (Is(a, BOX_SHAPE_PROXYTYPE) && Is(b, BOX_SHAPE_PROXYTYPE)) return BoxTouchesBox(a, b, slack);

    Probe first(a), second(b);
    AnyContact result;
    // Without this Bullet would not look for points on shapes that are apart but within slack.
    result.m_closestDistanceThreshold = slack;
    world.contactPairTest(&first, &second, result);
    return result.found;
}

bool CastRay(const PlacedShape& target, btCollisionWorld::ClosestRayResultCallback& nearest) {
    const float before = nearest.m_closestHitFraction;
    Probe probe(target);
    btCollisionWorld::rayTestSingle(Pose{nearest.m_rayFromWorld}.Transform(), Pose{nearest.m_rayToWorld}.Transform(),
                                    &probe, target.shape, probe.getWorldTransform(), nearest);
    // Bullet reports only hits nearer than the fraction so far: after a hit at 0.6, a shape at 0.4
    // lowers it and one at 0.8 leaves it alone. The object stored in `nearest` is the probe, which
    // is gone on return, so callers must go by the result to know which target was hit.
    return nearest.m_closestHitFraction < before;
}

bool CastSphere(const PlacedShape& target, const btSphereShape& sphere,
                btCollisionWorld::ClosestConvexResultCallback& nearest) {
    const float before = nearest.m_closestHitFraction;
    Probe probe(target);
    btCollisionWorld::objectQuerySingle(&sphere, Pose{nearest.m_convexFromWorld}.Transform(),
                                        Pose{nearest.m_convexToWorld}.Transform(), &probe, target.shape,
                                        probe.getWorldTransform(), nearest, 0);
    // As in CastRay, the hit object stored in `nearest` does not outlive this call.
    return nearest.m_closestHitFraction < before;
}

}  // namespace orb::physics
