#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct OggVorbis_File;

namespace orb {

/// Decodes a mono or stereo Ogg Vorbis file piece by piece. A frame is one sample of each channel.
class OggReader {
public:
    /// A file that is missing or is no such sound is a FatalError.
    explicit OggReader(const std::string& path);

    int Channels() const;
    int SampleRate() const;
    std::int64_t Frames() const;
    double Seconds() const { return static_cast<double>(Frames()) / SampleRate(); }

    void Seek(double seconds);
    /// The next frames, interleaved. Fewer than asked for means that the file has ended, unless it `loop`s.
    std::vector<std::int16_t> Read(std::int64_t frames, bool loop = false);

private:
    struct Close {
        void operator()(OggVorbis_File* file) const;
    };
    std::unique_ptr<OggVorbis_File, Close> file_;
};

}  // namespace orb
