/*
 * Culls and orders what one camera draws. A mesh is tested against the view and the shadow volume,
 * and its submeshes are filed as casters, opaque or blended draws; effects and lists join the
 * blended ones. Sort comes after everything has been added, and brings draws that can share a call
 * together.
 */
#include "engine/render/render_queue.h"

#include <map>
#include <tuple>

#include "engine/assets/mesh.h"
#include "engine/render/effect_renderer.h"

namespace orb {
namespace {

// Whatever the instances of one call must agree on; their transforms and depths may differ.
auto CallKey(const MeshDraw& draw) {
    return std::tuple(draw.mesh->get(), draw.submesh, draw.material, draw.mirrored, draw.receivesShadows);
}

bool Mirrors(const Matrix4& matrix) {
    // A negative determinant means a mirrored mesh: a scale of (-1, 1, 1) gives -1, while two
    // negative axes cancel out.
    return dot(cross(Vector3(matrix[0]), Vector3(matrix[1])), Vector3(matrix[2])) < 0;
}

/// Far pickups would cost all their triangles for a pixel or two. The limit is a share of the picture's height.
bool IsSpeck(const Bounds& bounds, const View& view) {
    constexpr float kSmallestDiagonal = 0.004f;
    if (!view.IsPerspective()) return false;
    // The picture is 2 high in clip space, hence the 2. Where projection[1][1] is 1, a box with a
    // diagonal of 0.1 is dropped beyond a depth of 12.5.
    return length(bounds.size) * view.projection[1][1] < kSmallestDiagonal * 2 * view.DepthOf(bounds.center);
}

/// Each set of instances takes the place of its nearest member. Addresses never decide the order, so that the
/// same scene always gives the same picture.
void GroupNearToFar(std::vector<MeshDraw>& draws) {
    std::ranges::stable_sort(draws, {}, &MeshDraw::depth);
    std::map<decltype(CallKey(draws[0])), float> ranks;
    // Ranks follow the walk from near to far, and a repeated key keeps its first. For A at 1, B at
    // 2 and A at 5, the ranks are 0, 1, 0, and the second sort gives A, A, B. From here on depth
    // holds a rank, not a distance.
    for (MeshDraw& draw : draws) draw.depth = ranks.try_emplace(CallKey(draw), ranks.size()).first->second;
    std::ranges::stable_sort(draws, {}, &MeshDraw::depth);
}

}  // namespace

/// Measured from the box that turns with the thing, since a box held square to the world would grow with a slant.
bool RenderQueue::IsTooNear(const Renderer& owner, const Bounds& localBounds, const Matrix4& toWorld) const {
    if (owner.clearance <= 0) return false;
    const Vector3 eye(glm::inverse(toWorld) * Vector4(view_.eye, 1));
    const Vector3 offset = eye - localBounds.center;
    // Clamping finds the box's point nearest the eye in local space. For an eye inside the box the
    // gap is zero, which counts as too near.
    const Vector3 inside = glm::clamp(offset, -localBounds.Extents(), localBounds.Extents());
    return length(Vector3(toWorld * Vector4(offset - inside, 0))) < owner.clearance;
}

bool MeshDraw::SharesCallWith(const MeshDraw& other) const {
    return CallKey(*this) == CallKey(other);
}

RenderQueue::RenderQueue(const View& view, std::optional<Frustum> shadowVolume, Replacement replacement)
    : view_(view), frustum_(view.worldToClip), shadowVolume_(std::move(shadowVolume)), replacement_(replacement) {}

void RenderQueue::AddMesh(const Renderer& owner, const std::shared_ptr<const Mesh>& mesh,
                          std::span<const MaterialPtr> materials, const Matrix4& toWorld, const Bounds& bounds) {
    const Bounds inWorld = bounds.Transformed(toWorld);
    const bool seen = frustum_.MayContain(inWorld) && !IsSpeck(inWorld, view_) && !IsTooNear(owner, bounds, toWorld);
    const bool nearShadows = shadowVolume_ && shadowVolume_->MayContain(inWorld);
    // A mesh out of view is still kept if it can cast a shadow into it.
    if (!seen && !nearShadows) return;

    // Submeshes without a material, and materials without a submesh, are left out.
    const int count = static_cast<int>(std::min(materials.size(), mesh->submeshes.size()));
    for (int submesh = 0; submesh < count; ++submesh) {
        const Material* material = materials[submesh].get();
        if (material && replacement_.shader) material = replacement_.shader->Replace(*material, replacement_.tag);
        if (!material || mesh->submeshes[submesh].empty()) continue;

        const bool receives = nearShadows && owner.receiveShadows && material->lit;
        // Stores the address of the caller's shared pointer, so that pointer must stay in place
        // until the queue is drawn.
        const MeshDraw draw{
            &mesh, submesh, material, toWorld, Mirrors(toWorld), receives, view_.DepthOf(inWorld.center)};
        hasShadowReceivers_ |= seen && receives;
        if (nearShadows && owner.castShadows) casters_.push_back(draw);
        if (seen && material->blend == Blend::Opaque) opaque_.push_back(draw);
        if (seen && material->blend != Blend::Opaque) blended_.push_back({draw, owner.sortingOrder, draw.depth});
    }
}

void RenderQueue::AddEffect(const EffectRenderer& effect, const Bounds& worldBounds) {
    // A replacement goes by the tags of mesh materials, so effects and lists are left out of such
    // a picture.
    if (replacement_.shader || !frustum_.MayContain(worldBounds)) return;
    blended_.push_back({&effect, effect.sortingOrder, view_.DepthOf(worldBounds.center)});
}

void RenderQueue::AddList(const ListDraw& draw, int sortingOrder, float depth) {
    if (!replacement_.shader) blended_.push_back({draw, sortingOrder, depth});
}

void RenderQueue::Sort() {
    GroupNearToFar(casters_);
    GroupNearToFar(opaque_);
    // Negating the depth puts the farthest first within one sorting order, and equal draws stay in
    // the order in which they were added.
    std::ranges::stable_sort(blended_, {},
                             [](const BlendedDraw& draw) { return std::pair(draw.sortingOrder, -draw.depth); });
}

}  // namespace orb
