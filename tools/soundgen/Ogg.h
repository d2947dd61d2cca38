// Writes and reads back Ogg Vorbis files of the game's sounds (mono, 44.1 kHz), so that the
// installed game carries compressed sounds. The reader decodes the whole file; it exists so
// the generator can check each file as it is on disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace soundgen {

// Returns an error message, or nothing on success. `quality` is libvorbis' VBR quality, -0.1..1.
std::optional<std::string> WriteOgg(const std::filesystem::path& path, const std::vector<std::int16_t>& samples,
                                    float quality);

// Returns the decoded samples (mono), or sets `error` and returns nothing.
std::optional<std::vector<std::int16_t>> ReadOgg(const std::filesystem::path& path, std::string& error);

}  // namespace soundgen
