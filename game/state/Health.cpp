#include "game/state/Health.h"

#include "engine/platform/Services.h"
#include "engine/scene/Scene.h"
#include "game/host/Constant.h"
#include "game/state/SceneFlow.h"
#include "game/text/Language.h"

namespace game {

void Health::Initialize() {
    if (ActiveSceneName() != kHealthScene) LoadSceneLogged(kHealthScene);
}

bool Health::ShowsNotice(const std::string& channel) {
    return channel != "none" && channel != "overseas" && channel != "hwedu";
}

void Health::Start() {
    // Without a Constant the channel reads as unknown, which shows the notice.
    const std::string channel = Constant::instance ? Constant::instance->getChannel() : std::string();
    if (!ShowsNotice(channel)) {
        if (health) health->SetActive(false);
        DownHealth();
        // A host that is the device itself follows the device's language (unless the player
        // chose one); a phone store's channel sets the language of its features.
        const std::string device = Constant::instance ? Constant::instance->getLanguage() : std::string();
        if (!device.empty())
            Language::FollowDevice(device);
        else
            Language::Set(channel == "overseas" ? "en" : "zh");
    } else {
        if (health) health->SetActive(true);
        // The splash comes after the notice: its pictures are made while the notice is read.
        PrepareSceneArt(kSplashScene);
        Invoke("DownHealth", kNoticeSeconds, [this] { DownHealth(); });
    }
}

void Health::DownHealth() { LoadSceneLogged(kSplashScene); }

}  // namespace game
