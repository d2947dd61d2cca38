// SDL_mixer, SDL_image and SDL_ttf, reached through tables of the functions the engine calls.
// On the desktop each library is opened on its first use, so that a run that plays no sound
// and draws nothing (a headless run) never loads them and their many dependencies; a window
// starts loading all three in the background while it opens. Where they are linked in (the
// browser build) the tables point straight at the functions.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <thread>

namespace engine::sdl {

struct MixerFunctions {
    decltype(&::Mix_OpenAudio) OpenAudio;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_QuerySpec) QuerySpec;
    decltype(&::Mix_AllocateChannels) AllocateChannels;
    decltype(&::Mix_SetPostMix) SetPostMix;
    decltype(&::Mix_QuickLoad_RAW) QuickLoad_RAW;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_PlayChannel) PlayChannel;
    decltype(&::Mix_HaltChannel) HaltChannel;
    decltype(&::Mix_Playing) Playing;
    decltype(&::Mix_Volume) Volume;
    decltype(&::Mix_Pause) Pause;
    decltype(&::Mix_Resume) Resume;
    // SDL_mixer 2.6 and later; null with an older library, where the listener volume is
    // folded into every channel's volume instead.
#if SDL_MIXER_VERSION_ATLEAST(2, 6, 0)
    decltype(&::Mix_MasterVolume) MasterVolume;
#else
    int (*MasterVolume)(int);
#endif
};

struct ImageFunctions {
    decltype(&::IMG_Init) Init;
    decltype(&::IMG_Load_RW) Load_RW;
    decltype(&::IMG_LoadSizedSVG_RW) LoadSizedSVG_RW;
    decltype(&::IMG_SavePNG) SavePNG;
};

struct TtfFunctions {
    decltype(&::TTF_Init) Init;
    decltype(&::TTF_WasInit) WasInit;
    decltype(&::TTF_Quit) Quit;
    decltype(&::TTF_OpenFontIndexRW) OpenFontIndexRW;
    decltype(&::TTF_CloseFont) CloseFont;
    decltype(&::TTF_SetFontSize) SetFontSize;
    decltype(&::TTF_GlyphIsProvided32) GlyphIsProvided32;
    decltype(&::TTF_GlyphMetrics32) GlyphMetrics32;
    decltype(&::TTF_FontHeight) FontHeight;
    decltype(&::TTF_FontAscent) FontAscent;
    decltype(&::TTF_FontDescent) FontDescent;
    decltype(&::TTF_SizeUTF8) SizeUTF8;
    decltype(&::TTF_RenderUTF8_Blended) RenderUTF8_Blended;
};

// Each gives the library's functions, opening it on the first call (a call that comes while
// the background load has it under way waits for that load), or null when the library or one
// of the functions cannot be found. The first null is logged as an error with the reason;
// callers then go on without the library (no sound, no pictures or text) and say what they lose.
// Errors from the libraries' own calls are read with SDL_GetError, as their headers do.
const MixerFunctions* Mixer();
const ImageFunctions* Image();
const TtfFunctions* Ttf();

// Loads all three on a thread of its own while it lives: image and fonts first (a window's
// first frame needs them), then sound. Going, it waits for the load to finish. Where they are
// linked in, or where there are no threads, it does nothing and the first uses load them.
// Nothing is logged from the thread: a failure is logged by the first use, on its own thread.
class BackgroundLoad {
public:
    BackgroundLoad();
    ~BackgroundLoad();
    BackgroundLoad(const BackgroundLoad&) = delete;
    BackgroundLoad& operator=(const BackgroundLoad&) = delete;

private:
    std::thread thread_;
};

}  // namespace engine::sdl
