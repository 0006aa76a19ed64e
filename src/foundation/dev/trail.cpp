/*
 * Puts its object under the mouse on each frame; a press of Space changes the trail's colours and
 * width.
 */
#include "foundation/dev/trail.h"

#include "engine/platform/input.h"
#include "engine/render/ribbon_renderer.h"
#include "engine/render/scene_camera.h"
#include "engine/scene/scene_object.h"

namespace orb {
namespace {

constexpr Color kGreen{0, 1, 0, 1};
constexpr float kWideEnd = 3;

}  // namespace

void Trail::OnFirstFrame() {
    trail = Object().Get<TrailRenderer>();
    Input::SetCursorMode(CursorMode::Hidden);
}

void Trail::OnFrame() {
    Object().SetPosition(SceneCamera::Main()->ScreenToWorldPoint(Vector3(Input::MousePosition(), 0)));
    if (!Input::Keyboard(Key::Space).pressed) return;
    std::vector<Color>& colors = trail->colors;
    // Two entries keep the green front apart from the far end. The front is copied because
    // `assign` must not get a reference into its own vector.
    if (colors.size() < 2) colors.assign(2, colors.empty() ? kWhite : Color(colors.front()));
    colors.front() = kGreen;
    trail->endWidth = kWideEnd;
}

}  // namespace orb
