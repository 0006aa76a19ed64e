#include "engine/physics/detail/shapes.h"

#include <vector>

#include "engine/assets/mesh.h"
#include "engine/physics/detail/bullet_support.h"

namespace orb::physics {
namespace {

/// Things are scaled down to nothing before they vanish.
constexpr float kSmallestSize = 0.001f;
/// A loose box is rounded off by this much, which keeps its contacts with meshes on Bullet's fast and stable path.
constexpr float kLooseBoxRounding = 0.02f;
/// A hull needs the same, but grows by it.
constexpr float kHullMargin = 0.004f;

/// A triangle mesh that owns its triangles.
class Triangles {
protected:
    Triangles(const Mesh& mesh, const Vector3& scale) {
        for (const Vertex& vertex : mesh.vertices) positions_.push_back(vertex.position * scale);
        for (const auto& submesh : mesh.submeshes) indices_.insert(indices_.end(), submesh.begin(), submesh.end());
        array_ = std::make_unique<btTriangleIndexVertexArray>(indices_.size() / 3, indices_.data(), 3 * sizeof(int),
                                                              positions_.size(), &positions_[0].x, sizeof(Vector3));
    }

    std::vector<Vector3> positions_;
    std::vector<int> indices_;
    std::unique_ptr<btTriangleIndexVertexArray> array_;
};

class TriangleShape final : Triangles, public btBvhTriangleMeshShape {
public:
    TriangleShape(const Mesh& mesh, const Vector3& scale)
        : Triangles(mesh, scale), btBvhTriangleMeshShape(array_.get(), true) {}
};

/// Centred on its bounds, which is where a body takes the centre of mass to be.
Shape MakeHull(const Mesh& mesh, const Vector3& scale) {
    const Vector3 center = mesh.ComputeBounds().center * scale;
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vertex& vertex : mesh.vertices) hull->addPoint(ToBullet(vertex.position * scale - center), false);
    hull->optimizeConvexHull();
    hull->setMargin(kHullMargin);
    hull->recalcLocalAabb();
    return {std::move(hull), {ToBullet(center)}};
}

}  // namespace

Shape MakeBox(const Vector3& size, bool isDynamic) {
    const Vector3 half = glm::max(glm::abs(size), kSmallestSize) / 2.0f;
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    box->setMargin(isDynamic ? std::min({kLooseBoxRounding, half.x / 2, half.y / 2, half.z / 2}) : 0);
    if (isDynamic) box->initializePolyhedralFeatures();
    return {std::move(box)};
}

Shape MakeSphere(float radius) {
    return {std::make_unique<btSphereShape>(std::max(radius, kSmallestSize))};
}

Shape MakeCapsule(float radius, float height, int axis) {
    radius = std::max(radius, kSmallestSize);
    const float shaft = std::max(height - 2 * radius, 0.0f);
    switch (axis) {
        case 0: return {std::make_unique<btCapsuleShapeX>(radius, shaft)};
        case 1: return {std::make_unique<btCapsuleShape>(radius, shaft)};
        default: return {std::make_unique<btCapsuleShapeZ>(radius, shaft)};
    }
}

Shape MakeMesh(const Mesh* mesh, const Vector3& scale, bool isConvex) {
    if (!mesh || mesh->TriangleCount() == 0) return {std::make_unique<btEmptyShape>()};
    if (isConvex) return MakeHull(*mesh, scale);
    return {std::make_unique<TriangleShape>(*mesh, scale)};
}

}  // namespace orb::physics
