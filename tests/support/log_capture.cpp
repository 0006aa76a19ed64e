/*
 * Gathers log lines through the global sink, and turns each error still held at destruction into a
 * test failure.
 */
#include "support/log_capture.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace orb {
namespace {

auto Containing(std::string_view text) {
    return [text](const auto& line) { return line.text.find(text) != std::string::npos; };
}

}  // namespace

LogCapture::LogCapture() {
    // The sink keeps `this`, so the object must stay where it is until its destructor removes the
    // sink.
    Log::SetSink([this](LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); });
}

LogCapture::~LogCapture() {
    Log::SetSink({});
    for (const Line& line : lines_) {
        if (line.level == LogLevel::Error) ADD_FAILURE() << "An error was logged: " << line.text;
    }
}

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(lines_, Containing(text)));
}

int LogCapture::Take(std::string_view text) {
    return static_cast<int>(std::erase_if(lines_, Containing(text)));
}

}  // namespace orb
