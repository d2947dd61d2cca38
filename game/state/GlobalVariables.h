// Process-wide state of the game: the star count, the chosen hospital, the scene
// numbers the loading scene works with, the hospital requirements and the treatment
// counters; and the saved keys that must exist, created when the component starts.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace game {

// The configured values: the store identifier and the marker word that an unlock key
// holds once its hospital is unlocked (one distinct word per hospital 2 to 8; a key
// edited to anything else reads as locked).
inline constexpr std::string_view kApplicationID = "org.vetclinic.game";
inline constexpr int kHospitalCount = 8;
inline constexpr int kFirstLockedHospital = 2;  // hospital 1 is always open
inline constexpr std::array<std::string_view, kHospitalCount - 1> kHospitalMarkerWords = {
    "Livada", "Obala", "Suma", "Sneg", "Pustinja", "Dzungla", "Svemir"};
// The stars that unlock hospitals 2 to 8, the one source of these numbers.
inline constexpr std::array<int, kHospitalCount - 1> kHospitalStarRequirements = {5, 10, 25, 50, 75, 95, 140};
// The requirement of hospital n (2..8) as configured; 0 for other numbers.
constexpr int ConfiguredRequirement(int n) {
    return n >= kFirstLockedHospital && n <= kHospitalCount
               ? kHospitalStarRequirements[size_t(n - kFirstLockedHospital)]
               : 0;
}

class GlobalVariables : public engine::Behaviour<GlobalVariables> {
public:
    // The statics start at the values a creation sets (numberOfStars at 0 and
    // loadingLevelToLoad at 0 until something sets them), so code that runs before
    // the component exists sees sensible values.
    static int numberOfStars;
    static int selectedHospital;
    static int loadingLevelToLoad;
    static int lastLoadedLevel;
    static int hospital2requirement;
    static int hospital3requirement;
    static int hospital4requirement;
    static int hospital5requirement;
    static int hospital6requirement;
    static int hospital7requirement;
    static int hospital8requirement;
    static int lastPlayedGame;
    static int patientsDone;
    static std::string applicationID;

    // Creation: fills the statics, loads the stars, creates the missing keys and
    // keeps this object alive across scene loads.
    void Awake() override;

    // "StarsNumber" into numberOfStars, or the key created as 0.
    static void loadStarts();
    // Opens scene number 2 after 6 seconds (for scene bindings).
    engine::Routine StartSplashScene();
    // Switches the log off for the rest of the process; msg is ignored.
    static void DisableLog(const std::string& msg);

    // The star award every awarding screen uses: add, then write "StarsNumber" at once.
    static void AddStars(int stars);
    // After a star award: every hospital whose requirement is met and whose unlock key
    // reads exactly "0" gets its marker word. Other contents are left alone.
    static void UnlockCheck();
    // The unlock key of hospital n (2..8) holds that hospital's marker word.
    // Hospital 1 is always open; other numbers are never unlocked.
    static bool IsHospitalUnlocked(int n);

    static std::string UnlockKey(int n);           // "OtkljucanaBolnica<n>"
    static std::string UnlockAnimationKey(int n);  // "World<n>UnlockAnimationPlayed"
    static std::string_view MarkerWord(int n);     // empty outside 2..8
    static int HospitalRequirement(int n);         // 0 outside 2..8

    // Back to the values of a fresh process (registered with engine::ProcessState).
    static void ResetStatics();

private:
    // The hospitalNrequirement fields back to kHospitalStarRequirements.
    static void SetConfiguredRequirements();
};

}  // namespace game
