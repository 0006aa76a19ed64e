#pragma once

#include <optional>

#include "engine/audio/ogg_reader.h"

namespace orb {

/// How a sound reaches the listener.
struct VoiceMix {
    float gain = 1;
    float pitch = 1;
    float pan = 0;  ///< -1 is left, 1 is right.
};

/// A whole clip, decoded and handed to OpenAL.
class SoundBuffer {
public:
    explicit SoundBuffer(const std::string& path);
    SoundBuffer(const SoundBuffer&) = delete;
    ~SoundBuffer();

    unsigned Id() const { return id_; }

private:
    unsigned id_ = 0;
};

/// One clip on its way to the speakers: an OpenAL source that plays from the moment it is made.
class Voice {
public:
    Voice(const SoundBuffer& buffer, double start, bool loop, const VoiceMix& mix);
    /// Decodes as it goes, a second or so ahead.
    Voice(OggReader stream, double start, bool loop, const VoiceMix& mix);
    Voice(const Voice&) = delete;
    ~Voice();

    void SetMix(const VoiceMix& mix);
    void SetLoop(bool loop);
    /// Turns the voice down and lets it end a moment later, since cutting it off would click.
    void Release();

    /// Keeps a stream fed. False once there is nothing more to hear.
    bool Update(float seconds);

private:
    Voice(bool loop, const VoiceMix& mix);
    void Queue(unsigned buffer);
    int Read(int property) const;

    unsigned source_ = 0;
    bool loop_;
    std::optional<float> releasedFor_;
    std::optional<OggReader> stream_;
    std::vector<unsigned> streamBuffers_;
};

}  // namespace orb
