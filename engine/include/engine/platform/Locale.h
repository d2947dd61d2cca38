// The languages the device's user prefers, most preferred first, as SDL reports them
// (SDL_GetPreferredLocales: on Linux from LANGUAGE, LC_ALL, LC_MESSAGES and LANG; in the
// browser from navigator.languages): "fr_FR", "pt_BR", "en". Empty when the system says nothing.
#pragma once

#include <string>
#include <vector>

namespace engine {

std::vector<std::string> PreferredLocales();

}  // namespace engine
