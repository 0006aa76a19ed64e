#pragma once

#include <map>
#include <set>
#include <tuple>

#include "engine/render/frame_stats.h"
#include "engine/render/gl/mesh_cache.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/render_queue.h"
#include "engine/render/sky.h"
#include "engine/render/texture.h"

namespace orb::gl {

/// What is the same for every surface that one camera draws.
struct Lighting {
    const View& view;
    const SkyMaterial& sky;
    std::optional<ShadowFit> shadows;

    /// The scale and offset that turn depth into haze.
    Vector2 Haze() const;
};

/// Paints meshes into the bound framebuffer, with one call for each run of instances.
class MeshPainter {
public:
    explicit MeshPainter(FrameStats& stats) : stats_(stats) {}

    void PaintShadows(std::span<const MeshDraw> draws, const ShadowFit& fit);
    void PaintSurfaces(std::span<const MeshDraw> draws, const Lighting& lighting);
    void DropUnusedMeshes() { meshes_.DropOrphans(); }
    /// Uploads those of the meshes that are not yet, and tells whether there were any.
    bool UploadMeshes(std::span<const MeshDraw> draws);
    /// Paints the unit quad with the material of the first draw whose mix of shader and state this has not painted
    /// yet, so that the driver compiles that mix now. False when there is none.
    bool PrepareMix(std::span<const MeshDraw> draws, const Lighting& lighting);

private:
    /// What a variant of the surface shader is compiled with.
    struct Features {
        bool textured;
        bool crisp;
        bool shadowed;
        bool softShadows;
        bool glossy;

        auto operator<=>(const Features&) const = default;
    };

    /// What the driver compiles a shader for, beside its features.
    struct Mix {
        Features features;
        bool blended;
        bool doubleSided;
        bool mirrored;
        std::optional<std::tuple<TextureWrap, TextureFilter, TextureFormat, bool, bool>> sampling;

        auto operator<=>(const Mix&) const = default;
    };

    Features FeaturesOf(const MeshDraw& draw) const;
    template <class Prepare>
    void PaintRuns(std::span<const MeshDraw> draws, Prepare prepare);
    void UploadInstances(std::span<const MeshDraw> draws);
    Program& SurfaceProgram(const MeshDraw& draw);
    Program& ShadowProgram(bool cutout);

    FrameStats& stats_;
    MeshCache meshes_;
    Object instances_{Object::Kind::Buffer};
    std::map<Features, Program> surfacePrograms_;
    std::map<bool, Program> shadowPrograms_;
    std::set<Mix> preparedMixes_;
};

}  // namespace orb::gl
