/*
 * Turns sorted mesh draws into instanced calls, for the shadow map and for the visible surfaces.
 * Both passes go through `PaintRuns`, which uploads all the matrices, finds runs of draws that can
 * share a call, and lets the pass set up its program for each run. Shader variants are built when
 * a draw first needs them and then kept. `UploadMeshes` and `PrepareMix` do the costly first-time
 * work ahead of a real frame.
 */
#include "engine/render/gl/mesh_painter.h"

#include <bit>

#include <glm/matrix.hpp>

#include "engine/render/gl/capabilities.h"
#include "engine/render/gl/sky_painter.h"
#include "engine/render/gl/state.h"
#include "engine/render/quality.h"
#include "engine/render/texture.h"

namespace orb::gl {
namespace {

/// The top three rows of an instance's matrix.
using InstanceRows = glm::mat3x4;
// The mesh's own attributes take 0 to 3, so the three rows take 4, 5 and 6.
constexpr GLuint kInstanceAttribute = 4;

/// How far a surface looks itself up above itself, in texels, so that the soft filter does not find it there.
constexpr float kShadowLift = 1.6f;
/// A share of the sun shines level from behind the camera, or the steep light would leave all that faces it dull.
constexpr float kFillLight = 0.85f;

// An instanced call starts at instance 0, so the start of the run goes into the attribute offsets
// instead. A matrix takes 48 bytes, so for a run from draw 2, row 1 begins at 2 * 48 + 16 = 112.
void PointAtInstance(size_t first) {
    for (GLuint row = 0; row < 3; ++row) {
        const size_t offset = first * sizeof(InstanceRows) + row * sizeof(Vector4);
        SetAttribute(kInstanceAttribute + row, 4, GL_FLOAT, sizeof(InstanceRows), offset);
        // Moves on once per instance rather than once per vertex.
        glVertexAttribDivisor(kInstanceAttribute + row, 1);
    }
}

void SetTexture(Program& program, const Material& material) {
    // Without a texture the last one stays bound, which does no harm as the variant is then built
    // without `TEXTURED`.
    if (!material.texture) return;
    material.texture->Bind();
    program.Set("uUvTransform", Vector4(material.textureScale, material.textureOffset));
}

void SetMaterial(Program& program, const Material& material) {
    SetTexture(program, material);
    SetBlending(material.blend != Blend::Opaque);
    program.Set("uColor", material.TintedColor());
    program.Set("uVertexColors", material.vertexColors ? 1.0f : 0.0f);
    program.Set("uEmission", material.emission);
    program.Set("uSaturation", material.saturation);
    program.Set("uGloss", Vector2(material.gloss, material.metallic));
    // Gives (1, 1) for opaque, (0, 0) for additive and (0, 1) for other blends.
    program.Set("uOpacity", Vector2(material.blend == Blend::Opaque, material.blend != Blend::Additive));
}

void SetLighting(Program& program, const Lighting& lighting, const Material& material) {
    const SkyMaterial& sky = lighting.sky;
    SetSkyGradient(program, sky);
    program.Set("uToClip", lighting.view.worldToClip);
    program.Set("uEye", lighting.view.eye);
    program.Set("uHaze", material.hazy ? lighting.Haze() : Vector2());
    program.Set("uTowardLight", Normalized(sky.towardLight));
    program.Set("uFill", Horizontal(lighting.view.forward) * -kFillLight);
    // An unlit material gets no sun and the same white from above and below, so its shade does not
    // depend on where it faces.
    program.Set("uLight", material.lit ? sky.light : kBlack);
    program.Set("uAmbientAbove", material.lit ? sky.ambientAbove : kWhite);
    program.Set("uAmbientBelow", material.lit ? sky.ambientBelow : kWhite);
}

void SetShadows(Program& program, const ShadowFit& fit) {
    program.Set("uShadowMap", ShadowMap::kTextureUnit);
    program.Set("uToShadow", fit.WorldToMap());
    program.Set("uShadowLift", fit.texelSize * kShadowLift);
    program.Set("uShadowTexel", 1.0f / fit.mapSize);
}

}  // namespace

Vector2 Lighting::Haze() const {
    // Haze from 50 to 150 gives (0.01, -0.5), so depth 100 is half hazed. The lower bound avoids
    // dividing by zero when start and end are equal. Values outside 0 to 1 are not clamped here.
    return Vector2(1, -sky.hazeStart) / std::max(sky.hazeEnd - sky.hazeStart, 1e-3f);
}

// Draws A, A, B make two calls, for 0 to 2 and for 2 to 3. Only neighbours are joined, so the
// order of the draws decides how many calls there are. `prepare` sees just the first draw of a
// run, so whatever it reads must be equal in all draws that share a call. A draw must also share a
// call with itself, or the loop would never move on.
template <class Prepare>
void MeshPainter::PaintRuns(std::span<const MeshDraw> draws, Prepare prepare) {
    if (draws.empty()) return;
    UploadInstances(draws);
    for (size_t first = 0, end = 0; first < draws.size(); first = end) {
        const MeshDraw& draw = draws[first];
        while (end < draws.size() && draws[end].SharesCallWith(draw)) ++end;

        prepare(draw);
        Switch(GL_CULL_FACE, !draw.material->doubleSided);
        // Mirroring turns the winding of every triangle round, so the front face has to turn with
        // it.
        glFrontFace(draw.mirrored ? GL_CCW : GL_CW);
        MeshBuffers& mesh = meshes_.Get(*draw.mesh);
        mesh.Bind();
        // Attributes are tied to the buffer bound when they are set, and `Get` may just have
        // uploaded a mesh and left its vertex buffer bound.
        glBindBuffer(GL_ARRAY_BUFFER, instances_.Name());
        PointAtInstance(first);
        stats_.CountCall(mesh.Draw(draw.submesh, static_cast<int>(end - first)));
    }
}

void MeshPainter::PaintShadows(std::span<const MeshDraw> draws, const ShadowFit& fit) {
    // Pushes the casters a little deeper into the map, so that lit surfaces do not shade
    // themselves. It is switched off below, or it would shift the surfaces painted next.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 4);
    PaintRuns(draws, [&](const MeshDraw& draw) {
        // Only here does the shadow depend on the picture; all other casters share the plain
        // program and need no texture.
        const bool cutout = draw.material->texture && draw.material->blend != Blend::Opaque;
        Program& program = ShadowProgram(cutout);
        program.Use();
        program.Set("uToClip", fit.worldToClip);
        if (cutout) SetTexture(program, *draw.material);
    });
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void MeshPainter::PaintSurfaces(std::span<const MeshDraw> draws, const Lighting& lighting) {
    PaintRuns(draws, [&](const MeshDraw& draw) {
        Program& program = SurfaceProgram(draw);
        program.Use();
        SetMaterial(program, *draw.material);
        SetLighting(program, lighting, *draw.material);
        // A draw may be marked as receiving shadows only when `lighting.shadows` is set.
        if (draw.receivesShadows) SetShadows(program, *lighting.shadows);
    });
}

bool MeshPainter::UploadMeshes(std::span<const MeshDraw> draws) {
    bool uploaded = false;
    for (const MeshDraw& draw : draws) {
        // An orphan at the same address does not count as held, so its successor is uploaded here.
        if (meshes_.Holds(draw.mesh->get())) continue;
        meshes_.Get(*draw.mesh);
        uploaded = true;
    }
    return uploaded;
}

void MeshPainter::UploadInstances(std::span<const MeshDraw> draws) {
    std::vector<InstanceRows> rows;
    rows.reserve(draws.size());
    // The transpose turns rows into columns, of which the first three are kept. The fourth row of
    // a world matrix, 0 0 0 1, need not be sent. Row order follows `draws`, so an index into one
    // is an index into the other.
    for (const MeshDraw& draw : draws) rows.emplace_back(glm::transpose(draw.toWorld));
    glBindBuffer(GL_ARRAY_BUFFER, instances_.Name());
    glBufferData(GL_ARRAY_BUFFER, rows.size() * sizeof(InstanceRows), rows.data(), GL_STREAM_DRAW);
}

bool MeshPainter::PrepareMix(std::span<const MeshDraw> draws, const Lighting& lighting) {
    const auto isPowerOfTwo = [](int size) { return std::has_single_bit(static_cast<unsigned>(size)); };
    for (const MeshDraw& draw : draws) {
        const Material& material = *draw.material;
        // `sampling` stays empty without a texture, which keeps such a mix apart from every
        // textured one.
        Mix mix{FeaturesOf(draw), material.blend != Blend::Opaque, material.doubleSided, draw.mirrored, std::nullopt};
        if (const Texture* texture = material.texture.get()) {
            const TextureOptions& options = texture->Options();
            mix.sampling = std::tuple(options.wrap, options.filter, options.format, options.mipmaps,
                                      isPowerOfTwo(texture->Width()) && isPowerOfTwo(texture->Height()));
        }
        // Noted before it is painted, so the next call with the same draws goes on to the next new
        // mix. At most one is painted per call, and callers repeat until the answer is false.
        if (!preparedMixes_.insert(mix).second) continue;
        PaintSurfaces(std::array{draw}, lighting);
        return true;
    }
    return false;
}

MeshPainter::Features MeshPainter::FeaturesOf(const MeshDraw& draw) const {
    const Texture* texture = draw.material->texture.get();
    const QualitySettings& quality = Quality::Settings();
    // A limit of 1 means that the driver does no anisotropic filtering, and only then may the
    // shader's `CRISP` variant take its place.
    const bool driverBlurs = Capabilities::Get().maxAnisotropy <= 1;
    return {.textured = texture != nullptr,
            .crisp = texture && texture->Options().anisotropy > 1 && quality.crispTextures && driverBlurs,
            .shadowed = draw.receivesShadows,
            .softShadows = draw.receivesShadows && quality.softShadows,
            .glossy = draw.material->gloss > 0};
}

Program& MeshPainter::SurfaceProgram(const MeshDraw& draw) {
    const Features features = FeaturesOf(draw);
    // A map does not move its entries, so the reference returned stays good while further variants
    // are added.
    if (const auto known = surfacePrograms_.find(features); known != surfacePrograms_.end()) return known->second;

    const ShaderSource source = ShaderSource::Load("surface", {{"TEXTURED", features.textured},
                                                               {"CRISP", features.crisp},
                                                               {"SHADOWED", features.shadowed},
                                                               {"SOFT_SHADOWS", features.softShadows},
                                                               {"GLOSSY", features.glossy}});
    return surfacePrograms_.try_emplace(features, source).first->second;
}

// Holds two programs at most, each built when a caster first needs it.
Program& MeshPainter::ShadowProgram(bool cutout) {
    if (!shadowPrograms_.contains(cutout)) {
        shadowPrograms_.try_emplace(cutout, ShaderSource::Load("shadow", {{"CUTOUT", cutout}}));
    }
    return shadowPrograms_.at(cutout);
}

}  // namespace orb::gl
