/*
 * Pulls the mix out of the sound system in step with game time and stores it per channel, next to
 * a list of started clips. The level functions then measure what was recorded.
 */
#include "support/sound_probe.h"

#include <cmath>
#include <numeric>

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_system.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"

namespace orb {
namespace {

float RootMeanSquare(const std::vector<float>& samples) {
    // The 0.0 makes the sum run in double. `samples` must not be empty, or the mean is 0 / 0.
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return static_cast<float>(std::sqrt(energy / samples.size()));
}

}  // namespace

float Recording::Level() const {
    // Levels of 0.3 and 0.4 give 0.5 / 1.414, about 0.354.
    return std::hypot(LeftLevel(), RightLevel()) / std::sqrt(2.0f);
}

float Recording::LeftLevel() const {
    return RootMeanSquare(left);
}

float Recording::RightLevel() const {
    return RootMeanSquare(right);
}

float Recording::Peak() const {
    float peak = 0;
    for (size_t i = 0; i < left.size(); ++i) peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
    return peak;
}

SoundProbe::SoundProbe() {
    SoundSystem& sounds = Engine::Get<SoundSystem>();
    sounds.OpenLoopback();
    sounds.clipStarted.Subscribe(this, [this](const SoundClip& clip, float volume) {
        starts_.push_back({clip.Name(), volume});
    });
}

void SoundProbe::OnBeforeDraw() {
    samplesDue_ += Time::UnscaledDelta() * SoundSystem::kLoopbackRate;
    const auto count = static_cast<size_t>(samplesDue_);
    // The fraction is carried over: of 100.4 samples due, 100 are rendered and 0.4 waits for the
    // next frame.
    samplesDue_ -= count;

    // Left and right samples alternate.
    std::vector<float> mix(2 * count);
    Engine::Get<SoundSystem>().RenderLoopback(mix);
    for (size_t i = 0; i < count; ++i) {
        recording_.left.push_back(mix[2 * i]);
        recording_.right.push_back(mix[2 * i + 1]);
    }
}

}  // namespace orb
