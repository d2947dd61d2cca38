// Numbers as people type them into files and command lines: plain decimal text ("37", "-2",
// "0.5", ".5", "1e3"), nothing before or after it. Hex ("0x10"), spaces (" 5"), a plus sign,
// "nan" and "inf" are refused, whatever strtod would make of them.
#pragma once

#include <optional>
#include <string>

namespace engine {

std::optional<double> ParseDecimal(const std::string& text);

}  // namespace engine
