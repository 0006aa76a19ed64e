/*
 * Paints the sky with a single triangle, taking its clouds from a texture that is painted
 * beforehand, one part a call. Each sky then picks a program with or without stars and hands it
 * the view, gradient, sun and clouds.
 */
#include "engine/render/gl/sky_painter.h"

#include "engine/render/cloud_map.h"
#include "engine/render/gl/state.h"

namespace orb::gl {
namespace {

/// An orthographic camera sees one direction only, so it gets the sky of a camera with this half-height.
constexpr float kOrthographicSkyTangent = 0.6f;

Matrix4 ClipToDirection(const View& view) {
    // Entry [1][1] of a perspective projection is one over the tangent of half the vertical angle.
    // With a tangent of 0.5 and a 400 by 200 picture, the right edge lies at forward plus 1.0
    // times right.
    const float tangent = view.IsPerspective() ? 1 / view.projection[1][1] : kOrthographicSkyTangent;
    return {Vector4(view.right * tangent * view.size.x / view.size.y, 0), Vector4(view.up * tangent, 0),
            Vector4(view.forward, 0), Vector4()};
}

void SetSun(Program& program, const SkyMaterial& sky, const View& view) {
    const bool shown = sky.sunSize > 0;
    const Vector3 towardSun = Euler(-sky.sunElevation, sky.sunAzimuth, 0) * kForward;
    program.Set("uTowardSun", towardSun);
    // Scaled to reach 1 along the view's forward; the floor of 0.01 keeps a sun beside or behind
    // the eye from dividing by zero or flipping over.
    program.Set("uSunOnPicture", towardSun / std::max(dot(towardSun, view.forward), 0.01f));
    program.Set("uSun", sky.sun);
    program.Set("uSunShape", shown ? Vector2(1 / Square(Radians(sky.sunSize)), sky.sunGlow) : Vector2(1e12f, 0));
}

void SetClouds(Program& program, const SkyMaterial& sky) {
    const float turn = Radians(sky.cloudTurn);
    program.Set("uCloudTurn", Vector2(std::cos(turn), std::sin(turn)) * 0.5f / kCloudMapReach);
    program.Set("uCloudLight", sky.cloudLight);
    program.Set("uCloudShade", sky.cloudShade);
    program.Set("uCloudOpacity", sky.cloudOpacity);
}

}  // namespace

void SetSkyGradient(Program& program, const SkyMaterial& sky) {
    program.Set("uZenith", sky.zenith);
    program.Set("uHorizon", sky.horizon);
    program.Set("uNadir", sky.nadir);
}

/// Parts small enough that each leaves a loading screen's frame smooth.
constexpr int kCloudParts = 8;

SkyPainter::SkyPainter(FrameStats& stats)
    : stats_(stats),
      clouds_(kCloudMapSize, kCloudMapSize, {.format = TextureFormat::RedGreen}),
      cloudsLeft_(DrawClouds(kCloudParts)) {
    // Painted from the back of the list, so that the last part goes on top.
    std::ranges::reverse(cloudsLeft_);
}

bool SkyPainter::PaintClouds(DrawListPainter& lists) {
    if (cloudsLeft_.empty()) return false;
    clouds_.BindAsTarget();
    glDisable(GL_DEPTH_TEST);
    lists.Paint(cloudsLeft_.back(), Matrix4(), Vector2(kCloudMapSize));
    cloudsLeft_.pop_back();
    // The call that paints the last part already returns false: three parts give true, true,
    // false.
    return !cloudsLeft_.empty();
}

void SkyPainter::Paint(const SkyMaterial& sky, const View& view) {
    Program& program = ProgramFor(sky.stars > 0);
    program.Use();
    program.Set("uClipToDirection", ClipToDirection(view));
    program.Set("uStars", sky.stars);
    SetSkyGradient(program, sky);
    SetSun(program, sky, view);
    SetClouds(program, sky);
    clouds_.Bind();

    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // The mask is still off on return, and a later depth clear obeys it.
    glDepthMask(GL_FALSE);
    glBindVertexArray(noVertices_.Name());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats_.CountCall(1);
}

Program& SkyPainter::ProgramFor(bool stars) {
    // Checked first because the arguments of try_emplace are evaluated even when the key exists,
    // which would read the shader files at every call.
    if (!programs_.contains(stars)) programs_.try_emplace(stars, ShaderSource::Load("sky", {{"STARS", stars}}));
    return programs_.at(stars);
}

}  // namespace orb::gl
