// Text quoted in a message (a bad input, a long path): control bytes, NULs and bytes that are
// not well-formed UTF-8 are written as \xNN, and the text is cut after about `limit` bytes
// (with "..."), so the message stays one readable line.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

std::string PrintableText(const std::string& text, std::size_t limit = 80);

}  // namespace engine
