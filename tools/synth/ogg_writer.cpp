/*
 * Encodes a clip with libvorbis and writes it to a file as a single Ogg stream. Samples pass
 * through in chunks: the analysis turns them into blocks, blocks become packets, packets fill
 * pages, and pages go to the output. The headers are written on construction, and Encode also ends
 * the stream, so it is called once.
 */
#include "ogg_writer.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace orb::synth {
namespace {

constexpr float kQuality = 0.5f;
constexpr std::size_t kChunkSamples = 4096;

class Encoder {
public:
    Encoder(std::ostream& out, long channels) : out(out) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, channels, kSampleRate, kQuality) != 0) {
            throw std::runtime_error("the encoder refuses the format");
        }
        vorbis_analysis_init(&state, &info);
        vorbis_block_init(&state, &block);
        ogg_stream_init(&stream, 1);
        WriteHeaders();
    }
    // The libvorbis structs hold pointers to memory that is freed below, so a copy would free it
    // twice.
    Encoder(const Encoder&) = delete;
    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&state);
        vorbis_info_clear(&info);
    }

    void Encode(const Clip& clip) {
        const std::size_t length = clip.front().samples.size();
        for (std::size_t start = 0; start < length; start += kChunkSamples) {
            const int count = static_cast<int>(std::min(kChunkSamples, length - start));
            float** buffer = vorbis_analysis_buffer(&state, count);
            // The buffer is one pointer per channel, so the clip needs as many channels as the
            // encoder was set up with, each as long as the first.
            for (const Wave& channel : clip) std::copy_n(&channel.samples[start], count, *buffer++);
            Submit(count);
        }
        Submit(0);
    }

private:
    void WriteHeaders() {
        vorbis_comment comment{};
        ogg_packet headers[3];
        vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
        // The flush ends the page early, since Vorbis wants its audio to start on a fresh one.
        WritePages(ogg_stream_flush);
    }

    /// A count of zero ends the stream.
    void Submit(int count) {
        vorbis_analysis_wrote(&state, count);
        // A chunk may complete several blocks or none; the rest waits inside the library.
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&block, &packet);
            ogg_stream_packetin(&stream, &packet);
        }
        WritePages(ogg_stream_pageout);
    }

    void WritePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; nextPage(&stream, &page) != 0;) {
            out.write(reinterpret_cast<const char*>(page.header), page.header_len);
            out.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    std::ostream& out;
    vorbis_info info;
    vorbis_dsp_state state;
    vorbis_block block;
    ogg_stream_state stream;
};

}  // namespace

void WriteOgg(const Clip& clip, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    Encoder(out, std::ssize(clip)).Encode(clip);
    // A file that did not open and a write that failed both leave the stream in a failed state, so
    // one check at the end covers them.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace orb::synth
