/*
 * Draws a course into a PNG, either as a plan from above or as a strip of the player's views. Both
 * ways start a `CourseRun` first, as the racing line and the screen exist only after that. The
 * plan replaces the game's camera with an overhead one fitted around the line; the strip lets the
 * autopilot play and copies the screen at each time asked for.
 */
#include "courses/commands.h"
#include "engine/render/graphics.h"
#include "engine/render/scene_camera.h"
#include "engine/render/sky.h"
#include "play/camera/orbit_camera.h"

namespace orb::courses {
namespace {

constexpr float kMargin = 14;

Bounds BoundsOf(const RacingLine& line) {
    // Starts from a point on the line, so that the world's origin is not drawn into the box.
    Bounds bounds{line.PositionAt(0)};
    for (const RacingLine::Point& point : line.Points()) bounds.Encapsulate(line.PositionAt(point.along));
    return bounds;
}

void LookDownOn(const Bounds& bounds) {
    // The game's own camera must not go on steering the view.
    OrbitCamera::GetInstance()->Enable(false);
    SkyMaterial clear = Environment::Sky();
    // Moves the haze far beyond the overhead camera's distance, so it does not veil the course.
    clear.hazeStart = 1e4f;
    clear.hazeEnd = 2e4f;
    Environment::SetSky(std::make_shared<SkyMaterial>(clear));

    // The half height must fit the depth, and the width once divided by the aspect. A course 200
    // wide and 60 deep on a square picture gives max(60, 200) / 2 + 14 = 114.
    const float halfHeight = std::max(bounds.size.z, bounds.size.x / Screen::Aspect()) / 2 + kMargin;
    Scene::Create("Overhead", bounds.center + kUp * (bounds.size.y + 50))
        .SetRotation(Euler(90, 0, 0))
        .Add<SceneCamera>(CameraSettings{.orthographic = true,
                                         .orthographicSize = halfHeight,
                                         .clear = CameraClear::SolidColor,
                                         .backgroundColor = Color::Hex(0x24406e),
                                         .shadows = false});
}

}  // namespace

void ShootOverhead(const std::string& course, const std::string& png, RunOptions options) {
    options.size = options.size.value_or(PixelSize{900, 900});
    CourseRun run(course, options);
    // Must come before `LookDownOn`, which reads the aspect to fit the course.
    Screen::SetAspectRange(0.01f, 100);
    LookDownOn(BoundsOf(*Ref(Scene::Find<RacingLine>())));
    run.driver.Shot(png);
}

void ShootRun(const std::string& course, const std::string& png, const std::vector<double>& seconds,
              const RunOptions& options) {
    CourseRun run(course, options);
    const double start = run.driver.Elapsed();
    Bitmap strip(Screen::Width() * static_cast<int>(seconds.size()), Screen::Height());
    for (size_t i = 0; i < seconds.size(); ++i) {
        // The run only moves forward, so the times should ascend: after 3, a time of 1 shows the
        // same frame again.
        while (run.driver.Elapsed() - start < seconds[i]) {
            run.autopilot.Steer();
            run.driver.RunFrame();
        }
        strip.Paste(Graphics::Screenshot(), Screen::Width() * static_cast<int>(i), 0);
    }
    strip.SavePng(png);
}

}  // namespace orb::courses
