#include "engine/physics/detail/crate_on_triangle.h"

#include <initializer_list>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

namespace orb::physics {
namespace {

void SetFace(btFace& face, const btVector3& normal, const btVector3& corner, std::initializer_list<int> indices) {
    face.m_indices.resize(0);
    for (int index : indices) face.m_indices.push_back(index);
    for (int axis = 0; axis < 3; ++axis) face.m_plane[axis] = normal[axis];
    face.m_plane[3] = -normal.dot(corner);
}

/// Both sides of the triangle, its edges, and, since nothing fits inside it, an inner box of no size. The arrays
/// keep their room from one triangle to the next.
void SetFaces(const btTriangleShape& triangle, btConvexPolyhedron& faces) {
    const btVector3* corners = triangle.m_vertices1;
    faces.m_vertices.resize(3);
    faces.m_uniqueEdges.resize(3);
    faces.m_faces.resize(2);
    for (int i = 0; i < 3; ++i) {
        faces.m_vertices[i] = corners[i];
        faces.m_uniqueEdges[i] = (corners[(i + 1) % 3] - corners[i]).normalized();
    }
    const btVector3 normal = (corners[1] - corners[0]).cross(corners[2] - corners[0]).normalized();
    SetFace(faces.m_faces[0], normal, corners[0], {0, 1, 2});
    SetFace(faces.m_faces[1], -normal, corners[0], {2, 1, 0});

    faces.m_localCenter = (corners[0] + corners[1] + corners[2]) / 3;
    faces.m_extents.setZero();
    faces.m_radius = 0;
    btVector3 low = corners[0], high = corners[0];
    for (int i = 1; i < 3; ++i) {
        low.setMin(corners[i]);
        high.setMax(corners[i]);
    }
    faces.mC = (low + high) / 2;
    faces.mE = (high - low) / 2;
}

bool IsUsable(const btTriangleShape& triangle) {
    const btVector3* corners = triangle.m_vertices1;
    return (corners[1] - corners[0]).cross(corners[2] - corners[0]).length2() > SIMD_EPSILON &&
           (corners[1] - corners[0]).length2() > SIMD_EPSILON && (corners[2] - corners[1]).length2() > SIMD_EPSILON &&
           (corners[0] - corners[2]).length2() > SIMD_EPSILON;
}

void GiveFaces(const btCollisionObjectWrapper* wrapper) {
    if (wrapper->getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) return;
    // The triangle is one that Bullet makes for this test alone, so giving it faces changes no shared shape.
    auto& triangle = const_cast<btTriangleShape&>(static_cast<const btTriangleShape&>(*wrapper->getCollisionShape()));
    if (triangle.getConvexPolyhedron() || !IsUsable(triangle)) return;
    static btConvexPolyhedron faces;
    SetFaces(triangle, faces);
    triangle.setPolyhedralFeatures(faces);
}

class Algorithm final : public btConvexConvexAlgorithm {
public:
    using btConvexConvexAlgorithm::btConvexConvexAlgorithm;

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& info, btManifoldResult* result) override {
        GiveFaces(a);
        GiveFaces(b);
        btConvexConvexAlgorithm::processCollision(a, b, info, result);
    }
};

}  // namespace

btCollisionAlgorithm* CrateOnTriangle::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                const btCollisionObjectWrapper* a,
                                                                const btCollisionObjectWrapper* b) {
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(Algorithm));
    return new (memory) Algorithm(info.m_manifold, info, a, b, m_pdSolver, m_numPerturbationIterations,
                                  m_minimumPointsPerturbationThreshold);
}

}  // namespace orb::physics
