#pragma once

#include <string>
#include <vector>

#include "drive/autopilot/autopilot.h"

namespace orb::courses {

struct RunOptions {
    drive::Skill skill;
    uint64_t seed = 1;
    int fps = drive::Driver::kDefaultFps;
    std::optional<PixelSize> size;
};

/// Every course that ships, by its name among the assets.
std::vector<std::string> AllCourses();

/// A launch of the game into one course, with the ball ready at its start. A course is named by its place among
/// the assets ("courses/meta/001.json"), or by the path of any file.
class CourseRun {
public:
    CourseRun(const std::string& course, const RunOptions& options);

    drive::Driver driver;
    drive::Autopilot autopilot;
    double loadMilliseconds = 0;  ///< Of real time, up to the moment at which the level is ready.
};

}  // namespace orb::courses
