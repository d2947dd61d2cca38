// What the desktop host shows over the game: a toast for tips and a full-screen
// stand-in for a rewarded video (a big play mark and a filling bar, no sound). It lives
// on a canvas that survives scene loads and is drawn above every scene's canvas.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

class HostOverlay : public engine::Behaviour<HostOverlay> {
public:
    static constexpr int kSortingOrder = 1000;
    static constexpr const char* kObjectName = "HostOverlay";

    // The overlay of the loaded scenes, made (and kept across loads) on first use.
    static HostOverlay* Get();

    // Shows the text for `seconds` of real time, fading in and out; a new toast
    // replaces the one on screen.
    void ShowToast(const std::string& text, double seconds);
    // Covers the screen for `seconds` of real time, then calls onEnd. The overlay takes
    // every press meanwhile, as a video playing over the game would.
    void PlayVideo(double seconds, std::function<void()> onEnd);

    bool toastShown() const;
    bool videoShown() const;
    std::string toastText() const;

    engine::Handle<engine::GameObject> toast;
    engine::Handle<engine::CanvasGroup> toastGroup;
    engine::Handle<engine::Text> toastLabel;
    engine::Handle<engine::GameObject> video;
    engine::Handle<engine::Image> videoProgress;

private:
    engine::Routine ToastRoutine(double seconds);
    engine::Routine VideoRoutine(double seconds, std::function<void()> onEnd);
    void Build();
};

}  // namespace game
