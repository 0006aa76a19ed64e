/*
 * Forks a copy of the process for each piece of work and reduces the child's end to a bool.
 * RunProgram swaps that copy for another executable, while EarlierLaunch runs the given code in
 * it.
 */
#include "support/child_process.h"

#include <cstdio>
#include <memory>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orb {
namespace {

bool RunInChild(const std::function<int()>& work) {
    // Text still buffered at the fork would otherwise be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int result = work();
        std::fflush(nullptr);
        // _exit skips the static destructors and atexit handlers copied from the parent.
        _exit(result);
    }
    int status = 0;
    // A failed fork, a signal or a nonzero exit code all give false.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

bool RunProgram(const std::vector<std::string>& arguments) {
    const std::unique_ptr<FILE, int (*)(FILE*)> output(std::tmpfile(), std::fclose);
    const bool succeeded = RunInChild([&] {
        std::vector<char*> pointers;
        for (const std::string& argument : arguments) pointers.push_back(const_cast<char*>(argument.c_str()));
        pointers.push_back(nullptr);
        for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) dup2(fileno(output.get()), stream);
        // Returns only when the program could not be started.
        return execvp(pointers[0], pointers.data());
    });
    if (succeeded) return true;
    std::rewind(output.get());
    for (int c = 0; (c = std::fgetc(output.get())) != EOF;) std::putchar(c);
    return false;
}

void EarlierLaunch(const Action& launch) {
    const auto work = [&] {
        EXPECT_NO_THROW(launch());
        return static_cast<int>(testing::Test::HasFailure());
    };
    EXPECT_TRUE(RunInChild(work)) << "The earlier launch failed";
}

}  // namespace orb
