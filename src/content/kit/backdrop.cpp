/*
 * Paints a sky in layers from back to front, then clips what hangs over the edges. The gradient
 * must come first, because it recolours every vertex in the mesh. The pattern and clouds move by
 * the clock alone, so no state is kept between paints.
 */
#include "content/kit/backdrop.h"

#include "engine/scene/time.h"
#include "engine/ui/ui_mesh.h"

namespace orb::kit {
namespace {

constexpr float kPatternStep = 170;
constexpr float kPatternSpeed = 10;
constexpr float kCloudSpeed = 8;

/// How far something that repeats every `period` units has drifted by now.
float Drift(float speed, float period) {
    // At speed 10 and period 340, 35 seconds make 350, which wraps to 10.
    return static_cast<float>(std::fmod(Time::Real() * speed, period));
}

}  // namespace

void SkyBackdrop::Paint(const PaintContext& context, UiMesh& mesh) const {
    PaintGradient(context.rect, mesh);
    PaintPattern(context, mesh);
    PaintClouds(context, mesh);
    mesh.Clip(context.rect);
}

void SkyBackdrop::PaintGradient(const Rect& rect, UiMesh& mesh) const {
    mesh.AddRect(rect, Sprite().RegionAt(Vector2(1), {}), color);
    for (UiVertex& vertex : mesh.Vertices()) {
        vertex.color = color * (vertex.position.y > rect.Center().y ? tone.dark : tone.light);
    }
}

void SkyBackdrop::PaintPattern(const PaintContext& context, UiMesh& mesh) const {
    const TextureRegion region = star.RegionAt(Vector2(context.pixelScale), {});
    // The pattern repeats every two steps, so the drift wraps there unseen. The grid starts
    // between 510 and 170 units before the corner, which keeps the edge covered throughout.
    const Vector2 origin = context.rect.min + Drift(kPatternSpeed, 2 * kPatternStep) - 3 * kPatternStep;
    const glm::ivec2 count = context.rect.size / kPatternStep + 5.0f;
    for (int row = 0; row < count.y; ++row) {
        const Vector2 size = star.Size() * (row % 2 ? 0.55f : 1.0f);
        // Odd rows start one column later, which makes a checkerboard with smaller stars in every
        // other row.
        for (int column = row % 2; column < count.x; column += 2) {
            const Vector2 center = origin + Vector2(column, row) * kPatternStep;
            mesh.AddRect({center - size / 2.0f, size}, region, color * kWhite.WithAlpha(0.13f));
        }
    }
}

void SkyBackdrop::PaintClouds(const PaintContext& context, UiMesh& mesh) const {
    const TextureRegion region = clouds.RegionAt(Vector2(context.pixelScale), {});
    const Vector2 size = clouds.Size();
    const Rect& rect = context.rect;
    // Starts up to one picture before the left edge and lays copies to the right one. Wrapping at
    // the picture's width hides the jump.
    for (float x = rect.min.x - Drift(kCloudSpeed, size.x); x < rect.Max().x; x += size.x) {
        mesh.AddRect({{x, rect.min.y}, size}, region, color * Lerp(tone.light, kWhite, 0.7f));
    }
}

}  // namespace orb::kit
