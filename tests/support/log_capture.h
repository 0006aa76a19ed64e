#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace orb {

/// Holds the log while it lives. An error that the test did not take fails the test.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// How many lines, of any level, contain `text`.
    int Count(std::string_view text) const;
    /// The same, and those lines are forgotten: this is how a test expects an error.
    int Take(std::string_view text);

private:
    struct Line {
        LogLevel level;
        std::string text;
    };
    std::vector<Line> lines_;
};

}  // namespace orb
