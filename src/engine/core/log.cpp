/*
 * Counts errors and passes each line to the current sink, or to standard error when none is set.
 * The sink and the count are shared by the whole process.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace orb {
namespace {

Log::Sink currentSink;
int errorCount = 0;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    // Counted before the sink is called, so a sink can't hide an error from ErrorCount.
    if (level == LogLevel::Error) ++errorCount;
    if (currentSink) return currentSink(level, text);
    // A string_view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

void Log::SetSink(Sink sink) {
    currentSink = std::move(sink);
}

int Log::ErrorCount() {
    return errorCount;
}

}  // namespace orb
