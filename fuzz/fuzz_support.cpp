/*
 * Gives the fuzz targets one engine on a simulated clock, a scratch file and a way to fail an
 * input, which is to print the reason and abort. The clock, engine and folder are function-local
 * statics, made at first use and kept from one input to the next.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/scene/engine.h"

namespace orb::fuzz {

void Expect(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "Broken: %s\n", promise);
    std::abort();
}

void StopAtErrors() {
    Log::SetSink([](LogLevel level, std::string_view text) {
        if (level != LogLevel::Error) return;
        // A string_view need not end in a zero, so the length is passed as the precision.
        std::fprintf(stderr, "Logged an error: %.*s\n", static_cast<int>(text.size()), text.data());
        std::abort();
    });
}

namespace {

SimulatedClock& Clock() {
    static SimulatedClock clock;
    return clock;
}

Engine& TheEngine() {
    // Calling Clock() here finishes the clock first, so at exit it is destroyed after the engine
    // that uses it.
    static Engine engine(Clock(), 1);
    return engine;
}

}  // namespace

void StartEngine() {
    TheEngine();
}

void RunFrame() {
    Clock().Sleep(1.0 / 60);
    TheEngine().RunFrame();
}

const char* WriteInput(std::string_view name, std::string_view text) {
    static TemporaryFolder folder;
    static std::string path;
    path = folder.PathOf(name);
    Expect(WriteFileAtomically(path, text, Durability::Cached), "the input can be written");
    // The pointer holds only until the next call, which overwrites `path`.
    return path.c_str();
}

}  // namespace orb::fuzz
