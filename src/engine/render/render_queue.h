#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/view.h"

namespace orb {

class DrawList;
class EffectRenderer;
struct Mesh;
class Renderer;

/// One submesh of one object.
struct MeshDraw {
    const std::shared_ptr<const Mesh>* mesh;
    int submesh;
    const Material* material;
    Matrix4 toWorld;
    bool mirrored;  ///< Whether `toWorld` turns it inside out.
    bool receivesShadows;
    float depth;

    /// Whether one call can draw both as instances.
    bool SharesCallWith(const MeshDraw& other) const;
};

struct ListDraw {
    const DrawList* list;
    Matrix4 toClip;
};

/// Something see-through, which has to be painted after whatever lies behind it.
struct BlendedDraw {
    std::variant<MeshDraw, const EffectRenderer*, ListDraw> what;
    int sortingOrder;
    float depth;
};

/// What one camera is about to draw. Renderers add to it; it drops what cannot be seen and orders the rest. It
/// points into the renderers, so it is drawn before anything else runs.
class RenderQueue {
public:
    struct Replacement {
        const ReplacementShader* shader = nullptr;
        std::string_view tag;
    };

    /// `shadowVolume` is what the shadow map covers, when there is one.
    RenderQueue(const View& view, std::optional<Frustum> shadowVolume, Replacement replacement);

    const View& GetView() const { return view_; }
    /// False only when the box lies wholly out of view.
    bool MaySee(const Bounds& box) const { return frustum_.MayContain(box); }
    /// Whether the eye is within the renderer's `clearance` of a box in the renderer's own space.
    bool IsTooNear(const Renderer& owner, const Bounds& localBounds, const Matrix4& toWorld) const;

    /// Submesh i is drawn with `materials[i]`. `bounds` is in the mesh's own space.
    void AddMesh(const Renderer& owner, const std::shared_ptr<const Mesh>& mesh, std::span<const MaterialPtr> materials,
                 const Matrix4& toWorld, const Bounds& bounds);
    void AddEffect(const EffectRenderer& effect, const Bounds& worldBounds);
    void AddList(const ListDraw& draw, int sortingOrder, float depth);

    /// Opaque things go near to far, with instances side by side; blended ones by sorting order, then far to near.
    void Sort();
    bool HasShadowReceivers() const { return hasShadowReceivers_; }
    std::span<const MeshDraw> ShadowCasters() const { return casters_; }
    std::span<const MeshDraw> Opaque() const { return opaque_; }
    std::span<const BlendedDraw> Blended() const { return blended_; }

private:
    View view_;
    Frustum frustum_;
    std::optional<Frustum> shadowVolume_;
    Replacement replacement_;
    bool hasShadowReceivers_ = false;
    std::vector<MeshDraw> casters_;
    std::vector<MeshDraw> opaque_;
    std::vector<BlendedDraw> blended_;
};

}  // namespace orb
