#include "game/state/GlobalVariables.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/platform/Services.h"
#include "engine/scene/GameObject.h"
#include "game/state/SceneFlow.h"

namespace game {

int GlobalVariables::numberOfStars = 0;
int GlobalVariables::selectedHospital = 1;
int GlobalVariables::loadingLevelToLoad = 0;
int GlobalVariables::lastLoadedLevel = 2;
int GlobalVariables::hospital2requirement = 5;
int GlobalVariables::hospital3requirement = 10;
int GlobalVariables::hospital4requirement = 25;
int GlobalVariables::hospital5requirement = 50;
int GlobalVariables::hospital6requirement = 75;
int GlobalVariables::hospital7requirement = 95;
int GlobalVariables::hospital8requirement = 140;
int GlobalVariables::lastPlayedGame = 1000;
int GlobalVariables::patientsDone = 0;
std::string GlobalVariables::applicationID{kApplicationID};

namespace {
constexpr int kFirstLockedHospital = 2;
constexpr int kLastHospital = 8;
}  // namespace

void GlobalVariables::ResetStatics() {
    numberOfStars = 0;
    selectedHospital = 1;
    loadingLevelToLoad = 0;
    lastLoadedLevel = 2;
    hospital2requirement = 5;
    hospital3requirement = 10;
    hospital4requirement = 25;
    hospital5requirement = 50;
    hospital6requirement = 75;
    hospital7requirement = 95;
    hospital8requirement = 140;
    lastPlayedGame = 1000;
    patientsDone = 0;
    applicationID = std::string(kApplicationID);
}

void GlobalVariables::Awake() {
    applicationID = std::string(kApplicationID);
    engine::Input::multiTouchEnabled = false;

    loadStarts();

    for (int n = kFirstLockedHospital; n <= kLastHospital; ++n)
        if (!engine::PlayerPrefs::HasKey(UnlockAnimationKey(n))) engine::PlayerPrefs::SetInt(UnlockAnimationKey(n), 0);
    for (int n = kFirstLockedHospital; n <= kLastHospital; ++n)
        if (!engine::PlayerPrefs::HasKey(UnlockKey(n))) engine::PlayerPrefs::SetString(UnlockKey(n), "0");

    selectedHospital = 1;
    lastLoadedLevel = 2;
    hospital2requirement = 5;
    hospital3requirement = 10;
    hospital4requirement = 25;
    hospital5requirement = 50;
    hospital6requirement = 75;
    hospital7requirement = 95;
    hospital8requirement = 140;
    lastPlayedGame = 1000;
    patientsDone = 0;

    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void GlobalVariables::loadStarts() {
    if (engine::PlayerPrefs::HasKey("StarsNumber")) {
        numberOfStars = engine::PlayerPrefs::GetInt("StarsNumber");
        if (numberOfStars < 0) {
            // Only an edited file holds a negative count; play on from none, and leave the
            // saved value until the next star replaces it.
            engine::Log::Write("numberOfStars: the saved StarsNumber " + std::to_string(numberOfStars) +
                               " is below 0; counted as 0");
            numberOfStars = 0;
        }
        engine::Log::Write("numberOfStars:" + std::to_string(numberOfStars));
    } else {
        engine::PlayerPrefs::SetInt("StarsNumber", 0);
        numberOfStars = 0;
    }
}

engine::Routine GlobalVariables::StartSplashScene() {
    co_await engine::Seconds(6);
    LoadSceneLogged(kMainMenuScreen);
}

void GlobalVariables::DisableLog(const std::string& /*msg*/) { engine::Log::DisableForProcess(); }

void GlobalVariables::AddStars(int stars) {
    numberOfStars = engine::SaturatingAdd(numberOfStars, stars);
    engine::PlayerPrefs::SetInt("StarsNumber", numberOfStars);
}

void GlobalVariables::UnlockCheck() {
    for (int n = kFirstLockedHospital; n <= kLastHospital; ++n) {
        const std::string key = UnlockKey(n);
        if (numberOfStars >= HospitalRequirement(n) && engine::PlayerPrefs::GetString(key) == "0")
            engine::PlayerPrefs::SetString(key, std::string(MarkerWord(n)));
    }
}

bool GlobalVariables::IsHospitalUnlocked(int n) {
    if (n == 1) return true;
    if (n < kFirstLockedHospital || n > kLastHospital) return false;
    return engine::PlayerPrefs::GetString(UnlockKey(n)) == MarkerWord(n);
}

std::string GlobalVariables::UnlockKey(int n) { return "OtkljucanaBolnica" + std::to_string(n); }

std::string GlobalVariables::UnlockAnimationKey(int n) { return "World" + std::to_string(n) + "UnlockAnimationPlayed"; }

std::string_view GlobalVariables::MarkerWord(int n) {
    if (n < kFirstLockedHospital || n > kLastHospital) return {};
    return kHospitalMarkerWords[size_t(n - kFirstLockedHospital)];
}

int GlobalVariables::HospitalRequirement(int n) {
    switch (n) {
        case 2:
            return hospital2requirement;
        case 3:
            return hospital3requirement;
        case 4:
            return hospital4requirement;
        case 5:
            return hospital5requirement;
        case 6:
            return hospital6requirement;
        case 7:
            return hospital7requirement;
        case 8:
            return hospital8requirement;
        default:
            return 0;
    }
}

}  // namespace game
