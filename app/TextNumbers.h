// Numbers as a person types them on the command line and in scripts: plain decimal text
// ("2", "0.5", "-3", "1e3"), nothing before or after it. Hex ("0x10"), spaces (" 5"),
// "nan" and "inf" are not numbers here, whatever strtod would say.
#pragma once

#include <string>

namespace app {

bool ParseDecimal(const std::string& text, double& out);
// Whether a word was meant as a number (so a bad one is an error, not an object's name):
// it starts with a digit, a sign or a point, or spells nan or inf in any case.
bool LooksLikeNumber(const std::string& word);
// The text with control bytes and NULs written as \xNN and cut at `limit` bytes, so that a
// message quoting a bad input is one readable line.
std::string Printable(const std::string& text, std::size_t limit = 80);

}  // namespace app
