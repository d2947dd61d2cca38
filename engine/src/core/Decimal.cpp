#include "engine/core/Decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

std::optional<double> ParseDecimal(const std::string& text) {
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i - from;
    };
    if (i < text.size() && text[i] == '-') ++i;
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        if (digits() == 0) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    // The shape is checked above, so strtod (in the "C" locale the game runs in) reads all of it.
    const double value = std::strtod(text.c_str(), nullptr);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::string ShortestDecimal(float value) {
    char text[64];
    int digits = 1;
    for (; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, double(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    const char* e = std::strchr(text, 'e');
    if (!e) return text;
    // Written with an exponent ("6e+01"): the same digits without one, when that is no
    // longer ("60"), as people write them.
    const int exponent = std::atoi(e + 1);
    char fixed[64];
    std::snprintf(fixed, sizeof fixed, "%.*f", std::max(0, digits - 1 - exponent), double(value));
    if (std::strtof(fixed, nullptr) == value && std::strlen(fixed) <= std::strlen(text)) return fixed;
    return text;
}

}  // namespace engine
