/*
 * Draws a particle simulation as polygons on a canvas. While it plays, it steps on unscaled time
 * after each frame; Paint has it write quads to a draw list and passes every four vertices on as
 * one polygon, with their texture coordinates moved into the sprite's region.
 */
#include "engine/ui/ui_particles.h"

#include "engine/scene/time.h"
#include "engine/ui/ui_mesh.h"

namespace orb {
namespace {

Color Unpremultiplied(Color32 pixel) {
    const Color color = ToColor(pixel);
    // A red of 0.2 at alpha 0.5 becomes 0.4. The product scales the alpha too, so it is put back,
    // and alpha 0 must not be divided by.
    return color.a > 0 ? (color * (1 / color.a)).WithAlpha(color.a) : kClear;
}

}  // namespace

UiParticles::UiParticles() {
    settings.planar = true;
    settings.size = {20, 40};
    settings.speed = {200, 500};
}

void UiParticles::OnEnable() {
    if (playOnEnable) Play();
}

void UiParticles::OnDisable() {
    Stop();
    Clear();
}

void UiParticles::OnAfterFrame() {
    if (IsPlaying()) Step(Time::UnscaledDelta());
}

Rect UiParticles::Reach(const Rect& /*rect*/) const {
    if (Count() == 0) return {};
    const Bounds bounds = GetBounds();
    return {Vector2(bounds.Min()), Vector2(bounds.size)};
}

void UiParticles::Paint(const PaintContext& context, UiMesh& mesh) const {
    const Vector2 largest = Vector2(1, settings.aspect) * settings.size.max * context.pixelScale;
    const TextureRegion region = sprite.RegionAt(sprite ? largest / sprite.Size() : Vector2(1), context);
    DrawList quads;
    AppendTo(quads, {.tint = color});

    std::array<UiVertex, 4> corners;
    for (size_t i = 0; i < quads.Vertices().size(); ++i) {
        const DrawVertex& vertex = quads.Vertices()[i];
        corners[i % 4] = {Vector2(vertex.position), region.uv.min + region.uv.size * vertex.uv,
                          Unpremultiplied(vertex.color)};
        if (i % 4 == 3) mesh.AddPolygon(corners, region.texture);
    }
}

}  // namespace orb
