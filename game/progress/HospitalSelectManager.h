// The hospital selection screen's controller: the star count, the gathered/needed line
// under each locked hospital, the locks and their one-time unlock celebration, and the
// choice of a hospital (into the treatment level, or the add-stars offer when locked).
//
// Choices made where the screen's rules leave room:
//  - An unlock key that holds neither "0" nor its hospital's marker word has been edited:
//    that hospital counts as locked everywhere here (also when the stars would open it),
//    it is never celebrated, and its key is never rewritten. An absent key counts as "0".
//  - The unlock celebration runs at most once per hospital: a request for a hospital
//    whose celebration is already running on this screen, or whose played flag is already
//    set, is ignored. (The screen's start and the scroller's start may both ask for it.)
//  - The celebration hides the hospital's gathered/needed line when it writes the marker,
//    so a hospital opened by the scroller's late unlock does not keep showing "79/75".
#pragma once

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "game/state/GlobalVariables.h"
#include "game/state/ScreenHooks.h"

namespace game {

class HospitalSelectManager : public engine::Behaviour<HospitalSelectManager, HospitalSelectScreen> {
public:
    static constexpr int kFirstLockedHospital = game::kFirstLockedHospital;
    static constexpr int kLastHospital = kHospitalCount;
    // Per hospital, indexed by its number 2..8 (entries 0 and 1 stay empty).
    template <class T>
    using PerHospital = std::array<T, kLastHospital + 1>;
    // What the unlock routine stores under a hospital's played flag.
    static constexpr int kPlayedMark = 7;
    static constexpr float kUnlockDelay = 1.f;
    static constexpr float kBurstDelay = 0.5f;

    // The screen's instance, set when it is created.
    static engine::Handle<HospitalSelectManager> hospitalSelectManager;

    engine::Handle<engine::Text> numberOfStarsText;
    PerHospital<engine::Handle<engine::Text>> worldStarsRequirementText;
    PerHospital<int> worldStarsRequirement = ConfiguredRequirements();
    // The lock over each hospital: child 0 has an animator with "Unlock", child 1 the burst.
    PerHospital<engine::Handle<engine::GameObject>> hospitalLockHolder;
    // The parent of the hospital entries (a button at child 0 and at child 2 of each).
    engine::Handle<engine::GameObject> hospitalsHolder;
    // The offer of extra stars for a rewarded video.
    engine::Handle<engine::GameObject> addStartPanel;

    // Screen start: the texts and locks, then the static instance.
    void Awake() override;

    // Bound to each hospital's buttons with its number 1 to 8.
    void PlayWorld(int hospitalIndex);
    // Starts the unlock celebration of hospital 2..8 (other numbers: nothing).
    void PlayUnlockHospitalanimation(int hospitalIndex) override;
    // The star count, every gathered/needed line, and the locks of the unlocked hospitals.
    void LoadStartText() override;

    // --- what the scene flow and the add-stars offer ask of the screen ---
    engine::GameObject* HospitalsHolder() const override { return hospitalsHolder.get(); }
    void ShowStars(int stars) override;
    std::string RequirementText(int hospital) const override;
    void HideRequirementText(int hospital) override;
    void HideLock(int hospital) override;

    // The stars hospital n (2..8) needs on this screen; 0 for other numbers.
    int Requirement(int hospital) const;
    engine::Text* RequirementTextOf(int hospital) const;
    engine::GameObject* LockHolder(int hospital) const;
    // Whether the choice of hospital n would start its level now.
    bool IsOpen(int hospital) const;

    // What the saved unlock key of hospital n (2..8) says.
    enum class KeyState { Locked, Unlocked, Edited };

    static PerHospital<int> ConfiguredRequirements() {
        PerHospital<int> r{};
        for (int n = kFirstLockedHospital; n <= kLastHospital; ++n) r[size_t(n)] = ConfiguredRequirement(n);
        return r;
    }
    static KeyState UnlockKeyState(int hospital);
    // The played flag of hospital n is set (its celebration has been shown).
    static bool CelebrationShown(int hospital);

private:
    engine::Routine UnlockRoutine(int hospital);

    // Hospitals whose celebration has been started on this screen (index = hospital).
    std::array<bool, kLastHospital + 1> celebrating_{};
};

}  // namespace game
