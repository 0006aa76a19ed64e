#pragma once

#include <optional>

#include "engine/assets/mesh.h"
#include "engine/render/renderer.h"

namespace orb {

struct View;

/// Draws a mesh at its object. Objects with the same mesh and material become instances of one draw call.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material)
        : MeshRenderer(std::move(mesh), std::vector{std::move(material)}) {}
    MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> submeshMaterials);

    /// Drawn in place of the mesh while it looks small, finest first. They save triangles that the eye cannot see.
    std::vector<CoarserMesh> coarser;

    /// A mesh never changes once it is shown: to edit one, set an edited copy.
    const MeshPtr& GetMesh() const { return mesh_; }
    void SetMesh(MeshPtr mesh);
    /// Around what it shows, in the world.
    Bounds GetBounds() const;

    void Submit(RenderQueue& queue) override;

private:
    const Bounds& LocalBounds() const;
    const MeshPtr& MeshSeenBy(const View& view, const Matrix4& toWorld) const;

    MeshPtr mesh_;
    mutable std::optional<Bounds> localBounds_;
};

}  // namespace orb
