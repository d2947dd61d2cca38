// The bonus star's clock: two hours counted down while the game runs, saved when the game
// is paused or quits, and the time away taken off when it starts again or resumes, so the
// wait goes on while the game is closed. It lives with the process-wide objects, so it
// counts on every screen; the bonus button (TimeReward) shows it and hands out the star.
//
// Choices made where the clock's rules leave room:
//  - Time away is the local clock's difference in whole seconds; a clock set back counts
//    as no time away, so turning the date back never ripens the star early.
//  - A saved remaining time that is not a number, or longer than one wait, starts a fresh
//    two-hour wait; a negative one (the star was already ripe) stays ripe, as 0.
//  - A saved leave time that does not read counts as no time away.
//  - The clock itself takes the time away off on resume (the button only mirrors it), so
//    a resume on a screen without the button still counts.
//  - It does not count while the game is paused: the time away covers that span.
#pragma once

#include <string>

#include "engine/core/Clock.h"
#include "engine/scene/Component.h"

namespace game {

class RacunanjeVremena : public engine::Behaviour<RacunanjeVremena> {
public:
    static constexpr int kWaitSeconds = 7200;

    // Seconds left until the bonus can be collected (collectable below 1; it keeps going
    // below 0).
    static float VremeBrojaca;
    static int waitTimeInSeconds;
    // The last computed time away, whole seconds.
    static int UkupnoSekundi;
    // That time away as text ("01:05:09", "2.01:00:00" with days).
    static std::string Vreme;

    int ProveriVreme = 0;
    engine::DateTime VremeQuitDateTime, VremeResumeDateTime;
    std::string VremeQuitString, VremeResumeString;
    int satiInt = 0, minutiInt = 0, sekundeInt = 0;

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // A saved remaining time made sane (see above).
    static float SaneRemaining(float saved);
    // Whole seconds from the saved leave time to now: 0 when it does not read or lies ahead.
    static int SecondsAway();

    static void ResetStatics();

private:
    void SaveCountdown();
    bool paused_ = false;
    // VremeBrojaca as counted, without the float's rounding.
    static double exact_;
};

}  // namespace game
