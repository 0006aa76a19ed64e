/*
 * The caller and its helpers draw indexes from one atomic counter until it reaches `count`, so a
 * thread with short work simply takes more of it; a failure is kept while the other indexes still
 * run.
 */
#include "engine/core/side_by_side.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace orb {

void RunSideBySide(int count, int threads, const std::function<void(int)>& work) {
    std::atomic<int> next = 0;
    std::mutex failing;
    std::exception_ptr failure;
    const auto takeTurns = [&] {
        for (int i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (...) {
                const std::scoped_lock lock(failing);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    const int machine = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    {
        // Leaving this block joins the helpers, so `failure` can be read below without the lock.
        std::vector<std::jthread> helpers;
        // Starts at 1 because the caller is a worker too: 8 threads, 3 items and 4 cores give two
        // helpers.
        for (int helper = 1; helper < std::min({threads, count, machine}); ++helper) helpers.emplace_back(takeTurns);
        takeTurns();
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace orb
