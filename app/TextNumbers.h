// Numbers and messages of the command line and scripts: numbers are plain decimal text (see
// engine/core/Decimal.h), and a message that quotes a bad input stays one readable line.
#pragma once

#include <string>

namespace app {

bool ParseDecimal(const std::string& text, double& out);
// Whether a word was meant as a number (so a bad one is an error, not an object's name):
// it starts with a digit, a sign or a point, or spells nan or inf in any case.
bool LooksLikeNumber(const std::string& word);
// The text with control bytes, NULs and bytes that are not well-formed UTF-8 written as \xNN
// and cut after about `limit` bytes (with "..."), so that a message quoting a bad input or a
// long path is one readable line.
std::string Printable(const std::string& text, std::size_t limit = 80);

}  // namespace app
