#include "game/host/DesktopHost.h"

#include <charconv>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/host/ExitQuestion.h"
#include "game/host/HostOverlay.h"

namespace game {

namespace {

// The whole string must be a number: "12" gives 12, while "12+", an empty string or a value too
// large for an int fails and leaves `out` untouched.
bool ReadInt(const std::string& s, int& out) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    out = v;
    return true;
}

bool ReadBool(const std::string& s, bool& out) {
    if (s == "1" || s == "true") {
        out = true;
        return true;
    }
    if (s == "0" || s == "false") {
        out = false;
        return true;
    }
    return false;
}

}  // namespace

void ApplyHostArguments(const std::vector<std::string>& args, ConstantDefaults& defaults, DesktopHostConfig& config) {
    // Writing the bound as i + 1 keeps args[i + 1] in range and avoids the wrap-around that size()
    // - 1 would give on an empty list. An option at the very end, with no value, is ignored.
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        const std::string& opt = args[i];
        const std::string& value = args[i + 1];
        bool b = false;
        int n = 0;
        if (opt == "--test" && ReadBool(value, b)) {
            defaults.isTest = b;
        } else if (opt == "--channel" && !value.empty()) {
            // Both copies are set together, so the game gets the same channel whether the host or
            // Constant's own field answers.
            defaults.sChannel = config.channel = value;
        } else if (opt == "--age" && ReadInt(value, n)) {
            defaults.nAge = config.age = n;
        } else if (opt == "--reward" && ReadBool(value, b)) {
            defaults.bReward = config.reward = b;
        } else {
            // Only one step is taken here, so the rejected value is itself tried as an option: in
            // "--age --test 0" the age is skipped and "--test 0" still applies.
            continue;
        }
        ++i;
    }
}

DesktopHost::DesktopHost(DesktopHostConfig config) : config_(std::move(config)) {}

HostOverlay* DesktopHost::Overlay() {
    // Without a runtime there is no scene to build the overlay in, so callers must expect null.
    if (!engine::Runtime::Exists()) return nullptr;
    return HostOverlay::Get();
}

void DesktopHost::exit() {
    // The player answers first, as a phone's host asks; with no question to ask, it closes.
    if (engine::Runtime::Exists() && ExitQuestion::instance) {
        ExitQuestion::instance->Ask([] { engine::Application::Quit(); });
        return;
    }
    engine::Application::Quit();
}

void DesktopHost::moreGame() { engine::Log::Write("host: the more-games page is not opened on the desktop"); }
void DesktopHost::clickYS() { engine::Log::Write("host: the privacy page is not opened on the desktop"); }
void DesktopHost::clickAge() { engine::Log::Write("host: the age notice is not opened on the desktop"); }

void DesktopHost::showTip(const std::string& s) {
    if (HostOverlay* o = Overlay()) o->ShowToast(s, kToastSeconds);
}

PhotoSaveResult DesktopHost::savePhoto(const std::string& pngPath) {
    if (config_.keepPhoto) return config_.keepPhoto(pngPath);
    return SavePhotoTo(PhotoFolder(), pngPath, engine::LocalClock::Global().Now());
}

void DesktopHost::openURL(const std::string& url) { engine::Log::Write("host: would open " + url); }

void DesktopHost::openVideo() {
    if (!config_.reward) {
        engine::Log::Write("host: no rewarded video available");
        return;
    }
    if (HostOverlay* o = Overlay()) o->PlayVideo(kVideoSeconds, [] { SendRewardSuccess(); });
}

void DesktopHost::SendRewardSuccess() {
    if (engine::GameObject* node = engine::GameObject::Find("RewardNode"))
        if (node->SendMessage("RewardSuccess")) return;
    Constant::DeliverRewardSuccess();
}

}  // namespace game
