/*
 * Hands a draw list to the render queue with a matrix to clip space, a sorting order and a depth.
 * In world mode its object places it, and in camera mode it lies across the picture.
 */
#include "engine/render/draw_list_renderer.h"

#include "engine/render/graphics.h"
#include "engine/render/render_queue.h"
#include "engine/render/scene_camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace orb {

void DrawListRenderer::OnEnable() {
    Renderer::OnEnable();
    entry_.Join(*this);
    Engine::Get<Graphics>();
}

void DrawListRenderer::OnDisable() {
    Renderer::OnDisable();
    entry_.Leave();
}

bool DrawListRenderer::IsSeenBy(const SceneCamera& viewer) const {
    if (!build || IsOverlay()) return false;
    return mode == Mode::World ? Renderer::IsSeenBy(viewer) : camera.Get() == &viewer;
}

void DrawListRenderer::Submit(RenderQueue& queue) {
    const View& view = queue.GetView();
    if (mode == Mode::World) {
        const Matrix4 toWorld = Object().LocalToWorld();
        // Tested before `build`, so a list out of sight is not made; without `reach` it is built
        // each time.
        if (reach) {
            const Bounds bounds = reach();
            if (!queue.MaySee(bounds.Transformed(toWorld)) || queue.IsTooNear(*this, bounds, toWorld)) return;
        }
        queue.AddList({&build(view.size), view.worldToClip * toWorld}, sortingOrder, view.DepthOf(Vector3(toWorld[3])));
        return;
    }
    const DrawList& list = build(view.size);
    constexpr float kJustInside = 0.999999f;
    // The floor of 1e-3 keeps w off zero in a perspective view. The clamp below then holds a plane
    // beyond the near or far limit just inside clip space, where it is still drawn.
    const Vector4 plane = view.projection * Vector4(0, 0, std::max(planeDistance, 1e-3f), 1);
    const float clipDepth = std::clamp(plane.z / plane.w, -kJustInside, kJustInside);
    queue.AddList({&list, PixelsToClip(view.size, clipDepth)}, sortingOrder, planeDistance);
}

}  // namespace orb
