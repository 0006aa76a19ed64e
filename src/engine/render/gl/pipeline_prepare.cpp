#include <GLES3/gl3.h>

#include "engine/assets/primitives.h"
#include "engine/platform/screen.h"
#include "engine/render/gl/pipeline.h"
#include "engine/render/gl/state.h"
#include "engine/render/material.h"
#include "engine/render/quality.h"

// A software renderer compiles a shader for each mix of features and state when it first meets it, which made the
// first frame of a 3D scene several times as long as the others. Drawing a few small quads with each mix ahead of
// time, behind a loading screen, moves that out of the scene's first frame.

namespace orb::gl {
namespace {

/// The ways in which surfaces are textured: not at all, as a road, and as a ball. The driver tells a square of a
/// power of two from other shapes.
const std::vector<TexturePtr>& SampleTextures() {
    static const std::vector<TexturePtr> textures{
        nullptr, std::make_shared<Texture>(Bitmap(4, 4, {255, 255, 255, 255}), kSurfaceTexture),
        std::make_shared<Texture>(Bitmap(6, 3, {255, 255, 255, 255}),
                                  TextureOptions{.wrap = TextureWrap::Repeat, .mipmaps = true})};
    return textures;
}

/// Looks along z at a quad that fills a little of the picture.
View SampleView() {
    const Vector2 size = Screen::Size();
    const float aspect = size.x / std::max(size.y, 1.0f);
    const Matrix4 projection = glm::frustumLH_NO(-0.1f * aspect, 0.1f * aspect, -0.1f, 0.1f, 0.3f, 100.0f);
    const Vector3 eye(0, 0, -4);
    return {eye, kRight, kUp, kForward, size, projection, projection * Compose(-eye)};
}

ShadowFit SampleShadows() {
    const QualitySettings& quality = Quality::Settings();
    return ShadowFit::Ahead(SampleView(), Environment::Sky().towardLight, std::max(quality.shadowDistance, 1.0f),
                            quality.shadowMapSize);
}

MeshDraw SampleDraw(const Material& material, bool shadowed) {
    return {.mesh = &Primitives::Quad(),
            .submesh = 0,
            .material = &material,
            .toWorld = Matrix4(1),
            .mirrored = false,
            .receivesShadows = shadowed,
            .depth = 4};
}

}  // namespace

bool Pipeline::Prepare() {
    preparing_ = true;
    NotePrepared();
    if (Sky().PaintClouds(lists_)) return true;
    // The shadow map, the sky with and without stars, the resolve of what a camera drew, and then each mix of surface
    // features: one a call, as each can take a frame's worth of time.
    const int step = preparedSteps_++;
    const int mixes = static_cast<int>(SampleTextures().size()) * 4;
    if (step == 0) PrepareShadows();
    if (step == 1 || step == 2) PrepareSky(step == 2);
    if (step == 3) BindSampleBuffer().ResolveInto(ScreenPicture().BindAsTarget());  // It is drawn anew every frame.
    if (step >= 4 && step < 4 + mixes) PrepareSurface(step - 4);
    preparing_ = step < 3 + mixes;
    return preparing_;
}

SceneBuffer& Pipeline::BindSampleBuffer() {
    SceneBuffer& buffer = BufferFor(ScreenPicture());
    buffer.Bind();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glClear(GL_DEPTH_BUFFER_BIT);
    return buffer;
}

void Pipeline::PrepareShadows() {
    const std::array casters{Material{}, Material{.texture = SampleTextures()[1], .blend = Blend::Alpha}};
    DrawShadows(std::array{SampleDraw(casters[0], false), SampleDraw(casters[1], false)}, SampleShadows());
}

void Pipeline::PrepareSky(bool stars) {
    BindSampleBuffer();
    SkyMaterial starry = Environment::Sky();
    starry.stars = stars ? 1.0f : 0.0f;
    sky_->Paint(starry, SampleView());
}

bool Pipeline::PrepareMix(std::span<const MeshDraw> draws, const View& view, const RenderTexture* target) {
    BufferFor(target ? *target : ScreenPicture()).Bind();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glClear(GL_DEPTH_BUFFER_BIT);
    return meshes_.PrepareMix(draws, {view, Environment::Sky(), std::nullopt});
}

void Pipeline::PrepareSurface(int mix) {
    const bool shadowed = mix % 2 == 1;
    const bool glossy = mix / 2 % 2 == 1;
    const Material material{.texture = SampleTextures()[mix / 4], .gloss = glossy ? 1.0f : 0.0f};
    if (shadowed && shadowMap_) shadowMap_->BindForLookUp();
    BindSampleBuffer();
    const View view = SampleView();
    const Lighting lighting{view, Environment::Sky(), shadowed ? std::optional(SampleShadows()) : std::nullopt};
    meshes_.PaintSurfaces(std::array{SampleDraw(material, shadowed)}, lighting);
}

}  // namespace orb::gl
