/*
 * Replaces many static renderers by a few merged ones. One walk over the tree sorts each submesh
 * into a batch by its key and disables the renderer it came from; a second pass builds one child
 * object for each batch. Searching comes before building, so the new renderers are not gathered
 * themselves.
 */
#include "engine/render/static_batch.h"

#include "engine/assets/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace orb {
namespace {

// In world units. Centres are divided by this and rounded, so a cell is centred on a multiple of
// it: x = 31 falls in cell 0 and x = 33 in cell 1.
constexpr float kNeighbourhoodSize = 64;

/// What the members of a batch have in common.
struct BatchKey {
    MaterialPtr material;
    Vector3 neighbourhood;
    int layer;
    bool castShadows;
    bool receiveShadows;

    // Materials compare by pointer, so two equal copies make two batches.
    bool operator==(const BatchKey&) const = default;
};

struct Batch {
    BatchKey key;
    std::vector<MeshPart> parts;
};

// One see-through or empty slot rules out the whole renderer, because disabling it afterwards
// hides all its slots at once.
bool CanBatch(const MeshRenderer& renderer) {
    const auto opaque = [](const MaterialPtr& material) { return material && material->blend == Blend::Opaque; };
    return renderer.Object().isStatic && renderer.IsEnabled() && renderer.GetMesh() &&
           std::ranges::all_of(renderer.materials, opaque);
}

void AddTo(std::vector<Batch>& batches, const MeshRenderer& renderer, const Matrix4& worldToRoot) {
    const SceneObject& object = renderer.Object();
    const Vector3 neighbourhood = glm::round(renderer.GetBounds().center / kNeighbourhoodSize);
    // The slot number is also the submesh number, so one mesh may spread its parts over several
    // batches.
    for (size_t slot = 0; slot < renderer.materials.size(); ++slot) {
        const BatchKey key{renderer.materials[slot], neighbourhood, object.Layer(), renderer.castShadows,
                           renderer.receiveShadows};
        const auto known = std::ranges::find(batches, key, &Batch::key);
        Batch& batch = known != batches.end() ? *known : batches.emplace_back(Batch{key});
        batch.parts.push_back({renderer.GetMesh(), static_cast<int>(slot), worldToRoot * object.LocalToWorld()});
    }
}

}  // namespace

void BatchStaticMeshes(SceneObject& root) {
    // The merged meshes hang under the root, so their vertices are stored in its space and the
    // root can still be moved.
    const Matrix4 worldToRoot = Inverse(root.LocalToWorld());
    std::vector<Batch> batches;
    for (MeshRenderer* renderer : root.GetAllInTree<MeshRenderer>()) {
        if (!CanBatch(*renderer)) continue;
        AddTo(batches, *renderer, worldToRoot);
        renderer->SetEnabled(false);
    }
    for (const Batch& batch : batches) {
        SceneObject& object = root.AddChild("Static Batch").SetLayer(batch.key.layer);
        auto& merged = object.Add<MeshRenderer>(CombineMeshes(batch.parts, true), batch.key.material);
        merged.castShadows = batch.key.castShadows;
        merged.receiveShadows = batch.key.receiveShadows;
    }
}

}  // namespace orb
