// Numbers as people type them into files and command lines, and as the game writes them: plain decimal text ("37",
// "-2", "0.5", ".5", "1e3"), nothing before or after it. Hex ("0x10"), spaces (" 5"), a plus sign, "nan" and "inf" are
// refused, whatever strtod would make of them.
#pragma once

#include <optional>
#include <string>

namespace engine {

std::optional<double> ParseDecimal(const std::string& text);

// The shortest decimal text that reads back as the same float ("20", "7.5", "0.1"),
// written in the "C" locale the game runs in.
std::string ShortestDecimal(float value);

}  // namespace engine
