#include "engine/loop/Platform.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/AudioBackend.h"
#include "engine/core/Log.h"
#include "engine/graphics/ScenePreparation.h"
#include "engine/input/Input.h"
#include "engine/loop/Frame.h"
#include "engine/platform/Services.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "graphics/DrawList.h"
#include "platform/SdlLibraries.h"
#include "render/PartialPresent.h"
#include "render/RenderTarget.h"

namespace engine {

// Time a window frame may spend uploading pictures made ahead for the next screen: small
// beside a 60 Hz frame, and enough for a screen's art within the loading scene's second.
constexpr double kUploadBudgetMs = 2.0;

Platform::Platform(PlatformConfig config) : config_(std::move(config)) {
    if (config_.headless) {
        Services::SetAudio(CreateAudioBackend(true));
        return;
    }
#if defined(__GLIBC__)
    // A window rasterises big pictures on the worker threads and frees each once uploaded.
    // glibc raises its threshold for giving such blocks their own mapping after the first is
    // freed, and from then on keeps them in the threads' heaps, which never shrink: some 30 MB
    // of a window's memory during play. A fixed threshold gives every big picture back.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    // The first frame needs SDL_image and SDL_ttf, and the sound SDL_mixer: they load while the
    // window is made, which takes far longer. A use that comes first waits for its library.
    libraryLoad_ = std::make_unique<sdl::BackgroundLoad>();
    // Only what the game uses: no game controllers or haptics, whose start-up is slow.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (!config_.windowSettingsPath.empty()) {
        settings_ = std::make_unique<WindowSettings>(config_.windowSettingsPath);
        windowed_ = settings_->Load();
        settings_->CheckWritable();
    }
    window_ = WindowTarget::Create(config_.title, windowed_.width, windowed_.height);
    if (!window_) {
        ok_ = false;
        return;
    }
    // A window never waits for a picture at a new size when it has the picture at another.
    window_->Canvas().SetDrawNearSizesMeanwhile(true);
    window_->Canvas().SetHoldFrames(true);
    partial_ = PartialPresent::For(window_->Window(), window_->Renderer());
    window_->Canvas().SetBackBufferKept(partial_ != nullptr);
    // A window is fitted on its display. A page's canvas keeps the size the page lays it out
    // at, times the pixel ratio, from the first frame: sizing it as a window would stretch it.
#ifndef __EMSCRIPTEN__
    SDL_SetWindowMinimumSize(window_->Window(), WindowState::kMinWidth, WindowState::kMinHeight);
    FitOnDisplay();
#endif
    if (!config_.icon.empty()) window_->SetIcon(config_.icon);
    if (windowed_.fullscreen) window_->SetFullscreen(true);
    Application::screenDpi = window_->Dpi();
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(window_->Window(), &mode) == 0 && mode.refresh_rate >= 20)
        refreshSeconds_ = 1.0 / mode.refresh_rate;
    Services::SetAudio(CreateAudioBackend(false));
    lastCounter_ = SDL_GetPerformanceCounter();
}

Platform::~Platform() {
    if (window_)
        Log::Debug("window frames: " + std::to_string(framesPresented_) + " presented, " +
                   std::to_string(framesHeldBack_) + " with nothing new to show");
    if (window_ && settings_) settings_->Save(CurrentWindowState());
    shot_.reset();
    partial_.reset();
    window_.reset();
}

static Key KeyOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
            return Key::Return;
        case SDLK_F11:
            return Key::F11;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        default:
            return Key::Other;
    }
}

