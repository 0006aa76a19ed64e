#pragma once

#include "engine/scene/template.h"

namespace orb {

/// A scene with one course and the play core but no game round it: falls are free, and a finish starts it over.
/// It is for developers, tools and tests.
void BuildCourseScene(const Template& course);

}  // namespace orb
