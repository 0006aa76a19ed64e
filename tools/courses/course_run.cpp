/*
 * Starts the game straight into one course by registering a scene called "Course" that builds it,
 * then runs frames until the level is loaded and the ball can be steered, so a finished
 * constructor means a playable run.
 */
#include "courses/course_run.h"

#include <filesystem>

#include "content/courses/course_file.h"
#include "content/courses/course_scene.h"
#include "drive/drive_error.h"
#include "engine/assets/asset_files.h"
#include "engine/core/log.h"
#include "play/run/game.h"

namespace orb::courses {
namespace {

LaunchOptions LaunchFor(const std::string& course, const RunOptions& options) {
    return {.arena = IsArenaCourse(course), .scene = "Course", .size = options.size, .seed = options.seed};
}

Action SceneOf(const std::string& course) {
    // A name that is not among the assets is taken as a file path and made absolute, so it no
    // longer depends on the working directory.
    const std::string file = AssetFiles::Exists(course) ? course : std::filesystem::absolute(course).string();
    return [file] { Scene::Register("Course", [file] { BuildCourseScene(CourseTemplate(file)); }); };
}

}  // namespace

std::vector<std::string> AllCourses() {
    std::vector<std::string> all;
    for (const char* folder : {"courses/meta", "courses/race", "courses/bonus", "courses/arena"}) {
        std::ranges::copy(AssetFiles::List(folder), std::back_inserter(all));
    }
    return all;
}

CourseRun::CourseRun(const std::string& course, const RunOptions& options)
    : driver(LaunchFor(course, options), options.fps, SceneOf(course)), autopilot(driver, options.skill) {
    // A wall clock, unlike the driver's simulated time.
    const SystemClock stopwatch;
    const bool loaded = driver.WaitUntil([] { return !Game::IsLevelLoading(); });
    loadMilliseconds = stopwatch.Elapsed() * 1000;
    // The order matters: a load that failed or logged an error throws at once, without waiting for
    // a ball.
    if (!loaded || Log::ErrorCount() > 0 || !driver.WaitUntil(drive::Autopilot::CanSteer)) {
        throw drive::DriveError(course + " cannot be played");
    }
}

}  // namespace orb::courses
