#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// What every fuzz target shares. A target defines `LLVMFuzzerTestOneInput`, and fails an input by aborting.
namespace orb::fuzz {

/// The input as text.
inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Aborts unless `holds`. A reader's promise that a crash would not show, such as reading back what it wrote.
void Expect(bool holds, const char* promise);

/// Silences the log, but aborts at the first error: a reader answers a bad input with a warning, never an error.
void StopAtErrors();

/// An engine on a simulated clock, with a temporary data folder, made once for the process.
void StartEngine();
/// Runs a frame of that engine, which frees what was destroyed.
void RunFrame();

/// A file in a temporary folder of the process, which holds `text`.
const char* WriteInput(std::string_view name, std::string_view text);

}  // namespace orb::fuzz