bool Platform::PumpEvents(Runtime& runtime) {
    if (!window_) return true;
    Input& input = Input::Of(runtime);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                return false;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) input.FeedPointerDown({float(e.button.x), float(e.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) input.FeedPointerUp({float(e.button.x), float(e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                input.FeedPointerMove({float(e.motion.x), float(e.motion.y)});
                break;
            case SDL_KEYDOWN:
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_F11) window_->SetFullscreen(!window_->IsFullscreen());
                if (e.key.keysym.sym == SDLK_F3) showFrameCounter_ = !showFrameCounter_;
                input.FeedKey(KeyOf(e.key.keysym.sym), true);
                break;
            case SDL_KEYUP:
                input.FeedKey(KeyOf(e.key.keysym.sym), false);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                PauseApplication(runtime, true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                PauseApplication(runtime, false);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        focused_ = false;
                        PauseApplication(runtime, true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        focused_ = true;
                        window_->Canvas().SendNextFrame();
                        if (runtime.Paused() && !minimised_) PauseApplication(runtime, false);
                        break;
                    case SDL_WINDOWEVENT_HIDDEN:
                        hidden_ = true;
                        break;
                    case SDL_WINDOWEVENT_SHOWN:
                        hidden_ = false;
                        window_->Canvas().SendNextFrame();
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        SetMinimised(runtime, true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_EXPOSED:
                        window_->Canvas().SendNextFrame();
                        SetMinimised(runtime, false);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        window_->Canvas().SendNextFrame();
                        if (!window_->IsFullscreen() &&
                            !(SDL_GetWindowFlags(window_->Window()) & SDL_WINDOW_MAXIMIZED)) {
                            windowed_.width = e.window.data1;
                            windowed_.height = e.window.data2;
                        }
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
    return true;
}

void Platform::FitOnDisplay() {
    // A size kept from a larger screen must not leave the window hanging off this one.
    SDL_Window* w = window_->Window();
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(w)), &usable) != 0) return;
    const int width = std::max(WindowState::kMinWidth, std::min(windowed_.width, usable.w));
    const int height = std::max(WindowState::kMinHeight, std::min(windowed_.height, usable.h));
    if (width == windowed_.width && height == windowed_.height) return;
    windowed_.width = width;
    windowed_.height = height;
    SDL_SetWindowSize(w, width, height);
    SDL_SetWindowPosition(w, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void Platform::SetMinimised(Runtime& runtime, bool minimised) {
    if (minimised == minimised_) return;
    minimised_ = minimised;
    if (minimised) {
        if (!runtime.Paused()) PauseApplication(runtime, true);
        return;
    }
    PauseApplication(runtime, false);
    // The minimised span is not frame time: the clock goes on from where it stood.
    lastCounter_ = SDL_GetPerformanceCounter();
}

void Platform::WaitWhileMinimised(int timeoutMs) {
#ifdef __EMSCRIPTEN__
    (void)timeoutMs;  // a page never blocks; the browser stops calling frames while hidden
#else
    if (minimised_) SDL_WaitEventTimeout(nullptr, timeoutMs);
#endif
}

void Platform::SetTitle(const std::string& title) {
    if (!window_ || title == config_.title) return;
    config_.title = title;
    SDL_SetWindowTitle(window_->Window(), title.c_str());
}

WindowState Platform::CurrentWindowState() const {
    WindowState s = windowed_;
    s.fullscreen = window_ && window_->IsFullscreen();
    return s.Clamped();
}

bool Platform::DrawFrame() {
    if (!Runtime::Exists()) return false;
    ScenePreparation& preparation = ScenePreparation::Of(Runtime::Current());
    if (!window_) {
        // Nothing is drawn headless, so nothing is made ahead either.
        preparation.Forget();
        return false;
    }
    Canvas2D& canvas = window_->Canvas();
    preparation.Step(Runtime::Current(), canvas, kUploadBudgetMs);
    // A window out of sight or out of use shows what it showed; one exposed meanwhile has
    // lost its picture and gets one frame.
    const bool looked = !hidden_ && focused_;
    if (!looked && !canvas.SendingNext()) {
        presentedLast_ = false;
        ++framesHeldBack_;
        return false;
    }
    // Not in the first frame, which the start waits for.
    if (++windowFrames_ == 2) canvas.WarmUpPipelines();
    RenderFrame(canvas);
    if (showFrameCounter_) DrawFrameCounter(canvas);
    const double now = double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
    presentedLast_ = canvas.EndHeldFrame(now);
    ++(presentedLast_ ? framesPresented_ : framesHeldBack_);
    if (presentedLast_) {
        // The start-up benchmark times the way to a screen by this line.
        const Scene* scene = Runtime::Current().ActiveScene();
        const std::string name = scene ? scene->name : std::string();
        if (name != presentedScene_) {
            presentedScene_ = name;
            Log::Debug("first frame of scene " + name + " presented");
        }
    }
    return presentedLast_;
}

void Platform::WaitForNextFrame() {
#ifndef __EMSCRIPTEN__
    if (!window_ || (presentedLast_ && !partial_) || minimised_) return;
    const double since = double(SDL_GetPerformanceCounter() - lastCounter_) / double(SDL_GetPerformanceFrequency());
    const int ms = int(std::ceil((refreshSeconds_ - since) * 1000.0));
    if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);
#endif
}

void Platform::ShowFrameCounter(bool show, bool logEachSecond) {
    showFrameCounter_ = show;
    logFrameCounter_ = logEachSecond;
}

void Platform::CountFrame(double clockSeconds, double realSeconds) {
    if (frameCounter_.AddFrame(clockSeconds, realSeconds) && logFrameCounter_)
        Log::Write("fps: " + frameCounter_.Text());
}

// In the top left corner, above everything: light digits on a dark plate.
void Platform::DrawFrameCounter(Canvas2D& canvas) {
    const std::string text = frameCounter_.Text();
    const float size = 22;
    const Rect plate{8, 8, canvas.MeasureText(text, size).x + 24, 40};
    canvas.FillQuad(Quad::FromRect(plate), Color{0.1f, 0.1f, 0.15f, 0.75f});
    canvas.DrawText(text, size, Color::White(), plate, Align::Center, VAlign::Middle, false);
}

void Platform::PresentFrame() {
    if (!window_) return;
    if (!partial_) {
        SDL_RenderPresent(window_->Renderer());
        return;
    }
    const Canvas2D& canvas = window_->Canvas();
    partial_->Show(canvas.SentWhole() ? nullptr : &canvas.SentParts());
}

bool Platform::SaveScreenshot(const std::string& path) {
    if (!shot_) shot_ = SurfaceTarget::Create();
    if (!shot_) return false;
    RenderFrame(shot_->Canvas());
    if (showFrameCounter_) DrawFrameCounter(shot_->Canvas());
    bool saved = shot_->SavePng(path);
    if (saved)
        Log::Write("screenshot: " + path);
    else
        Log::Error("screenshot failed: " + path);
    return saved;
}

float Platform::RealFrameSeconds() {
    unsigned long long now = SDL_GetPerformanceCounter();
    float dt = float(double(now - lastCounter_) / double(SDL_GetPerformanceFrequency()));
    lastCounter_ = now;
    return dt;
}

}  // namespace engine
