#include "engine/render/mesh_renderer.h"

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
    if (mesh_) queue.AddMesh(*this, mesh_, materials, Object().LocalToWorld(), LocalBounds());
}

const Bounds& MeshRenderer::LocalBounds() const {
    if (!localBounds_) localBounds_ = mesh_ ? mesh_->ComputeBounds() : Bounds{};
    return *localBounds_;
}

}  // namespace orb
