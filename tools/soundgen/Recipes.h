// Shared pieces of the effect recipes and the recipe functions themselves, which are spread
// over a few files by theme (interface, patients, tools, loops).
#pragma once

#include <cstdint>

#include "tools/soundgen/Synth.h"

namespace soundgen {

// A short tick: noise through a narrow band-pass around `freq`, dying with time constant `decay`.
void AddClick(Buffer& out, double at, double freq, double decay, float gain, std::uint32_t seed);

// `count` crunchy noise grains spread over [from, to), each at a random pitch in [lowHz, highHz).
void AddGrains(Buffer& out, double from, double to, int count, double lowHz, double highHz, float gain,
               std::uint32_t seed);

// Renders a noisy voice for a loop of `loopSamples` plus 120 ms more and folds the extra part
// into the start, so the noise runs on through the seam. Anything that moves in the voice
// must move at a LoopRate() so that it lines up at the seam too.
template <class Voice>
Buffer NoiseLoop(int loopSamples, Voice voice) {
    Buffer longer(static_cast<std::size_t>(loopSamples + Samples(0.12)));
    for (std::size_t i = 0; i < longer.size(); ++i) {
        longer[i] = voice(static_cast<double>(i) * kDt);
    }
    return FoldLoop(longer, loopSamples);
}

// Interface and loading screens.
Buffer ButtonClick();
Buffer PopupArrive();
Buffer PopupDepart();
Buffer UnlockHospital();
Buffer HospitalSwipe();
Buffer HighFive();
Buffer SuccessParticle();
Buffer LoadingSwoosh();
Buffer LoadingTextCome();
Buffer LoadingJump();
Buffer ShopBell();

// Patients and the little creatures.
Buffer CatPlay();
Buffer CatWalking();
Buffer CharacterKuka();
Buffer Chewing();
Buffer MouthBacteriaJump();
Buffer BacteriaKill();
Buffer SnakeCaught();

// Treatment tools and mini-games (one-shots).
Buffer ThermometerFill();
Buffer IceBag();
Buffer Syrup();
Buffer ThornPull();
Buffer TickRemove();
Buffer BrokenBoneFound();
Buffer BoneMatched();
Buffer WoundPatched();
Buffer Plaster();
Buffer TurnOnLamp();
Buffer Crane();
Buffer LiquidPouring();
Buffer WrongLiquid();
Buffer Vakcine();

// The arcade games.
Buffer CardFlip();
Buffer PairFound();
Buffer MoleWhack();
Buffer WrongHit();
Buffer TimeBonus();
Buffer LevelComplete();
Buffer GameOver();
Buffer NewBestScore();
Buffer CameraShutter();

// Tools that sound for as long as they are used (loops).
Buffer NoseDrops();
Buffer Spray();
Buffer Creme();
Buffer Rubbing();
Buffer Bandage();
Buffer Shaving();
Buffer TeethDrill();
Buffer TeethPolisher();
Buffer Ultrasound();

}  // namespace soundgen
