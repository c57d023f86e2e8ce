/*
 * Converts between interleaved float samples and Ogg Vorbis files. Writing passes chunks of
 * samples to the encoder, takes finished blocks out as packets, and packs those into pages that go
 * to disk as they fill. The frame count of the sound decides where the stream ends, even when more
 * was fed. Reading decodes piece by piece until the library reports the end.
 */
#include "Audio.h"

#include <algorithm>
#include <cstdio>
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

namespace audio {

namespace {

// Without `flush`, pages come out only when libogg deems them full enough, and the rest waits in
// the stream; with it, a part-filled page is forced out too.
bool writePages(std::FILE* out, ogg_stream_state& stream, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        if (std::fwrite(page.header, 1, page.header_len, out) !=
                static_cast<size_t>(page.header_len) ||
            std::fwrite(page.body, 1, page.body_len, out) != static_cast<size_t>(page.body_len))
            return false;
    }
    return true;
}

} // namespace

bool writeOgg(const std::string& path, const Audio& sound, float quality, int serial, bool loop) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, sound.channels, sound.rate, quality) != 0) {
        vorbis_info_clear(&info);
        std::fclose(out);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebooks);
    // Vorbis wants audio to begin on a fresh page, so the three headers are flushed before the
    // first audio packet goes in.
    bool ok = writePages(out, stream, true);

    // A loop's end is coded as it runs on into its start: the encoder is given the start
    // once more, and the stream ends (its last packet's granule position) at the loop's
    // end, where decoders cut it. Without the run-on the encoder guesses what follows
    // and the seam clicks.
    const std::size_t frames = sound.frames();
    // A loop of 44100 frames feeds 52292, one of 5000 feeds 10000: the run-on is never longer than
    // the loop.
    const std::size_t fed = loop ? frames + std::min<std::size_t>(frames, 8192) : frames;
    const std::size_t chunk = 4096;
    bool ended = false;
    for (std::size_t start = 0; ok && !ended; start += chunk) {
        // 10000 frames without a loop go in as 4096, 4096, 1808 and then 0. That final 0 tells the
        // encoder that the input is over, so it must be sent. An empty sound starts with it and
        // never reaches the modulo by `frames`.
        const std::size_t count = start < fed ? std::min(chunk, fed - start) : 0;
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (std::size_t i = 0; i < count; ++i)
                for (int c = 0; c < sound.channels; ++c)
                    buffer[c][i] = sound.at((start + i) % frames, c);
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        while (!ended && vorbis_analysis_blockout(&dsp, &block) == 1) {
            // The null packet leaves the output to the bitrate stage, from which the inner loop
            // collects it.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (!ended && vorbis_bitrate_flushpacket(&dsp, &packet)) {
                // The granule position counts the frames complete after this packet. The first to
                // reach `frames` is set to exactly that and marked as last, before packetin copies
                // both values; what remains of a run-on is dropped.
                if (packet.granulepos >= static_cast<ogg_int64_t>(frames)) {
                    packet.granulepos = static_cast<ogg_int64_t>(frames);
                    packet.e_o_s = 1;
                    ended = true;
                }
                ogg_stream_packetin(&stream, &packet);
                ok = ok && writePages(out, stream, false);
            }
        }
        if (count == 0) break;
    }
    ok = ok && writePages(out, stream, true);
    // `info` is cleared last because the encoder state refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // fclose stands first so that the file is closed even after a failure; it also reports errors
    // from writing out buffered data.
    return std::fclose(out) == 0 && ok;
}

bool readOgg(const std::string& path, Audio& into) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return false;
    vorbis_info* info = ov_info(&file, -1);
    into.rate = static_cast<int>(info->rate);
    into.channels = info->channels;
    into.samples.clear();
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // Returns frames per channel, often fewer than asked for. The buffers belong to the
        // library and hold only until the next call, so they are copied at once.
        long got = ov_read_float(&file, &pcm, 4096, &section);
        // A gap in the data counts as failure too; `into` then keeps what was decoded before it.
        if (got < 0) {
            ov_clear(&file);
            return false;
        }
        if (got == 0) break;
        for (long i = 0; i < got; ++i)
            for (int c = 0; c < into.channels; ++c)
                into.samples.push_back(pcm[c][i]);
    }
    ov_clear(&file);
    return true;
}

} // namespace audio
