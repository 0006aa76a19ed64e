#pragma once

#include "engine/scene/template.h"

namespace orb {

/// The ready-made map that a file describes. Instantiating it reads the file, and throws a `CourseError` if it is
/// wrong.
Template MetaMapTemplate(const std::string& file);

}  // namespace orb
