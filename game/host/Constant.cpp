/*
 * Carries the game's requests to an attached host and answers in its place when there is none.
 * Test mode gives fixed answers; otherwise an attached host is asked and its answer kept in the
 * field, and without one the field itself answers. The more-games, age, privacy and store pages go
 * through Guarded, which holds them until the parent gate lets them pass. A rewarded video takes
 * two steps: openVideo stores the callback and marks the video pending, then DeliverRewardSuccess
 * fires it. The host is shared by the whole process, not owned by one Constant.
 */
#include "game/host/Constant.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/scene/Runtime.h"
#include "game/host/ExitQuestion.h"
#include "game/host/ParentGate.h"
#include "game/host/RewardNode.h"

namespace game {

namespace {
// Back to a fresh process's values whenever a session starts.
const engine::ProcessReset kProcessReset{&Constant::ResetStatics};
}  // namespace

ConstantDefaults Constant::defaults;
engine::Handle<Constant> Constant::instance;

namespace {
// A local static is built on first use, so the slot is ready even if a host is attached while
// other statics are still being initialised.
std::shared_ptr<HostBridge>& AttachedHost() {
    static std::shared_ptr<HostBridge> host;
    return host;
}
}  // namespace

void RewardEvent::Invoke() const {
    // A callback may open the next video and so replace the list: fire a copy.
    auto listeners = listeners_;
    // Calling an empty std::function throws, so an empty callback handed to openVideo is passed
    // over here.
    for (auto& l : listeners)
        if (l) l();
}

// The defaults are copied once: changing them later does not reach a Constant that already exists.
Constant::Constant()
    : isTest(defaults.isTest),
      nStatus(defaults.nStatus),
      bAdProj(defaults.bAdProj),
      bReward(defaults.bReward),
      nPlan(defaults.nPlan),
      sChannel(defaults.sChannel),
      nAge(defaults.nAge) {}

void Constant::Awake() {
    engine::Log::Write("Constant Start");
    if (!instance) instance = this;
}

void Constant::SetHost(std::shared_ptr<HostBridge> host) { AttachedHost() = std::move(host); }

// The pointer is borrowed. It must not be kept across SetHost or ResetStatics, which can release
// the host behind it.
HostBridge* Constant::Host() { return AttachedHost().get(); }

void Constant::ResetStatics() {
    defaults = ConstantDefaults{};
    instance.reset();
    AttachedHost().reset();
    // The gate, the exit question and the reward node hold statics of their own, which would
    // otherwise carry over into the next session.
    ParentGate::ResetStatics();
    ExitQuestion::instance.reset();
    RewardNode::instance.reset();
}

// The getters log the value held before the call, then answer: the test answer in
// test mode, the host's answer (kept in the field) when a host is attached, else the field.
int Constant::getStatus() {
    engine::Log::Write("getStatus" + std::to_string(nStatus));
    if (isTest) return 0;
    if (OnHost()) nStatus = Host()->getStatus();
    return nStatus;
}

bool Constant::getAdProj() {
    engine::Log::Write(std::string("getAdProj") + BoolText(bAdProj));
    if (isTest) return false;
    if (OnHost()) bAdProj = Host()->getAdProj();
    return bAdProj;
}

bool Constant::getReward() {
    engine::Log::Write(std::string("getReward：") + BoolText(bReward));
    if (isTest) return false;
    if (OnHost()) bReward = Host()->getReward();
    return bReward;
}

std::string Constant::getChannel() {
    engine::Log::Write("getChannel：" + sChannel);
    if (isTest) return "none";
    if (OnHost()) sChannel = Host()->getChannel();
    return sChannel;
}

int Constant::getAge() {
    engine::Log::Write("getAge：" + std::to_string(nAge));
    if (isTest) return 18;
    if (OnHost()) nAge = Host()->getAge();
    return nAge;
}

int Constant::getPlan() {
    engine::Log::Write("getPlan" + std::to_string(nPlan));
    if (isTest) return 0;
    if (OnHost()) nPlan = Host()->getPlan();
    return nPlan;
}

std::string Constant::getLanguage() {
    if (!OnHost()) return {};
    return Host()->getLanguage();
}

void Constant::exit() {
    engine::Log::Write("exit");
    // Test mode never reaches the host, so it closes the application itself; otherwise the host
    // decides how, and whether, to close.
    if (isTest) {
        engine::Application::Quit();
        return;
    }
    if (OnHost()) Host()->exit();
}

// The answer may come after this Constant is destroyed, so the closure holds a handle and checks
// it before running. Operations receive the Constant as a parameter for the same reason: capturing
// `this` would bypass that check.
void Constant::Guarded(const std::string& what, std::function<void(Constant&)> operation) {
    engine::Handle<Constant> self = this;
    ParentGate::Guard(what, [self, operation = std::move(operation)] {
        if (self) operation(*self.get());
    });
}

void Constant::moreGame() {
    Guarded("moreGame", [](Constant& c) {
        engine::Log::Write("moreGame");
        if (c.OnHost()) Host()->moreGame();
    });
}

void Constant::clickAge() {
    Guarded("clickAge", [](Constant& c) {
        engine::Log::Write("clickAge");
        if (c.OnHost()) Host()->clickAge();
    });
}

// These four say nothing in test mode.
void Constant::clickYS() {
    Guarded("clickYS", [](Constant& c) {
        if (c.isTest) return;
        engine::Log::Write("clickYS");
        if (c.OnHost()) Host()->clickYS();
    });
}

void Constant::wuchu() {
    if (isTest) return;
    engine::Log::Write("wuchu");
    if (OnHost()) Host()->wuchu();
}

void Constant::openNativeIcon() {
    if (isTest) return;
    engine::Log::Write("openNativeIcon");
    if (OnHost()) Host()->openNativeIcon();
}

void Constant::closeNativeIcon() {
    if (isTest) return;
    engine::Log::Write("closeNativeIcon");
    if (OnHost()) Host()->closeNativeIcon();
}

void Constant::showTip(const std::string& s) {
    engine::Log::Write(BoolText(isTest));
    if (isTest) return;
    engine::Log::Write("showTip：" + s);
    if (OnHost()) Host()->showTip(s);
}

void Constant::changeState(int num) {
    engine::Log::Write("changeState" + std::to_string(num));
    // OnHost is false in test mode, so changeState(3) then only writes "changeState3" to the log.
    if (OnHost()) Host()->changeState(num);
}

void Constant::openStorePage(const std::string& url) {
    // The address is captured by value because the caller's string may be gone by the time the
    // gate is answered.
    Guarded("openStorePage", [url](Constant& c) {
        engine::Log::Write("openStorePage " + url);
        if (c.OnHost()) Host()->openURL(url);
    });
}

void Constant::openVideo(std::function<void()> call) {
    rewardEvent.RemoveAllListeners();
    rewardEvent.AddListener(std::move(call));
    engine::Log::Write("openVideo");
    if (OnHost()) {
        // Set before the host is called, so that a host reporting the end from inside openVideo
        // still finds the video pending.
        videoPending = true;
        Host()->openVideo();
        return;
    }
    rewardEvent.Invoke();
}

PhotoSaveResult Constant::savePhoto(const std::string& pngPath) {
    // Asks Host() rather than OnHost(), which would refuse in test mode.
    if (HostBridge* host = Host()) return host->savePhoto(pngPath);
    return {false, {}, "no host to keep the photo"};
}

bool Constant::DeliverRewardSuccess() {
    if (!instance || !instance->videoPending) return false;
    // Cleared before the callback runs: the callback may open another video, and clearing
    // afterwards would wipe that video's pending mark and lose its reward.
    instance->videoPending = false;
    instance->rewardEvent.Invoke();
    return true;
}

}  // namespace game
