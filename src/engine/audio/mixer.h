#pragma once

#include <map>
#include <memory>
#include <span>

#include "engine/audio/voice.h"

namespace orb {

class SoundClip;

/// An open OpenAL device and everything that is playing on it.
class Mixer {
public:
    /// Null when the machine has no sound device that works.
    static std::unique_ptr<Mixer> OpenSpeakers();
    /// A device that mixes only when `Render` asks. Null when OpenAL has none.
    static std::unique_ptr<Mixer> OpenLoopback(int sampleRate);
    ~Mixer();

    /// The voice lives until it has played out or is released. With too many at once there is none.
    std::weak_ptr<Voice> Start(const SoundClip& clip, double start, bool loop, const VoiceMix& mix);
    void Update(float seconds);
    /// Holds every voice where it is.
    void SetPaused(bool paused);

    /// Loopback only: mixes the next samples, left and right in turn.
    void Render(std::span<float> samples);

private:
    struct Device;
    explicit Mixer(std::unique_ptr<Device> device);
    static std::unique_ptr<Mixer> Use(std::unique_ptr<Device> device);

    // Voices use buffers and buffers use the device, hence this order.
    std::unique_ptr<Device> device_;
    std::map<std::string, SoundBuffer> buffers_;
    std::vector<std::shared_ptr<Voice>> voices_;
};

}  // namespace orb
