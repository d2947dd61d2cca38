/*
 * Opens a library through SDL and looks up its functions, keeping the first failure as text.
 */
#include "platform/SharedLibrary.h"

#include <SDL.h>

namespace engine {

SharedLibrary::SharedLibrary(const std::string& file) : file_(file) {
    if (file_.empty()) return;
    handle_ = SDL_LoadObject(file_.c_str());
    if (!handle_) error_ = SDL_GetError();  // "Failed loading FILE: " and the loader's reason
}

void* SharedLibrary::Address(const char* name, bool required) {
    // Null after a failed open, whose error stands, and for an empty name, which sets none.
    if (!handle_) return nullptr;
    void* address = SDL_LoadFunction(handle_, name);
    if (!address && required && error_.empty()) error_ = file_ + " has no function " + name;
    return address;
}

}  // namespace engine
