#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace orb {

enum class LogLevel { Info, Warning, Error };

/// The log. An error means a fault in the program or its content, and fails a test or a tool's run; trouble that
/// the game is made to live with (no network, a damaged save) is a warning.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    static void Write(LogLevel level, std::string_view text);

    /// Sends the lines elsewhere; an empty sink means standard error again.
    static void SetSink(Sink sink);
    /// How many errors this process has logged.
    static int ErrorCount();
};

/// Runs `work`, and logs an exception as an error in place of passing it on.
template <class Work>
void Guarded(std::string_view what, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", what, error.what());
    }
}

}  // namespace orb
