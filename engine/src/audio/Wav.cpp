// The WAV reader and writer behind LoadWav and SaveWav. Only what the game's sounds use:
// 16-bit PCM, one or two channels. Multi-byte fields are little-endian and are assembled byte
// by byte, so the code does not depend on the host's byte order.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/data/DataFiles.h"

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxSampleRate = 384000;

uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
// Each byte is widened to 32 bits unsigned before its shift, because a top byte of 0x80 or more
// shifted by 24 would not fit a signed int.
uint32_t Read32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>((v >> shift) & 0xFF));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

struct Format {
    uint16_t tag = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t blockAlign = 0;
    uint16_t bits = 0;
};

// The result of ParseWav: either a clip, possibly marked truncated, or an error text.
struct Parsed {
    std::optional<AudioClip> clip;
    std::string error;       // why there is no clip
    bool truncated = false;  // the data chunk ran past the end of the file
};

Parsed Fail(std::string why) { return Parsed{std::nullopt, std::move(why), false}; }

// Walks the chunks until it has both a format and a data chunk, in either order, then checks the
// format and converts the samples to mono. The clip's name is left for LoadWav to fill in.
Parsed ParseWav(const std::vector<uint8_t>& bytes) {
    const size_t size = bytes.size();
    // The header is 12 bytes: the RIFF tag, a size that is not looked at, and the WAVE tag. The
    // length test comes first so that the comparisons stay inside the buffer.
    if (size < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return Fail("not a WAV file");

    std::optional<Format> format;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    bool truncated = false;
    size_t pos = 12;
    // A chunk needs its full 8-byte header in the file before it is read, which also keeps the
    // subtraction for available from wrapping.
    while (pos + 8 <= size && !(format && data)) {
        const uint8_t* chunk = bytes.data() + pos;
        const size_t chunkSize = Read32(chunk + 4);
        const size_t bodyStart = pos + 8;
        const size_t available = size - bodyStart;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // Both sizes matter: the chunk must claim the 16 bytes of the plain format, and the
            // file must really hold them.
            if (chunkSize < 16 || available < 16) return Fail("format chunk is too short");
            const uint8_t* f = chunk + 8;
            Format fmt{Read16(f), Read16(f + 2), Read32(f + 4), Read16(f + 12), Read16(f + 14)};
            // The extensible body is 40 bytes: 24 before the sub-format GUID and 16 for the GUID
            // itself. Replacing the tag lets extensible PCM pass the same check as plain PCM
            // further down.
            if (fmt.tag == kFormatExtensible) {
                // The sub-format GUID starts with the plain format tag.
                if (chunkSize < 40 || available < 40) return Fail("extensible format chunk is too short");
                fmt.tag = Read16(f + 24);
            }
            format = fmt;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = chunkSize;
            // A chunk that claims 1000 bytes with 600 left in the file yields those 600, and the
            // flag makes LoadWav log it.
            if (dataSize > available) {
                dataSize = available;
                truncated = true;
            }
        }
        // A chunk that runs past the end has nothing after it. Stopping here also keeps a huge
        // claimed size out of the position sum.
        if (chunkSize > available) break;
        // A 5-byte chunk at position 12 has its body at 20, and the next chunk starts at 26, after
        // one pad byte.
        pos = bodyStart + chunkSize + (chunkSize & 1);  // chunks are padded to an even size
    }

    if (!format) return Fail("no format chunk");
    if (!data) return Fail("no data chunk");
    // Checked only after the walk, so the format is judged the same way whether it came before or
    // after the data.
    if (format->tag != kFormatPcm) return Fail("not PCM (format " + std::to_string(format->tag) + ")");
    if (format->bits != 16) return Fail(std::to_string(format->bits) + "-bit samples (only 16-bit is read)");
    if (format->channels != 1 && format->channels != 2)
        return Fail(std::to_string(format->channels) + " channels (only mono and stereo are read)");
    if (format->sampleRate == 0 || format->sampleRate > kMaxSampleRate)
        return Fail("sample rate " + std::to_string(format->sampleRate) + " is out of range");
    // 2 bytes for mono, 4 for stereo; the channel check above rules out zero, so the division
    // below is sound.
    const size_t frameBytes = 2u * format->channels;
    if (format->blockAlign != frameBytes) return Fail("block size does not match 16-bit samples");

    AudioClip clip;
    clip.sampleRate = static_cast<int>(format->sampleRate);
    // The division drops a partial last frame: 1001 bytes of stereo give 250 frames. An empty data
    // chunk gives a clip with no samples, which still counts as success.
    const size_t frames = dataSize / frameBytes;
    clip.samples.resize(frames);
    for (size_t i = 0; i < frames; ++i) {
        const uint8_t* frame = data + i * frameBytes;
        // The cast through int16_t restores the sign, so the bytes FF FF read as -1 and not 65535.
        const int left = static_cast<int16_t>(Read16(frame));
        if (format->channels == 1) {
            clip.samples[i] = static_cast<int16_t>(left);
        } else {
            const int right = static_cast<int16_t>(Read16(frame + 2));
            // The sum is taken in int, where two full-scale samples cannot overflow. The division
            // rounds toward zero: -3 and 0 give -1.
            clip.samples[i] = static_cast<int16_t>((left + right) / 2);
        }
    }
    return Parsed{std::move(clip), {}, truncated};
}

