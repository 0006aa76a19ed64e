/*
 * Keeps one vorbisfile decoder open and turns it into 16-bit samples in the machine's own byte
 * order. The constructor refuses a file that will not open, has more than two channels or holds no
 * frames. Seek and Read share the decoder's position, so each Read goes on where the last one
 * stopped.
 */
#include "engine/audio/ogg_reader.h"

#include <bit>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/core/fatal_error.h"

namespace orb {

// Zeroed at the start, because ov_clear runs on it even when opening fails.
OggReader::OggReader(const std::string& path) : file_(new OggVorbis_File{}) {
    if (ov_fopen(path.c_str(), file_.get()) != 0 || Channels() > 2 || Frames() <= 0) {
        throw FatalError{"Cannot read the sound " + path};
    }
}

void OggReader::Close::operator()(OggVorbis_File* file) const {
    ov_clear(file);
    delete file;
}

int OggReader::Channels() const {
    return ov_info(file_.get(), 0)->channels;
}

int OggReader::SampleRate() const {
    return static_cast<int>(ov_info(file_.get(), 0)->rate);
}

std::int64_t OggReader::Frames() const {
    return ov_pcm_total(file_.get(), -1);
}

void OggReader::Seek(double seconds) {
    ov_pcm_seek(file_.get(), static_cast<std::int64_t>(seconds * SampleRate()));
}

std::vector<std::int16_t> OggReader::Read(std::int64_t frames, bool loop) {
    constexpr int kSampleBytes = sizeof(std::int16_t);
    std::vector<std::int16_t> samples(frames * Channels());
    std::size_t filled = 0;
    while (filled < samples.size()) {
        if (loop && ov_pcm_tell(file_.get()) >= Frames()) Seek(0);
        const long bytes = ov_read(file_.get(), reinterpret_cast<char*>(&samples[filled]),
                                   static_cast<int>(samples.size() - filled) * kSampleBytes,
                                   std::endian::native == std::endian::big, kSampleBytes, /*sgned=*/1, nullptr);
        // Zero is the end and a negative value an error; either way the samples decoded so far are
        // kept.
        if (bytes <= 0) break;
        filled += bytes / kSampleBytes;
    }
    samples.resize(filled);
    return samples;
}

}  // namespace orb
