/*
 * Forks one child per job, keeps at most `atOnce` of them alive, and folds their exit codes into
 * one result.
 */
#include "courses/jobs.h"

#include <cstdio>
#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/fatal_error.h"
#include "engine/core/log.h"

namespace orb::courses {
namespace {

[[noreturn]] void RunAndExit(const Job& job) {
    bool succeeded = false;
    try {
        Guarded("orbfall-courses", [&] { succeeded = job(); });
    } catch (const FatalError& error) {
        Log::Error("{}", error.message);
    }
    // An error in the log fails the job even if it returned true. Exiting here keeps the child out
    // of the parent's loop.
    std::exit(succeeded && Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
}

bool WaitForOne() {
    int status = 0;
    // A zero status means a normal exit with code 0; a child killed by a signal counts as failed.
    return wait(&status) > 0 && status == 0;
}

}  // namespace

bool RunJobs(const std::vector<Job>& jobs, int atOnce) {
    bool succeeded = true;
    int running = 0;
    for (const Job& job : jobs) {
        for (; running >= atOnce; --running) succeeded &= WaitForOne();
        // Output still buffered here would be copied into the child and printed twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) RunAndExit(job);
        if (child < 0) throw FatalError{"Cannot start a process"};
        ++running;
    }
    for (; running > 0; --running) succeeded &= WaitForOne();
    return succeeded;
}

}  // namespace orb::courses