std::string StemOf(const std::string& path) { return std::filesystem::path(path).stem().string(); }

}  // namespace

// Returns a clip in every case. A file that cannot be read or parsed is logged and replaced by a
// short silent clip, while one that is cut short still plays what it holds.
AudioClipRef LoadWav(const std::string& path) {
    std::optional<std::vector<uint8_t>> read = DataFiles::Read(path);
    if (!read) {
        Log::Error("Audio: cannot read sound file '" + DataFiles::PathOf(path) + "'; using a short silent clip");
        return MakeSilentClip(StemOf(path));
    }
    const std::vector<uint8_t>& bytes = *read;
    Parsed parsed = ParseWav(bytes);
    if (!parsed.clip) {
        Log::Error("Audio: cannot read sound file '" + path + "': " + parsed.error + "; using a short silent clip");
        return MakeSilentClip(StemOf(path));
    }
    if (parsed.truncated) Log::Write("Audio: sound file '" + path + "' is cut short; playing the part that is there");
    parsed.clip->name = StemOf(path);
    return std::make_shared<const AudioClip>(std::move(*parsed.clip));
}

// Writes the clip as mono 16-bit PCM. The whole file is built in memory first, so the range checks
// run before an existing file at the path is truncated.
bool SaveWav(const std::string& path, const AudioClip& clip) {
    if (clip.sampleRate <= 0 || clip.sampleRate > kMaxSampleRate) {
        Log::Error("Audio: cannot write sound file '" + path + "': sample rate " + std::to_string(clip.sampleRate) +
                   " is out of range");
        return false;
    }
    const uint64_t dataBytes = uint64_t{2} * clip.samples.size();
    // The RIFF size field has 32 bits and must hold the data plus 36: 4 for the WAVE tag, 24 for
    // the format chunk and 8 for the data chunk's header. Three samples make 6 data bytes, a RIFF
    // size of 42 and a file of 50 bytes.
    if (dataBytes > 0xFFFFFFFFull - 36) {
        Log::Error("Audio: cannot write sound file '" + path + "': too long for a WAV file");
        return false;
    }
    const auto rate = static_cast<uint32_t>(clip.sampleRate);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    Put32(out, static_cast<uint32_t>(36 + dataBytes));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, kFormatPcm);
    Put16(out, 1);  // channels
    Put32(out, rate);
    Put32(out, rate * 2);  // bytes per second
    Put16(out, 2);         // bytes per frame
    Put16(out, 16);        // bits per sample
    PutTag(out, "data");
    Put32(out, static_cast<uint32_t>(dataBytes));
    for (int16_t s : clip.samples) Put16(out, static_cast<uint16_t>(s));

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // Closing flushes the buffered bytes, so a write that fails only then, as on a full disk,
    // still sets the stream's error state for the check below.
    if (file) file.close();
    if (!file) {
        Log::Error("Audio: cannot write sound file '" + path + "'");
        return false;
    }
    return true;
}

}  // namespace engine
