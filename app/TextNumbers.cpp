/*
 * Reads numbers from words, spots words meant as numbers, and makes bad input fit to quote; no
 * state is shared.
 */
#include "app/TextNumbers.h"

#include "engine/core/Decimal.h"

namespace app {

bool ParseDecimal(const std::string& text, double& out) {
    const auto value = engine::ParseDecimal(text);
    // A failed parse leaves out untouched, so a caller's default survives.
    if (value) out = *value;
    return value.has_value();
}

bool LooksLikeNumber(const std::string& word) {
    if (word.empty()) return false;
    const char c = word[0];
    // The first character decides: "-x" and "3cats" both count as numbers.
    if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.') return true;
    std::string lower;
    for (char ch : word) lower += static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    return lower == "nan" || lower == "inf" || lower == "infinity";
}

std::string Printable(const std::string& text, std::size_t limit) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
        // Unsigned, or UTF-8 bytes could turn negative and be escaped as control bytes; a newline
        // gives \x0a.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    if (text.size() > limit) out += "...";
    return out;
}

}  // namespace app
