#pragma once

#include <functional>
#include <string>

namespace orb {

/// Runs `work` with whatever is written to standard error in the meantime held back from it, and returns that text.
/// For libraries that talk to the terminal on their own, in place of saying what went wrong through their interface.
std::string HoldingBackStandardError(const std::function<void()>& work);

}  // namespace orb
