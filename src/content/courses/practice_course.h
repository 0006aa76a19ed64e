#pragma once

#include "engine/scene/template.h"

namespace orb {

/// A short level with one of everything that the ball must handle: a straight, a bend, a slope, a jump, ice, twin
/// rails and both kinds of checkpoint. It is built without the course tools, so it shows the play core alone.
Template PracticeCourse();

}  // namespace orb
