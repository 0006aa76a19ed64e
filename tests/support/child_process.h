#pragma once

#include <string>
#include <vector>

#include "engine/core/action.h"

namespace orb {

/// Runs a program to its end; true when it succeeded. Its output is shown only when it did not.
bool RunProgram(const std::vector<std::string>& arguments);

/// Runs `launch` in a copy of this process, so that it leaves nothing behind but files. Its failures fail the test.
/// Call it before this process has started an engine of its own.
void EarlierLaunch(const Action& launch);

}  // namespace orb
