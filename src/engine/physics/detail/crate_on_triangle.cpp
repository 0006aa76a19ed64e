#include "engine/physics/detail/crate_on_triangle.h"

#include <cfloat>

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPolyhedralContactClipping.h>

namespace orb::physics {
namespace {

/// The least overlap of the box and the triangle along any axis that could part them, and that axis, pointing from
/// the triangle towards the box.
struct Overlap {
    btVector3 axis;
    float depth = FLT_MAX;
};

class Sides {
public:
    Sides(const btTransform& box, const btVector3& half, const btVector3 (&corners)[3])
        : axes_{box.getBasis().getColumn(0), box.getBasis().getColumn(1), box.getBasis().getColumn(2)},
          half_(half),
          center_(box.getOrigin()),
          corners_(corners) {}

    /// False when the axis parts them. Otherwise keeps it if they overlap least along it.
    bool Try(const btVector3& axis, Overlap& least) const {
        const float reach = std::abs(axes_[0].dot(axis)) * half_.x() + std::abs(axes_[1].dot(axis)) * half_.y() +
                            std::abs(axes_[2].dot(axis)) * half_.z();
        const float middle = center_.dot(axis);
        float low = corners_[0].dot(axis), high = low;
        for (int i = 1; i < 3; ++i) {
            low = std::min(low, corners_[i].dot(axis));
            high = std::max(high, corners_[i].dot(axis));
        }
        const float depth = std::min(middle + reach - low, high - (middle - reach));
        if (depth < 0) return false;
        if (depth < least.depth) least = {axis, depth};
        return true;
    }

    /// Tries the box's faces, the triangle's face and each pair of edges, and says whether they overlap on all.
    bool Find(Overlap& least) const {
        const btVector3 edges[3] = {corners_[1] - corners_[0], corners_[2] - corners_[1], corners_[0] - corners_[2]};
        for (int i = 0; i < 3; ++i) {
            if (!Try(axes_[i], least)) return false;
        }
        if (!Try(edges[0].cross(edges[1]).normalized(), least)) return false;
        for (int i = 0; i < 3; ++i) {
            for (const btVector3& edge : edges) {
                const btVector3 axis = axes_[i].cross(edge);
                // Parallel edges lie in a face, whose axis has been tried.
                if (axis.length2() > SIMD_EPSILON * edge.length2() && !Try(axis.normalized(), least)) return false;
            }
        }
        const btVector3 middle = (corners_[0] + corners_[1] + corners_[2]) / 3;
        if ((center_ - middle).dot(least.axis) < 0) least.axis = -least.axis;
        return true;
    }

private:
    const btVector3 axes_[3];
    const btVector3 half_;
    const btVector3 center_;
    const btVector3 (&corners_)[3];
};

bool IsUsable(const btVector3 (&corners)[3]) {
    return (corners[1] - corners[0]).cross(corners[2] - corners[0]).length2() > SIMD_EPSILON &&
           (corners[1] - corners[0]).length2() > SIMD_EPSILON && (corners[2] - corners[1]).length2() > SIMD_EPSILON &&
           (corners[0] - corners[2]).length2() > SIMD_EPSILON;
}

/// Finds the axis of least overlap, as Bullet's face-to-face method does for two hulls, but over the thirteen axes
/// that can part a box and a triangle, and then cuts the triangle to the box's face that looks along it. Bullet's
/// own search goes through every face of both as a general hull, and needs the triangle's faces worked out first.
class Algorithm final : public btActivatingCollisionAlgorithm {
public:
    Algorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
              const btCollisionObjectWrapper* b)
        : btActivatingCollisionAlgorithm(info, a, b), manifold_(info.m_manifold) {}

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b, const btDispatcherInfo&,
                          btManifoldResult* result) override {
        const auto& box = static_cast<const btBoxShape&>(*a->getCollisionShape());
        const auto& triangle = static_cast<const btTriangleShape&>(*b->getCollisionShape());
        const btTransform& place = b->getWorldTransform();
        const btVector3 corners[3] = {place * triangle.m_vertices1[0], place * triangle.m_vertices1[1],
                                      place * triangle.m_vertices1[2]};
        if (!IsUsable(corners)) return;

        Overlap least;
        if (!Sides(a->getWorldTransform(), box.getHalfExtentsWithMargin(), corners).Find(least)) return;

        result->setPersistentManifold(manifold_);
        const float reach = manifold_->getContactBreakingThreshold() + result->m_closestPointDistanceThreshold;
        // Kept from one triangle to the next, as thousands are cut in a step.
        static thread_local btVertexArray face, cut;
        face.resize(0);
        for (const btVector3& corner : corners) face.push_back(corner);
        btPolyhedralContactClipping::clipFaceAgainstHull(least.axis, *box.getConvexPolyhedron(), a->getWorldTransform(),
                                                         face, cut, -FLT_MAX, reach, *result);
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override { manifolds.push_back(manifold_); }

private:
    btPersistentManifold* manifold_;
};

bool HasFaces(const btCollisionObjectWrapper& box) {
    return static_cast<const btBoxShape*>(box.getCollisionShape())->getConvexPolyhedron() != nullptr;
}

}  // namespace

btCollisionAlgorithm* CrateOnTriangle::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                const btCollisionObjectWrapper* a,
                                                                const btCollisionObjectWrapper* b) {
    if (!info.m_manifold || !HasFaces(*a)) return general_.CreateCollisionAlgorithm(info, a, b);
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(Algorithm));
    return new (memory) Algorithm(info, a, b);
}

}  // namespace orb::physics
