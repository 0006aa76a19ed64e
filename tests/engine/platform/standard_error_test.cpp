/*
 * Checks that what is written to standard error during a piece of work comes back as a string, and
 * that the descriptor then leads to its former file again, even if the work throws.
 */
#include "engine/platform/standard_error.h"

#include <cstdio>
#include <stdexcept>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orb {
namespace {

/// What standard error is at the moment.
std::pair<dev_t, ino_t> StandardError() {
    struct stat status {};
    ::fstat(STDERR_FILENO, &status);
    // Device and inode together identify a file, so equal pairs mean the same target.
    return {status.st_dev, status.st_ino};
}

TEST(StandardError, IsHeldBackWhileWorkRunsAndThenGivenBack) {
    const auto before = StandardError();
    const std::string held = HoldingBackStandardError([] {
        std::fprintf(stderr, "through the stream, ");
        ::write(STDERR_FILENO, "straight to the file", 20);
    });
    EXPECT_EQ(held, "through the stream, straight to the file");
    EXPECT_EQ(StandardError(), before);

    EXPECT_THROW(HoldingBackStandardError([] { throw std::runtime_error("failed"); }), std::runtime_error);
    EXPECT_EQ(StandardError(), before);
}

}  // namespace
}  // namespace orb
