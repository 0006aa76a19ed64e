#pragma once

#include <string_view>

namespace orb {

/// A line is written when the level in force is at least its own.
enum class ELogLevel { Error, Warning, Info, Silly };

/// The SDK's log, filtered by the level in `KavoSetting` (Info without one). A tag goes in front, in brackets.
class Debugger {
public:
    static void LogError(std::string_view message, std::string_view tag = {}) { Write(ELogLevel::Error, message, tag); }
    static void LogWarning(std::string_view message, std::string_view tag = {}) {
        Write(ELogLevel::Warning, message, tag);
    }
    static void LogInfo(std::string_view message, std::string_view tag = {}) { Write(ELogLevel::Info, message, tag); }
    static void LogSilly(std::string_view message, std::string_view tag = {}) { Write(ELogLevel::Silly, message, tag); }

private:
    static void Write(ELogLevel level, std::string_view message, std::string_view tag);
};

class AdDebugger {
public:
    static constexpr std::string_view DEBUG_TAG = "Ads";

    static void LogError(std::string_view message) { Debugger::LogError(message, DEBUG_TAG); }
    static void LogWarning(std::string_view message) { Debugger::LogWarning(message, DEBUG_TAG); }
    static void Log(std::string_view message) { Debugger::LogInfo(message, DEBUG_TAG); }
    static void LogSilly(std::string_view message) { Debugger::LogSilly(message, DEBUG_TAG); }
};

}  // namespace orb
