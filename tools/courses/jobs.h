#pragma once

#include <functional>
#include <vector>

namespace orb::courses {

/// Gives whether it succeeded.
using Job = std::function<bool()>;

/// Runs each job in a process of its own, since one process holds one launch, and `atOnce` of them at a time.
/// True when all succeeded.
bool RunJobs(const std::vector<Job>& jobs, int atOnce);

}  // namespace orb::courses
