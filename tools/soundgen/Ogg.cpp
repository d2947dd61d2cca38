/*
 * Encodes 16-bit mono samples into an Ogg Vorbis file and decodes such a file back into samples.
 * Writing runs in stages: samples go to the encoder in chunks, the encoder hands out blocks,
 * blocks become packets, and packets are gathered into pages for the file. The later stages are
 * drained after each chunk, and a failed write ends the loops through one flag, so control still
 * reaches the cleanup calls. Reading accepts only mono files at the rate the writer uses.
 */
#include "tools/soundgen/Ogg.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace soundgen {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChunk = 4096;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

bool WritePage(std::FILE* out, const ogg_page& page) {
    return std::fwrite(page.header, 1, size_t(page.header_len), out) == size_t(page.header_len) &&
           std::fwrite(page.body, 1, size_t(page.body_len), out) == size_t(page.body_len);
}

}  // namespace

std::optional<std::string> WriteOgg(const std::filesystem::path& path, const std::vector<std::int16_t>& samples,
                                    float quality) {
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(path.string().c_str(), "wb"));
    if (!out) return "cannot open the file for writing";

    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, kSampleRate, quality) != 0) {
        vorbis_info_clear(&info);
        return "the Vorbis encoder refused the settings";
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    bool ok = true;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // The headers on pages of their own, as the format asks.
    while (ok && ogg_stream_flush(&stream, &page) != 0) ok = WritePage(out.get(), page);

    // Feeds the samples in chunks, then the end of the stream (a count of 0).
    size_t at = 0;
    bool ended = false;
    while (ok && !ended) {
        const size_t n = std::min(samples.size() - at, size_t(kChunk));
        // Empty input comes here at once and yields a file with headers and no audio. Otherwise
        // 10000 samples go in as 4096, 4096 and 1808, then the 0 that lets the encoder release
        // what it still holds.
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);
            ended = true;
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, int(n));
            for (size_t i = 0; i < n; ++i) buffer[0][i] = float(samples[at + i]) / 32768.f;
            vorbis_analysis_wrote(&dsp, int(n));
            at += n;
        }
        // A chunk may complete no block or several, as the encoder keeps samples back until it has
        // enough for a block.
        while (ok && vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (ok && vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ok && ogg_stream_pageout(&stream, &page) != 0) ok = WritePage(out.get(), page);
            }
        }
    }
    while (ok && ogg_stream_flush(&stream, &page) != 0) ok = WritePage(out.get(), page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // fflush() forces out what stdio still buffers, so a write that fails this late is reported;
    // FileCloser drops the result of fclose().
    if (!ok || std::fflush(out.get()) != 0) return "writing the file failed";
    return std::nullopt;
}

std::optional<std::vector<std::int16_t>> ReadOgg(const std::filesystem::path& path, std::string& error) {
    OggVorbis_File file;
    if (ov_fopen(path.string().c_str(), &file) != 0) {
        error = "not a readable Ogg Vorbis file";
        return std::nullopt;
    }
    const vorbis_info* info = ov_info(&file, -1);
    if (!info || info->channels != 1 || info->rate != kSampleRate) {
        ov_clear(&file);
        error = "not mono at 44100 Hz";
        return std::nullopt;
    }
    std::vector<std::int16_t> samples;
    char buffer[8192];
    int section = 0;
    for (;;) {
        const long got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section);
        if (got == 0) break;
        if (got < 0) {
            ov_clear(&file);
            error = "the stream is damaged";
            return std::nullopt;
        }
        // ov_read() is asked for little-endian, signed 16-bit samples and returns a count of
        // bytes. Each pair is joined low byte first, through std::uint8_t because a signed char
        // would spread its sign bit over the high byte: 0x34, 0x12 gives 0x1234, and 0xFF, 0xFF
        // gives -1.
        for (long i = 0; i + 1 < got; i += 2)
            samples.push_back(std::int16_t(std::uint16_t(std::uint8_t(buffer[i])) |
                                           std::uint16_t(std::uint16_t(std::uint8_t(buffer[i + 1])) << 8)));
    }
    ov_clear(&file);
    return samples;
}

}  // namespace soundgen
