#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/system.h"

namespace orb {

/// A stretch of the mix.
struct Recording {
    std::vector<float> left;
    std::vector<float> right;

    /// The root mean square of both channels.
    float Level() const;
    float LeftLevel() const;
    float RightLevel() const;
    float Peak() const;
};

/// Listens to the running engine through OpenAL's loopback device. `Engine::Get<SoundProbe>()` starts it; do that
/// before anything plays.
class SoundProbe final : public System {
public:
    struct Start {
        std::string clip;
        float volume;
    };

    SoundProbe();

    /// What the speakers would have played since the last call.
    Recording Take() { return std::exchange(recording_, {}); }
    /// The clips and one-shots that were started since the last call.
    std::vector<Start> TakeStarts() { return std::exchange(starts_, {}); }

    void OnBeforeDraw() override;

private:
    Recording recording_;
    std::vector<Start> starts_;
    double samplesDue_ = 0;
};

}  // namespace orb
