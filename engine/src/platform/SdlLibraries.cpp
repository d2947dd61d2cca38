#include "platform/SdlLibraries.h"

#include <mutex>
#include <system_error>

#include "engine/core/Log.h"
#include "platform/SharedLibrary.h"

// The build passes each library's soname where the engine opens them itself; linked in, the
// name is empty and nothing is opened.
#if VET_LOAD_SDL_LIBRARIES
#define VET_SDL_LIBRARY_FILE(soname) soname
#else
#define VET_SDL_LIBRARY_FILE(soname) ""
#endif

namespace engine::sdl {

namespace {

void FillMixer(SharedLibrary& lib, MixerFunctions& mix) {
    VET_FIND_FUNCTION(lib, mix, Mix_, OpenAudio);
    VET_FIND_FUNCTION(lib, mix, Mix_, CloseAudio);
    VET_FIND_FUNCTION(lib, mix, Mix_, QuerySpec);
    VET_FIND_FUNCTION(lib, mix, Mix_, AllocateChannels);
    VET_FIND_FUNCTION(lib, mix, Mix_, SetPostMix);
    VET_FIND_FUNCTION(lib, mix, Mix_, QuickLoad_RAW);
    VET_FIND_FUNCTION(lib, mix, Mix_, FreeChunk);
    VET_FIND_FUNCTION(lib, mix, Mix_, PlayChannel);
    VET_FIND_FUNCTION(lib, mix, Mix_, HaltChannel);
    VET_FIND_FUNCTION(lib, mix, Mix_, Playing);
    VET_FIND_FUNCTION(lib, mix, Mix_, Volume);
    VET_FIND_FUNCTION(lib, mix, Mix_, Pause);
    VET_FIND_FUNCTION(lib, mix, Mix_, Resume);
#if SDL_MIXER_VERSION_ATLEAST(2, 6, 0)
    VET_FIND_OPTIONAL_FUNCTION(lib, mix, Mix_, MasterVolume);
#else
    mix.MasterVolume = nullptr;
#endif
}

void FillImage(SharedLibrary& lib, ImageFunctions& img) {
    VET_FIND_FUNCTION(lib, img, IMG_, Init);
    VET_FIND_FUNCTION(lib, img, IMG_, Load_RW);
    VET_FIND_FUNCTION(lib, img, IMG_, LoadSizedSVG_RW);
    VET_FIND_FUNCTION(lib, img, IMG_, SavePNG);
}

void FillTtf(SharedLibrary& lib, TtfFunctions& ttf) {
    VET_FIND_FUNCTION(lib, ttf, TTF_, Init);
    VET_FIND_FUNCTION(lib, ttf, TTF_, WasInit);
    VET_FIND_FUNCTION(lib, ttf, TTF_, Quit);
    VET_FIND_FUNCTION(lib, ttf, TTF_, OpenFontIndexRW);
    VET_FIND_FUNCTION(lib, ttf, TTF_, CloseFont);
    VET_FIND_FUNCTION(lib, ttf, TTF_, SetFontSize);
    VET_FIND_FUNCTION(lib, ttf, TTF_, GlyphIsProvided32);
    VET_FIND_FUNCTION(lib, ttf, TTF_, GlyphMetrics32);
    VET_FIND_FUNCTION(lib, ttf, TTF_, FontHeight);
    VET_FIND_FUNCTION(lib, ttf, TTF_, FontAscent);
    VET_FIND_FUNCTION(lib, ttf, TTF_, FontDescent);
    VET_FIND_FUNCTION(lib, ttf, TTF_, SizeUTF8);
    VET_FIND_FUNCTION(lib, ttf, TTF_, RenderUTF8_Blended);
}

// A library with the name it is reported by and a once-only report of its failure.
template <class Table>
struct Library {
    const char* name;
    OnDemandLibrary<Table> functions;
    std::once_flag reported;

    const Table* Get() {
        const Table* table = functions.Get();
        if (!table) std::call_once(reported, [this] { Log::Error(std::string(name) + ": " + functions.error()); });
        return table;
    }
};

// Never destroyed: other statics (the open fonts, the sound device) are closed by their own
// destructors at exit, and those still call into these tables.
Library<MixerFunctions>& MixerLibrary() {
    static auto* lib =
        new Library<MixerFunctions>{"SDL_mixer", {VET_SDL_LIBRARY_FILE(VET_SONAME_SDL2_MIXER), FillMixer}, {}};
    return *lib;
}
Library<ImageFunctions>& ImageLibrary() {
    static auto* lib =
        new Library<ImageFunctions>{"SDL_image", {VET_SDL_LIBRARY_FILE(VET_SONAME_SDL2_IMAGE), FillImage}, {}};
    return *lib;
}
Library<TtfFunctions>& TtfLibrary() {
    static auto* lib = new Library<TtfFunctions>{"SDL_ttf", {VET_SDL_LIBRARY_FILE(VET_SONAME_SDL2_TTF), FillTtf}, {}};
    return *lib;
}

}  // namespace

const MixerFunctions* Mixer() { return MixerLibrary().Get(); }
const ImageFunctions* Image() { return ImageLibrary().Get(); }
const TtfFunctions* Ttf() { return TtfLibrary().Get(); }

BackgroundLoad::BackgroundLoad() {
#if VET_LOAD_SDL_LIBRARIES && !(defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__))
    // The tables exist before the thread starts, so it only ever loads.
    auto& image = ImageLibrary().functions;
    auto& ttf = TtfLibrary().functions;
    auto& mixer = MixerLibrary().functions;
    try {
        thread_ = std::thread([&image, &ttf, &mixer] {
            image.Load();
            ttf.Load();
            mixer.Load();
        });
    } catch (const std::system_error&) {
        // No thread to be had: the first uses load them instead.
    }
#endif
}

BackgroundLoad::~BackgroundLoad() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace engine::sdl
