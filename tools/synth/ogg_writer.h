#pragma once

#include <filesystem>

#include "wave.h"

namespace orb::synth {

/// Writes the clip as Ogg Vorbis, or throws.
void WriteOgg(const Clip& clip, const std::filesystem::path& file);

}  // namespace orb::synth
