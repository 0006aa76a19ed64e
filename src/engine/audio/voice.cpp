/*
 * Plays one sound on one OpenAL source, either from a shared buffer that holds the whole clip or
 * from a ring of small buffers refilled from an OggReader. Whether stream_ is set tells the two
 * apart. Update must run regularly, since it refills the stream, and its false return tells the
 * mixer to drop the voice.
 */
#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>

#include <AL/al.h>
#include <AL/alext.h>

namespace orb {
namespace {

/// Many small pieces: decoding one hardly shows in a frame, and together they outlast a slow one.
constexpr int kStreamBuffers = 16;
// At 44100 Hz the 16 buffers hold 65536 frames, about 1.5 seconds.
constexpr int kStreamBufferFrames = 4096;
constexpr float kReleaseSeconds = 0.1f;

/// False when the reader had nothing left.
bool Fill(ALuint buffer, OggReader& reader, std::int64_t frames, bool loop) {
    const std::vector<std::int16_t> samples = reader.Read(frames, loop);
    if (samples.empty()) return false;
    alBufferData(buffer, reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof samples[0]), reader.SampleRate());
    return true;
}

}  // namespace

SoundBuffer::SoundBuffer(const std::string& path) {
    OggReader reader(path);
    alGenBuffers(1, &id_);
    Fill(id_, reader, reader.Frames(), false);
}

SoundBuffer::~SoundBuffer() {
    alDeleteBuffers(1, &id_);
}

Voice::Voice(bool loop, const VoiceMix& mix) : loop_(loop) {
    alGenSources(1, &source_);
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    SetMix(mix);
}

Voice::Voice(const SoundBuffer& buffer, double start, bool loop, const VoiceMix& mix) : Voice(loop, mix) {
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer.Id()));
    alSourcef(source_, AL_SEC_OFFSET, static_cast<float>(start));
    SetLoop(loop);
    alSourcePlay(source_);
}

Voice::Voice(OggReader stream, double start, bool loop, const VoiceMix& mix) : Voice(loop, mix) {
    stream_ = std::move(stream);
    stream_->Seek(start);
    streamBuffers_.resize(kStreamBuffers);
    alGenBuffers(kStreamBuffers, streamBuffers_.data());
    // A clip with little left fills only some of these; the others stay out of the queue.
    for (ALuint buffer : streamBuffers_) Queue(buffer);
    alSourcePlay(source_);
}

Voice::~Voice() {
    // The source goes first, as OpenAL refuses to delete a buffer that a source still uses.
    alDeleteSources(1, &source_);
    alDeleteBuffers(static_cast<ALsizei>(streamBuffers_.size()), streamBuffers_.data());
}

// Distance is already in the gain, so OpenAL is only told a direction: on the unit circle, ahead of its listener.
void Voice::SetMix(const VoiceMix& mix) {
    alSourcef(source_, AL_GAIN, mix.gain);
    alSourcef(source_, AL_PITCH, mix.pitch);
    // A pan of 0.6 gives z = -0.8. The max keeps the root real if rounding takes the pan just past
    // 1.
    alSource3f(source_, AL_POSITION, mix.pan, 0, -std::sqrt(std::max(1 - mix.pan * mix.pan, 0.0f)));
}

void Voice::SetLoop(bool loop) {
    loop_ = loop;
    // A stream loops in its reader instead: AL_LOOPING would repeat the queued pieces and never
    // hand them back for refilling.
    if (!stream_) alSourcei(source_, AL_LOOPING, loop);
}

void Voice::Release() {
    // The voice is silenced but not yet stopped; Update lets it go once kReleaseSeconds have
    // passed. A later SetMix would make it audible again.
    alSourcef(source_, AL_GAIN, 0);
    releasedFor_ = 0;
}

bool Voice::Update(float seconds) {
    // With frames of 0.04 s the count goes 0.04, 0.08, 0.12, so the third update ends it.
    if (releasedFor_) return (*releasedFor_ += seconds) < kReleaseSeconds;
    const bool playing = Read(AL_SOURCE_STATE) == AL_PLAYING;
    if (!stream_) return playing;

    for (int played = Read(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        Queue(buffer);
    }
    // A stream is over when its queue is empty, not when the source stops, which also happens when
    // refilling came too late.
    if (Read(AL_BUFFERS_QUEUED) == 0) return false;
    if (!playing) alSourcePlay(source_);  // It ran dry during a long frame.
    return true;
}

void Voice::Queue(unsigned buffer) {
    // At the end of the file the buffer is left unqueued, so the queue drains; streamBuffers_
    // still lists it for deletion.
    if (Fill(buffer, *stream_, kStreamBufferFrames, loop_)) alSourceQueueBuffers(source_, 1, &buffer);
}

int Voice::Read(int property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

}  // namespace orb
