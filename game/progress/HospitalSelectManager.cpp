/*
 * Runs the hospital selection screen from the player's star count and the saved unlock keys. Awake
 * fills the texts, hides the locks already celebrated, starts the celebrations still due, and then
 * publishes the static instance. PlayWorld asks IsOpen and either stores the choice and goes to
 * the level scene, or plays the locked clip and shows the add-stars panel. The lookups by hospital
 * check the number before indexing, so a number outside the locked range gives 0 or null.
 */
#include "game/progress/HospitalSelectManager.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/platform/Services.h"
#include "engine/ui/Button.h"
#include "game/audio/SoundManager.h"
#include "game/progress/ProgressNames.h"
#include "game/state/GlobalVariables.h"
#include "game/state/NavigationButtons.h"
#include "game/state/StateNames.h"

namespace game {

namespace {
// Back to a fresh process's values whenever a session starts.
const engine::ProcessReset kProcessReset{[] { HospitalSelectManager::hospitalSelectManager.reset(); }};
}  // namespace

engine::Handle<HospitalSelectManager> HospitalSelectManager::hospitalSelectManager;

namespace {

// Both ends are included. The per-hospital arrays have kLastHospital + 1 entries, so a number that
// passes here is also a valid index.
bool IsLockedHospital(int n) {
    return n >= HospitalSelectManager::kFirstLockedHospital && n <= HospitalSelectManager::kLastHospital;
}

void StartLevel(int hospital) {
    // Stored before the scene change is requested, so the navigation already finds the new choice.
    // Without a main camera carrying NavigationButtons the choice is still stored, but no scene is
    // loaded.
    GlobalVariables::selectedHospital = hospital;
    engine::Camera* camera = engine::Camera::main();
    if (auto* nav = camera ? camera->gameObject()->GetComponent<NavigationButtons>() : nullptr) nav->GoToLevelScene();
}

}  // namespace

void HospitalSelectManager::Awake() {
    // The texts come first, so any celebration started in here begins before the static handle
    // points to this screen.
    LoadStartText();
    hospitalSelectManager = this;
}

// ---------------------------------------------------------------- fields by hospital

int HospitalSelectManager::Requirement(int n) const {
    return IsLockedHospital(n) ? worldStarsRequirement[size_t(n)] : 0;
}

engine::Text* HospitalSelectManager::RequirementTextOf(int n) const {
    return IsLockedHospital(n) ? worldStarsRequirementText[size_t(n)].get() : nullptr;
}

engine::GameObject* HospitalSelectManager::LockHolder(int n) const {
    return IsLockedHospital(n) ? hospitalLockHolder[size_t(n)].get() : nullptr;
}

// ---------------------------------------------------------------- saved state

HospitalSelectManager::KeyState HospitalSelectManager::UnlockKeyState(int n) {
    // A number without a lock counts as Edited, which makes it neither openable nor celebrated.
    if (!IsLockedHospital(n)) return KeyState::Edited;
    const std::string key = GlobalVariables::UnlockKey(n);
    if (!engine::PlayerPrefs::HasKey(key)) return KeyState::Locked;
    const std::string value = engine::PlayerPrefs::GetString(key);
    if (value == "0") return KeyState::Locked;
    // The whole value must match this hospital's own word; anything else falls through to Edited.
    if (value == GlobalVariables::MarkerWord(n)) return KeyState::Unlocked;
    return KeyState::Edited;
}

bool HospitalSelectManager::CelebrationShown(int n) {
    // Any value but 0 counts as shown, so the stored mark of 7 is not compared exactly.
    return engine::PlayerPrefs::GetInt(GlobalVariables::UnlockAnimationKey(n)) != 0;
}

bool HospitalSelectManager::IsOpen(int n) const {
    // Hospital 1 has no unlock key; a count of 0 is enough, and only a negative count closes it.
    if (n == 1) return GlobalVariables::numberOfStars >= 0;
    if (!IsLockedHospital(n)) return false;
    switch (UnlockKeyState(n)) {
        case KeyState::Unlocked:
            return true;
        case KeyState::Locked:
            // Enough stars open the hospital even while its key still says locked: with 79 stars
            // and a requirement of 75 it can be played. The key is not written here.
            return GlobalVariables::numberOfStars >= Requirement(n);
        case KeyState::Edited:
            return false;
    }
    // The three cases above all return; this covers a value that matches none of them.
    return false;
}

// ---------------------------------------------------------------- texts and locks

void HospitalSelectManager::LoadStartText() {
    engine::Log::Write("dddd");
    ShowStars(GlobalVariables::numberOfStars);
    engine::Log::Write(std::to_string(GlobalVariables::selectedHospital));

    const std::string stars = std::to_string(GlobalVariables::numberOfStars);
    // With 12 stars and a requirement of 75 the line reads "12/75". It is filled for all locked
    // hospitals first, and the next loop hides it where the key says unlocked.
    for (int n = kFirstLockedHospital; n <= kLastHospital; ++n)
        if (engine::Text* t = RequirementTextOf(n)) t->text = stars + "/" + std::to_string(Requirement(n));

    for (int n = kFirstLockedHospital; n <= kLastHospital; ++n) {
        // Only the key decides here, not the stars. A hospital with enough stars but a locked key
        // keeps both its lock and its line.
        if (UnlockKeyState(n) != KeyState::Unlocked) continue;
        // A lock that still has its celebration ahead stays visible, because the animation and the
        // burst play on the holder's children.
        if (CelebrationShown(n)) {
            HideLock(n);
            if (n == 2) engine::Log::Write("aaa");
        } else {
            PlayUnlockHospitalanimation(n);
        }
        HideRequirementText(n);
    }
}

void HospitalSelectManager::ShowStars(int stars) {
    if (numberOfStarsText) numberOfStarsText->text = std::to_string(stars);
}

std::string HospitalSelectManager::RequirementText(int n) const { return std::to_string(Requirement(n)); }

void HospitalSelectManager::HideRequirementText(int n) {
    if (engine::Text* t = RequirementTextOf(n)) t->gameObject()->SetActive(false);
}

void HospitalSelectManager::HideLock(int n) {
    if (engine::GameObject* lock = LockHolder(n)) lock->SetActive(false);
}

// ---------------------------------------------------------------- unlock celebration

void HospitalSelectManager::PlayUnlockHospitalanimation(int n) {
    // The range check must stand first, since it keeps celebrating_ from being indexed with a bad
    // number.
    if (!IsLockedHospital(n) || celebrating_[size_t(n)]) return;
    // An edited key is left as it is, and a celebration already shown is not repeated.
    if (UnlockKeyState(n) == KeyState::Edited || CelebrationShown(n)) return;
    // The played flag is stored only after the first delay, so this mark is what turns away a
    // second request during that second. It is not cleared again, so it holds for the life of this
    // component.
    celebrating_[size_t(n)] = true;
    StartCoroutine(UnlockRoutine(n));
}

engine::Routine HospitalSelectManager::UnlockRoutine(int n) {
    // The marker is written before the wait. If the screen goes away during the delay, the
    // hospital is already unlocked while its played flag is unset, so the next LoadStartText
    // starts the celebration again.
    engine::PlayerPrefs::SetString(GlobalVariables::UnlockKey(n), std::string(GlobalVariables::MarkerWord(n)));
    HideRequirementText(n);
    co_await engine::Seconds(kUnlockDelay);

    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayUnlockHospitalSound();
    engine::GameObject* holder = LockHolder(n);
    // A missing holder, child or animator skips only the animation; the routine goes on and still
    // sets the played flag.
    engine::GameObject* lock = holder ? holder->Child(0) : nullptr;
    if (auto* animator = lock ? lock->GetComponent<engine::Animator>() : nullptr) animator->Play(names::kUnlock, 0, 0);
    // Set when the animation starts, not after the burst, so leaving during the last half second
    // does not bring the celebration back.
    engine::PlayerPrefs::SetInt(GlobalVariables::UnlockAnimationKey(n), kPlayedMark);
    co_await engine::Seconds(kBurstDelay);

    // The holder may have been hidden meanwhile (the add-stars offer hides locks).
    holder = LockHolder(n);
    engine::GameObject* burst = holder ? holder->Child(1) : nullptr;
    if (auto* particles = burst ? burst->GetComponent<engine::ParticleSystem>() : nullptr) particles->Play();
}

// ---------------------------------------------------------------- choice

void HospitalSelectManager::PlayWorld(int hospitalIndex) {
    engine::GameObject* back = engine::GameObject::Find(names::kBackButton);
    if (auto* button = back ? back->GetComponent<engine::Button>() : nullptr) button->SetEnabled(false);

    if (hospitalIndex == 1) {
        if (!IsOpen(1)) return;
        StartLevel(1);
        engine::Log::Write("可以玩");
        return;
    }
    if (!IsLockedHospital(hospitalIndex)) return;

    // IsOpen reads the key and the stars at the moment of the tap, so stars gained while the
    // screen is up count without reloading it.
    if (IsOpen(hospitalIndex)) {
        StartLevel(hospitalIndex);
        return;
    }
    engine::GameObject* worlds = engine::GameObject::Find(names::kWorlds);
    // Children count from 0 and hospitals from 1, so hospital 4 is child 3.
    engine::GameObject* world = worlds ? worlds->Child(hospitalIndex - 1) : nullptr;
    if (auto* animator = world ? world->GetComponent<engine::Animator>() : nullptr)
        animator->Play(names::kHospitalLocked, 0, 0);
    if (addStartPanel) addStartPanel->SetActive(true);
    if (hospitalIndex == 4) engine::Log::Write("不可以玩");
}

}  // namespace game
