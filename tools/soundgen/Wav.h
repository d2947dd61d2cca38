// Writes and reads back the one WAV format the game uses: RIFF/WAVE, PCM, mono, 44.1 kHz,
// 16-bit, little-endian, no extra chunks. The reader accepts exactly what the writer makes;
// it exists so the generator can check the files as they are on disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace soundgen {

// Returns an error message, or nothing on success.
std::optional<std::string> WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples);

// Returns the samples, or sets `error` and returns nothing.
std::optional<std::vector<std::int16_t>> ReadWav(const std::filesystem::path& path, std::string& error);

}  // namespace soundgen
