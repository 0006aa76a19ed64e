#pragma once

#include "courses/course_run.h"

namespace orb::courses {

/// Plays a course and prints one line of JSON about it; each fall is logged with its place. True when it was finished.
bool Prove(const std::string& course, const RunOptions& options);

/// Records one opponent of a race map, counted from 1, among the assets: those of `assetFolder`, or the program's own.
bool Record(const std::string& course, int number, RunOptions options, const std::string& assetFolder);

/// Draws a course from above.
void ShootOverhead(const std::string& course, const std::string& png, RunOptions options);
/// Draws what the player sees at those times of the autopilot's run, side by side.
void ShootRun(const std::string& course, const std::string& png, const std::vector<double>& seconds,
              const RunOptions& options);

}  // namespace orb::courses
