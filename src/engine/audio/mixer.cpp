#include "engine/audio/mixer.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/sound_clip.h"
#include "engine/platform/standard_error.h"

namespace orb {
namespace {

constexpr std::size_t kMostVoices = 96;
/// Longer clips are streamed; shorter ones are decoded when first heard, and kept.
constexpr double kLongestBufferedSeconds = 10;

/// Writes back what was held from standard error but the sound libraries' own complaints, so that another thread's
/// lines written meanwhile are not lost.
void PassOnAllBut(std::string_view soundLibraryLines) {
    for (std::string_view rest = soundLibraryLines; !rest.empty();) {
        const std::size_t end = std::min(rest.find('\n'), rest.size() - 1);
        const std::string_view line = rest.substr(0, end + 1);
        rest.remove_prefix(end + 1);
        if (!line.starts_with("ALSA lib") && !line.starts_with("AL lib") && !line.starts_with("[ALSOFT]")) {
            std::fwrite(line.data(), 1, line.size(), stderr);
        }
    }
}

}  // namespace

struct Mixer::Device {
    Device(ALCdevice* device, const ALCint* attributes)
        : handle(device), context(device ? alcCreateContext(device, attributes) : nullptr) {}
    Device(const Device&) = delete;
    ~Device() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (handle) alcCloseDevice(handle);
    }

    ALCdevice* handle;
    ALCcontext* context;
};

std::unique_ptr<Mixer> Mixer::OpenSpeakers() {
    // Head-related filters would colour every effect, though nearly all of them have no direction.
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    // The sound back ends print to the terminal why each one failed; a null mixer says all that the game needs.
    std::unique_ptr<Mixer> mixer;
    PassOnAllBut(
        HoldingBackStandardError([&] { mixer = Use(std::make_unique<Device>(alcOpenDevice(nullptr), attributes)); }));
    return mixer;
}

std::unique_ptr<Mixer> Mixer::OpenLoopback(int sampleRate) {
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,           ALC_FREQUENCY,   sampleRate,
                                 ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};
    return Use(std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr), attributes));
}

std::unique_ptr<Mixer> Mixer::Use(std::unique_ptr<Device> device) {
    if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;
    alDistanceModel(AL_NONE);
    return std::unique_ptr<Mixer>(new Mixer(std::move(device)));
}

Mixer::Mixer(std::unique_ptr<Device> device) : device_(std::move(device)) {}

Mixer::~Mixer() = default;

std::weak_ptr<Voice> Mixer::Start(const SoundClip& clip, double start, bool loop, const VoiceMix& mix) {
    if (voices_.size() >= kMostVoices) return {};
    if (clip.Length() > kLongestBufferedSeconds) {
        return voices_.emplace_back(std::make_shared<Voice>(OggReader(clip.Path()), start, loop, mix));
    }
    const SoundBuffer& buffer = buffers_.try_emplace(clip.Path(), clip.Path()).first->second;
    return voices_.emplace_back(std::make_shared<Voice>(buffer, start, loop, mix));
}

void Mixer::Update(float seconds) {
    std::erase_if(voices_, [seconds](const std::shared_ptr<Voice>& voice) { return !voice->Update(seconds); });
}

void Mixer::SetPaused(bool paused) {
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device_->handle);
}

void Mixer::Render(std::span<float> samples) {
    alcRenderSamplesSOFT(device_->handle, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

}  // namespace orb
