// The host on this machine: it stands where the phone's Java side stands. Its answers
// (channel, age, reward availability, plan, status) come from the command line; what
// a player would see on a phone is shown in the window: tips as a short toast, a
// rewarded video as a two-second stand-in, exit as the end of the game.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/host/Constant.h"
#include "game/host/HostBridge.h"

namespace game {

class HostOverlay;

struct DesktopHostConfig {
    std::string channel = "xiaomi";
    int age = 8;
    bool reward = true;  // a rewarded video is available and pays out
    int plan = 0;
    int status = 0;
    bool adProj = true;
    // The device's language when the host answers as the desktop or browser itself; empty
    // when it answers as a phone store's host.
    std::string language;
    // Where a kept photo goes instead of the pictures folder (the browser offers it to the
    // tablet's share sheet or as a download); empty: the pictures folder.
    std::function<PhotoSaveResult(const std::string& pngPath)> keepPhoto;
};

// Reads the host options among the app's arguments and fills both the host's answers
// and the values a new Constant starts with:
//   --test 0|1      Constant's test mode
//   --channel NAME  the distribution channel
//   --age N         the age rating
//   --reward 0|1    whether rewarded videos pay out
// Other arguments are left for the app; a value that does not read is ignored.
void ApplyHostArguments(const std::vector<std::string>& args, ConstantDefaults& defaults, DesktopHostConfig& config);

class DesktopHost final : public HostBridge {
public:
    static constexpr double kToastSeconds = 2.5;
    static constexpr double kVideoSeconds = 2.0;

    explicit DesktopHost(DesktopHostConfig config = {});
    const DesktopHostConfig& config() const { return config_; }

    int getStatus() override { return config_.status; }
    bool getAdProj() override { return config_.adProj; }
    bool getReward() override { return config_.reward; }
    std::string getChannel() override { return config_.channel; }
    int getAge() override { return config_.age; }
    int getPlan() override { return config_.plan; }
    std::string getLanguage() override { return config_.language; }

    // Asks the player first (ExitQuestion); "leave" closes the game, and the app saves the
    // store on its way out.
    void exit() override;
    // The pages these open on a phone (more games, privacy policy, age notice) are never
    // opened from here, only logged; the advert icons do not exist.
    void moreGame() override;
    void clickYS() override;
    void clickAge() override;
    void wuchu() override {}
    void openNativeIcon() override {}
    void closeNativeIcon() override {}
    void changeState(int /*num*/) override {}
    // No browser is started from here: the address it would open is logged.
    void openURL(const std::string& url) override;
    // A toast with the text for about 2.5 s.
    void showTip(const std::string& s) override;
    // With rewards available: the stand-in video for about 2 s, then the message
    // "RewardSuccess" to the scene object "RewardNode" as the phone's host sends it
    // (when nothing there takes it, Constant's reward event is fired directly).
    // Without: one log line, no video and no reward.
    void openVideo() override;
    // Copies the photo into the pictures folder (see PhotoAlbum.h), named by the game's clock,
    // or hands it to the config's keepPhoto when there is one.
    PhotoSaveResult savePhoto(const std::string& pngPath) override;

    // The message a finished video sends.
    static void SendRewardSuccess();

private:
    HostOverlay* Overlay();
    DesktopHostConfig config_;
};

}  // namespace game
