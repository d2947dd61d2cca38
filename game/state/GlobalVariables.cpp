/*
 * Keeps the star count and the hospital unlocks, partly in statics and partly in saved PlayerPrefs
 * keys. Awake loads the count and creates missing keys; AddStars changes the count and saves it at
 * once. UnlockCheck compares the count with each requirement and replaces a key's "0" with the
 * hospital's marker word, which IsHospitalUnlocked looks for. AddStars opens no hospital by
 * itself, so UnlockCheck has to run after it.
 */
#include "game/state/GlobalVariables.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/ProcessState.h"
#include "engine/input/Input.h"
#include "engine/platform/Services.h"
#include "engine/scene/GameObject.h"
#include "game/state/SceneFlow.h"

namespace game {

namespace {
// Back to a fresh process's values whenever a session starts.
const engine::ProcessReset kProcessReset{&GlobalVariables::ResetStatics};
}  // namespace

int GlobalVariables::numberOfStars = 0;
int GlobalVariables::selectedHospital = 1;
int GlobalVariables::loadingLevelToLoad = 0;
// The number of the main menu screen, so MenuManager::Start plays no curtain while this value
// stands.
int GlobalVariables::lastLoadedLevel = 2;
int GlobalVariables::hospital2requirement = ConfiguredRequirement(2);
int GlobalVariables::hospital3requirement = ConfiguredRequirement(3);
int GlobalVariables::hospital4requirement = ConfiguredRequirement(4);
int GlobalVariables::hospital5requirement = ConfiguredRequirement(5);
int GlobalVariables::hospital6requirement = ConfiguredRequirement(6);
int GlobalVariables::hospital7requirement = ConfiguredRequirement(7);
int GlobalVariables::hospital8requirement = ConfiguredRequirement(8);
int GlobalVariables::lastPlayedGame = 1000;
int GlobalVariables::patientsDone = 0;
std::string GlobalVariables::applicationID{kApplicationID};

namespace {
// Hospitals count from 1, so the count is also the last number and the loops below include it.
constexpr int kLastHospital = kHospitalCount;

// The field of each hospital's requirement, by hospital - 2.
int* const kRequirementFields[kHospitalCount - 1] = {
    &GlobalVariables::hospital2requirement, &GlobalVariables::hospital3requirement,
    &GlobalVariables::hospital4requirement, &GlobalVariables::hospital5requirement,
    &GlobalVariables::hospital6requirement, &GlobalVariables::hospital7requirement,
    &GlobalVariables::hospital8requirement};
}  // namespace

// Writes through the pointer table, so a requirement changed while running returns to its
// configured number.
void GlobalVariables::SetConfiguredRequirements() {
    for (int n = kFirstLockedHospital; n <= kLastHospital; ++n)
        *kRequirementFields[n - kFirstLockedHospital] = ConfiguredRequirement(n);
}

// Repeats the starting values given above, so a changed default has to be changed in both places.
// Only memory is reset: the saved "StarsNumber" stays, and the next loadStarts brings the count
// back.
void GlobalVariables::ResetStatics() {
    numberOfStars = 0;
    selectedHospital = 1;
    loadingLevelToLoad = 0;
    lastLoadedLevel = 2;
    SetConfiguredRequirements();
    lastPlayedGame = 1000;
    patientsDone = 0;
    applicationID = std::string(kApplicationID);
}

void GlobalVariables::Awake() {
    applicationID = std::string(kApplicationID);
    engine::Input::multiTouchEnabled = false;

    loadStarts();

    // Only missing keys are written, so progress from earlier sessions survives. UnlockCheck
    // replaces nothing but the exact text "0", so a new key needs that text first.
    for (int n = kFirstLockedHospital; n <= kLastHospital; ++n)
        if (!engine::PlayerPrefs::HasKey(UnlockAnimationKey(n))) engine::PlayerPrefs::SetInt(UnlockAnimationKey(n), 0);
    for (int n = kFirstLockedHospital; n <= kLastHospital; ++n)
        if (!engine::PlayerPrefs::HasKey(UnlockKey(n))) engine::PlayerPrefs::SetString(UnlockKey(n), "0");

    // loadingLevelToLoad is left as it is here, and numberOfStars already holds what loadStarts
    // read.
    selectedHospital = 1;
    lastLoadedLevel = 2;
    SetConfiguredRequirements();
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
    // The sum stops at the int limit; a wrapped, negative count would be taken as 0 by the next
    // loadStarts.
    numberOfStars = engine::SaturatingAdd(numberOfStars, stars);
    engine::PlayerPrefs::SetInt("StarsNumber", numberOfStars);
}

void GlobalVariables::UnlockCheck() {
    for (int n = kFirstLockedHospital; n <= kLastHospital; ++n) {
        const std::string key = UnlockKey(n);
        // With 12 stars, hospitals 2 (5) and 3 (10) open and hospital 4 (25) stays locked. An
        // opened key no longer reads "0", so running this again changes nothing.
        if (numberOfStars >= HospitalRequirement(n) && engine::PlayerPrefs::GetString(key) == "0")
            engine::PlayerPrefs::SetString(key, std::string(MarkerWord(n)));
    }
}

bool GlobalVariables::IsHospitalUnlocked(int n) {
    if (n == 1) return true;
    if (n < kFirstLockedHospital || n > kLastHospital) return false;
    // The word must be this hospital's own: "Obala" opens hospital 3 but reads as locked under the
    // key of hospital 2.
    return engine::PlayerPrefs::GetString(UnlockKey(n)) == MarkerWord(n);
}

std::string GlobalVariables::UnlockKey(int n) { return "OtkljucanaBolnica" + std::to_string(n); }

std::string GlobalVariables::UnlockAnimationKey(int n) { return "World" + std::to_string(n) + "UnlockAnimationPlayed"; }

std::string_view GlobalVariables::MarkerWord(int n) {
    // The range check comes before the cast: n = 1 would give -1, a huge size_t. Hospital 8 gives
    // index 6, the last of the seven words.
    if (n < kFirstLockedHospital || n > kLastHospital) return {};
    return kHospitalMarkerWords[size_t(n - kFirstLockedHospital)];
}

int GlobalVariables::HospitalRequirement(int n) {
    if (n < kFirstLockedHospital || n > kLastHospital) return 0;
    // Reads the current field, not the configured table, so a changed requirement counts at once.
    return *kRequirementFields[n - kFirstLockedHospital];
}

}  // namespace game
