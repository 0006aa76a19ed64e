#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/render/render_queue.h"
#include "engine/scene/scene_object.h"

namespace orb {

MeshRenderer::MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> submeshMaterials) : mesh_(std::move(mesh)) {
    materials = std::move(submeshMaterials);
}

void MeshRenderer::SetMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    localBounds_.reset();
}

Bounds MeshRenderer::GetBounds() const {
    return LocalBounds().Transformed(Object().LocalToWorld());
}

void MeshRenderer::Submit(RenderQueue& queue) {
    if (!mesh_) return;
    const Matrix4 toWorld = Object().LocalToWorld();
    queue.AddMesh(*this, MeshSeenBy(queue.GetView(), toWorld), materials, toWorld, LocalBounds());
}

/// The coarsest that passes for the mesh at the size at which the view shows it.
const MeshPtr& MeshRenderer::MeshSeenBy(const View& view, const Matrix4& toWorld) const {
    // Returns a reference to a stored pointer, not a copy, because the queue keeps its address.
    if (coarser.empty()) return mesh_;
    const Bounds& bounds = LocalBounds();
    const Vector3 extents = bounds.Extents();
    const float scale =
        std::max({length(Vector3(toWorld[0])), length(Vector3(toWorld[1])), length(Vector3(toWorld[2]))});
    const Vector3 centre(toWorld * Vector4(bounds.center, 1));
    const float radius = std::max({extents.x, extents.y, extents.z}) * scale * view.PixelsPerUnitAt(centre);
    const MeshPtr* seen = &mesh_;
    for (const CoarserMesh& standIn : coarser) {
        // The last match wins, so limits must fall along the list. With limits of 50 and 10, a
        // radius of 8 takes the second, 30 the first, and 60 the full mesh.
        if (radius <= standIn.largestRadius) seen = &standIn.mesh;
    }
    return *seen;
}

const Bounds& MeshRenderer::LocalBounds() const {
    if (!localBounds_) localBounds_ = mesh_ ? mesh_->ComputeBounds() : Bounds{};
    return *localBounds_;
}

}  // namespace orb
