// The game's only way to the host application (HostBridge): channel, age and reward
// queries, state reports, tips, rewarded videos. Every call is logged. The calls that
// leave the game or reach an adult service (more games, the privacy and age pages, web
// addresses) wait for a grown-up's answer at the parent gate first (ParentGate).
//
// Where the game "runs on the phone": when a host is attached (Constant::SetHost).
// The app attaches a DesktopHost, so on this machine the host answers what the
// phone's Java side would. In test mode (isTest) the fixed test answers apply and
// the host is not asked; with no host attached the fields answer for themselves.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/host/HostBridge.h"

namespace game {

// The values a new Constant starts with. The app fills them from the command line
// before the first scene is built; the constructor copies them.
struct ConstantDefaults {
    bool isTest = true;
    int nStatus = 0;
    bool bAdProj = true;
    bool bReward = true;
    int nPlan = 0;
    std::string sChannel = "xiaomi";
    int nAge = 8;
};

// A list of callbacks fired together (the end of a rewarded video).
class RewardEvent {
public:
    void AddListener(std::function<void()> callback) { listeners_.push_back(std::move(callback)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }
    void Invoke() const;

private:
    std::vector<std::function<void()>> listeners_;
};

class Constant : public engine::Behaviour<Constant> {
public:
    static ConstantDefaults defaults;
    // The first Constant created (reads null once it is destroyed).
    static engine::Handle<Constant> instance;

    bool isTest;
    int nStatus;
    bool bAdProj;
    bool bReward;
    int nPlan;
    std::string sChannel;
    int nAge;
    RewardEvent rewardEvent;

    Constant();

    // Logs "Constant Start" and takes the static instance if it is empty.
    void Awake() override;

    int getStatus();
    bool getAdProj();
    bool getReward();
    std::string getChannel();
    int getAge();
    int getPlan();
    // The device's language from a host that answers as the device; empty in test mode, with
    // no host, or on a phone store's host.
    std::string getLanguage();

    void exit();
    void moreGame();
    void clickAge();
    void clickYS();
    void wuchu();
    void openNativeIcon();
    void closeNativeIcon();
    void showTip(const std::string& s);
    void changeState(int num);
    // Opens the game's page in the application store (the rate prompt). It leaves the
    // game, so it waits at the parent gate like the other ways out.
    void openStorePage(const std::string& url);
    // `call` becomes the only callback of rewardEvent. In test mode, or with no host
    // attached, it fires at once; otherwise the host plays the video and reports its end.
    void openVideo(std::function<void()> call);
    // Hands a photo of the cured patient to the host, in test mode too: keeping a photo is
    // the player's own act, not a store or advert call. Not saved when no host is attached.
    static PhotoSaveResult savePhoto(const std::string& pngPath);

    // What the reward node does with the host's message "RewardSuccess": fires
    // rewardEvent of the instance once for the video the host is playing. Returns false
    // (and fires nothing) when there is no instance or no video was handed to the host
    // since the last delivery, so a repeated or stray message never pays twice.
    static bool DeliverRewardSuccess();
    // A video was handed to the host and its end has not been delivered yet.
    bool videoPending = false;

    // The host the game talks to; null when none is attached.
    static void SetHost(std::shared_ptr<HostBridge> host);
    static HostBridge* Host();

    // Back to the values of a fresh process: no instance, no host, default defaults.
    static void ResetStatics();

private:
    bool OnHost() const { return !isTest && Host(); }
    // Runs the operation on this Constant once the parent gate lets it through.
    void Guarded(const std::string& what, std::function<void(Constant&)> operation);
};

// How the game writes a bool on the log.
inline const char* BoolText(bool v) { return v ? "True" : "False"; }

}  // namespace game
