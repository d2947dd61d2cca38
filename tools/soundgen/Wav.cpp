/*
 * Converts between 16-bit samples and a WAV file image held wholly in memory. The writer lays out
 * the header in order through a running index, then the samples, and saves the buffer in one
 * write. The reader loads the whole file and checks fields at the fixed offsets that layout
 * produces, so a change to the header must be made on both sides.
 */
#include "tools/soundgen/Wav.h"

#include <algorithm>
#include <fstream>

#include "tools/soundgen/Synth.h"

namespace soundgen {

namespace {

// 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk header; samples start right
// after.
constexpr std::uint32_t kHeaderBytes = 44;

// The writers fill a buffer sized in advance, by index: unoptimised builds are slow at
// pushing bytes one at a time.
void PutU16(std::vector<char>& out, std::size_t& at, std::uint32_t value) {
    out[at++] = static_cast<char>(value & 0xFF);
    out[at++] = static_cast<char>((value >> 8) & 0xFF);
}

// Low half first, which gives little-endian order on any host: 44100 (0xAC44) is stored as 44 AC
// 00 00.
void PutU32(std::vector<char>& out, std::size_t& at, std::uint32_t value) {
    PutU16(out, at, value & 0xFFFF);
    PutU16(out, at, value >> 16);
}

void PutTag(std::vector<char>& out, std::size_t& at, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        out[at++] = tag[i];
    }
}

std::uint32_t GetU16(const std::vector<char>& in, std::size_t at) {
    // The uint8_t casts matter where char is signed: byte 0xAC would otherwise extend to
    // 0xFFFFFFAC and swamp the high byte.
    return static_cast<std::uint8_t>(in[at]) | (static_cast<std::uint32_t>(static_cast<std::uint8_t>(in[at + 1])) << 8);
}

std::uint32_t GetU32(const std::vector<char>& in, std::size_t at) {
    return GetU16(in, at) | (GetU16(in, at + 2) << 16);
}

// Compares four characters without a terminator; the caller must ensure that four bytes exist at
// `at`.
bool HasTag(const std::vector<char>& in, std::size_t at, const char* tag) {
    return std::equal(tag, tag + 4, in.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

std::optional<std::string> WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<char> bytes(kHeaderBytes + dataBytes);
    std::size_t at = 0;
    PutTag(bytes, at, "RIFF");
    // The RIFF size leaves out its own tag and size field: 3 samples give 36 + 6 = 42 in a 50-byte
    // file.
    PutU32(bytes, at, kHeaderBytes - 8 + dataBytes);
    PutTag(bytes, at, "WAVE");
    PutTag(bytes, at, "fmt ");
    PutU32(bytes, at, 16);  // format chunk size
    PutU16(bytes, at, 1);   // PCM
    PutU16(bytes, at, 1);   // mono
    PutU32(bytes, at, kSampleRate);
    PutU32(bytes, at, kSampleRate * 2);  // bytes per second
    PutU16(bytes, at, 2);                // bytes per frame
    PutU16(bytes, at, 16);               // bits per sample
    PutTag(bytes, at, "data");
    PutU32(bytes, at, dataBytes);
    auto* const out = reinterpret_cast<unsigned char*>(bytes.data()) + kHeaderBytes;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto sample = static_cast<std::uint16_t>(samples[i]);
        out[2 * i] = static_cast<unsigned char>(sample & 0xFF);
        out[2 * i + 1] = static_cast<unsigned char>(sample >> 8);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered data, so a failure at that point, such as a full disk, still
    // shows in the test below.
    file.close();
    if (!file) {
        return "cannot write " + path.string();
    }
    return std::nullopt;
}

std::optional<std::vector<std::int16_t>> ReadWav(const std::filesystem::path& path, std::string& error) {
    // Opening at the end makes tellg() report the file size, hence the seek back before reading.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        error = "cannot open for reading";
        return std::nullopt;
    }
    std::vector<char> bytes(static_cast<std::size_t>(file.tellg()));
    file.seekg(0);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        error = "cannot read";
        return std::nullopt;
    }
    // The length test comes first because the tag tests and all the field reads below index into
    // the header unchecked.
    if (bytes.size() < kHeaderBytes || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE") ||
        !HasTag(bytes, 12, "fmt ") || !HasTag(bytes, 36, "data")) {
        error = "not a plain RIFF/WAVE file";
        return std::nullopt;
    }
    if (GetU32(bytes, 16) != 16 || GetU16(bytes, 20) != 1 || GetU16(bytes, 22) != 1 ||
        GetU32(bytes, 24) != static_cast<std::uint32_t>(kSampleRate) || GetU16(bytes, 34) != 16) {
        error = "format is not PCM mono 44.1 kHz 16-bit";
        return std::nullopt;
    }
    const std::uint32_t dataBytes = GetU32(bytes, 40);
    // Both stored sizes must agree with the real length, so truncated files and trailing chunks
    // are refused. This also bounds the sample loop. A bare header with zero data bytes passes and
    // returns an empty vector, not nullopt.
    if (GetU32(bytes, 4) != kHeaderBytes - 8 + dataBytes || bytes.size() != kHeaderBytes + dataBytes ||
        dataBytes % 2 != 0) {
        error = "chunk sizes do not match the file size";
        return std::nullopt;
    }
    std::vector<std::int16_t> samples(dataBytes / 2);
    const auto* const in = reinterpret_cast<const unsigned char*>(bytes.data()) + kHeaderBytes;
    std::int16_t* const out = samples.data();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The bytes join as an int, and the cast restores the sign: FE FF becomes 65534, then -2.
        out[i] = static_cast<std::int16_t>(in[2 * i] | (in[2 * i + 1] << 8));
    }
    return samples;
}

}  // namespace soundgen
