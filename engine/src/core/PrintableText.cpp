/*
 * Turns arbitrary bytes into text that can be shown: well-formed UTF-8 passes as it is, while
 * control characters and stray bytes become escapes, so a newline comes out as \x0a. `limit`
 * counts bytes of the input, not of the longer output, and "..." marks that some input was left
 * over.
 */
#include "engine/core/PrintableText.h"

namespace engine {

namespace {

// The length of the well-formed UTF-8 sequence at `at`, or 0 when the bytes there are none.
std::size_t Utf8Length(const std::string& text, std::size_t at) {
    const auto c = static_cast<unsigned char>(text[at]);
    std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
    if (length == 0 || at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xc0) != 0x80) return 0;
    if (length == 2 && c < 0xc2) return 0;  // an overlong form
    return length;
}

}  // namespace

std::string PrintableText(const std::string& text, std::size_t limit) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    std::size_t i = 0;
    while (i < text.size() && i < limit) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t length = Utf8Length(text, i);
        if (c < 0x20 || c == 0x7f || length == 0) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
            // Only one byte is skipped, so a good sequence right after a bad byte is still
            // recognised.
            ++i;
        } else {
            out.append(text, i, length);
            // A sequence that starts before the limit is copied whole, even when it ends past it.
            i += length;
        }
    }
    if (i < text.size()) out += "...";
    return out;
}

}  // namespace engine
