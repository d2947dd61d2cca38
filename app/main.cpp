// vetclinic: the game's executable. Each target's entry makes a session (app/Session.h)
// and steps it until the run ends.
#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <memory>
#include <string>
#include <vector>

#include "app/Session.h"

namespace {

std::vector<std::string> Arguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

}  // namespace

#ifdef __EMSCRIPTEN__

// The browser calls one frame per animation frame; main returns and the page lives on, with
// the session it keeps for its whole life.
int main(int argc, char** argv) {
    int exitCode = 0;
    std::unique_ptr<app::Session> session = app::Session::Start(Arguments(argc, argv), exitCode);
    if (!session) return exitCode;
    emscripten_set_main_loop_arg(
        [](void* s) {
            auto* run = static_cast<app::Session*>(s);
            if (!run->Step()) {
                run->Finish();
                emscripten_cancel_main_loop();
            }
        },
        session.release(), 0, false);
    return 0;
}

#else

// The desktop, and a phone's SDL_main (which a phone calls again in the same process each
// time the game's activity starts: the session resets the process state it finds).
int main(int argc, char** argv) {
    int exitCode = 0;
    std::unique_ptr<app::Session> session = app::Session::Start(Arguments(argc, argv), exitCode);
    if (!session) return exitCode;
    while (session->Step()) {
    }
    exitCode = session->Finish();
    session.reset();  // the game goes before its window
    return exitCode;
}

#endif
