#pragma once

#include <functional>

namespace orb {

/// Runs `work(i)` for each `i` from 0 to below `count`, on up to `threads` threads at once, the caller's among them,
/// and returns when all are done. Each `i` must touch only what is its own. The first failure is thrown at the end.
void RunSideBySide(int count, int threads, const std::function<void(int)>& work);

}  // namespace orb
