/*
 * Lists the user's locales in SDL's order, as "en_US" or plain "en"; empty if SDL reports none.
 */
#include "engine/platform/Locale.h"

#include <SDL.h>

namespace engine {

std::vector<std::string> PreferredLocales() {
    std::vector<std::string> out;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return out;
    // The array ends at a null language.
    for (const SDL_Locale* l = locales; l->language; ++l) {
        std::string name = l->language;
        if (l->country) name += std::string("_") + l->country;
        out.push_back(std::move(name));
    }
    SDL_free(locales);
    return out;
}

}  // namespace engine
