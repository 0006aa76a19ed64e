// orbfall-synth FOLDER: makes every sound of the game. The build runs it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <future>

#include "ogg_writer.h"
#include "recipes.h"

namespace orb::synth {
namespace {

/// Leaves a straight line up to the knee and bends what lies above it under the ceiling, which keeps room for the
/// overshoot of the encoding.
float Limit(float sample) {
    constexpr float kKnee = 0.55f;
    constexpr float kRoom = 0.85f - kKnee;
    const float excess = std::abs(sample) - kKnee;
    return excess <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

Clip Master(const Recipe& recipe) {
    Clip clip = recipe.make();
    const float gain = std::pow(10.f, (recipe.loudness - clip.front().Loudness()) / 20);
    for (Wave& channel : clip) std::ranges::transform(channel.Gain(gain).samples, channel.samples.begin(), Limit);
    return clip;
}

void WriteAll(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const auto write = [&](const Recipe& recipe) { WriteOgg(Master(recipe), folder / (recipe.name + ".ogg")); };
    std::vector<std::future<void>> tunes;
    for (const Recipe& tune : Tunes()) tunes.push_back(std::async(std::launch::async, write, tune));
    std::ranges::for_each(Effects(), write);
    for (std::future<void>& tune : tunes) tune.get();
}

}  // namespace
}  // namespace orb::synth

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: orbfall-synth FOLDER\n", stderr);
        return 2;
    }
    try {
        orb::synth::WriteAll(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orbfall-synth: %s\n", error.what());
        return 1;
    }
}
