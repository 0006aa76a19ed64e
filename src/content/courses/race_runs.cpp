/*
 * Builds an asset path from a course's file name without its folder and extension.
 */
#include "content/courses/race_runs.h"

#include <filesystem>

#include <fmt/core.h>

namespace orb {

std::string RaceRunAsset(std::string_view course, int number) {
    return fmt::format("runs/{}/{}.xml", std::filesystem::path(course).stem().string(), number);
}

}  // namespace orb
