/*
 * Number parsing and quoting are handed to the engine; only the guess whether a word was meant as
 * a number is made here.
 */
#include "app/TextNumbers.h"

#include "engine/core/Decimal.h"
#include "engine/core/PrintableText.h"

namespace app {

bool ParseDecimal(const std::string& text, double& out) {
    const auto value = engine::ParseDecimal(text);
    // On failure `out` keeps the caller's value.
    if (value) out = *value;
    return value.has_value();
}

bool LooksLikeNumber(const std::string& word) {
    if (word.empty()) return false;
    const char c = word[0];
    // The first character decides, so "3x" counts as a number.
    if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.') return true;
    std::string lower;
    for (char ch : word) lower += static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    return lower == "nan" || lower == "inf" || lower == "infinity";
}

std::string Printable(const std::string& text, std::size_t limit) { return engine::PrintableText(text, limit); }

}  // namespace app
