#pragma once

#include "engine/scene/template.h"

namespace orb {

/// An arena level has "arena" in its name or in that of its folder; any other course file is a ready-made map.
bool IsArenaCourse(std::string_view file);

/// The course that a file of either kind describes. "practice" is the practice course.
Template CourseTemplate(const std::string& file);

}  // namespace orb
