/*
 * Provides the noise bursts that recipes layer into their sounds, and the table that ties each
 * effect's name to its loop flag, peak level and render function. AddClick and AddGrains both mix
 * into a buffer the caller has already made, through Add, using a filtered noise voice shaped by a
 * short envelope. The table holds function pointers, so reading it renders nothing; a sound is
 * made when its render function is called.
 */
#include "tools/soundgen/Effects.h"

#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/Voices.h"

namespace soundgen {

namespace {

// Effects peak at -3 dBFS; steady loops and soft textures sit lower so that a tool held for
// a while is never louder than the music under it.
constexpr double kEffectDb = -3.0;
// A peak of about 0.45 of full scale, against 0.71 for kEffectDb. Raising a level lifts the RMS by
// as many dB, and Checks.h limits effects to an RMS of -12 dBFS.
constexpr double kSoftLoopDb = -7.0;
constexpr double kQuietLoopDb = -9.0;

}  // namespace

// Mixes in one tick of noise whose band stays at freq, since from and to are equal. It lasts eight
// decays plus a millisecond: a decay of 0.003 gives 25 ms. Recipes with several clicks, such as
// GameOver, pass a different seed for each.
void AddClick(Buffer& out, double at, double freq, double decay, float gain, std::uint32_t seed) {
    Add(
        out, at, 8.0 * decay + 0.001,
        [noise = NoiseBand{.seed = seed, .from = freq, .to = freq, .glide = 0.0, .q = 4.0}, decay](double t) mutable {
            return noise(t) * AttackDecay(t, 0.0003, decay);
        },
        gain);
}

void AddGrains(Buffer& out, double from, double to, int count, double lowHz, double highHz, float gain,
               std::uint32_t seed) {
    // The draws are made in a fixed order of time, pitch and level, so reordering them changes
    // every sound built from grains.
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Splits the span into count equal slots and puts one grain at a random point in each,
        // which avoids both clumps and an even beat. From 0 to 1 with four grains, grain 2 starts
        // between 0.5 and 0.75. A count of zero skips the loop, so nothing is divided by it.
        const double at = from + (to - from) * (i + rng.Range(0.0, 1.0)) / count;
        const double freq = rng.Range(lowHz, highHz);
        const auto level = static_cast<float>(gain * rng.Range(0.4, 1.0));
        // Each grain gets its own noise seed; multiplying by 31 keeps neighbouring seeds from
        // sharing any for up to 31 grains. A grain lasts 25 ms, so the last may ring past the end
        // of the span.
        Add(
            out, at, 0.025,
            [noise = NoiseBand{.seed = seed * 31u + static_cast<std::uint32_t>(i),
                               .from = freq,
                               .to = freq,
                               .glide = 0.0,
                               .q = 1.5}](double t) mutable { return noise(t) * AttackDecay(t, 0.0005, 0.004); },
            level);
    }
}

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The name strings are the lookup keys and file names, so "snakeCought" and "bell" must keep their
// spelling even though their functions are called SnakeCaught and ShopBell. Setting the loop flag
// also changes which rules a sound has to meet.
const std::vector<EffectRecipe>& EffectRecipes() {
    static const std::vector<EffectRecipe> recipes = {
        {"buttonClick", false, kEffectDb, ButtonClick},
        {"popupArrive", false, kEffectDb, PopupArrive},
        {"popupDepart", false, kEffectDb, PopupDepart},
        {"unlockHospital", false, kEffectDb, UnlockHospital},
        {"hospitalSwipe", false, kEffectDb, HospitalSwipe},
        {"catPlay", false, kEffectDb, CatPlay},
        {"thermometerFill", false, kEffectDb, ThermometerFill},
        {"icebag", false, kEffectDb, IceBag},
        {"noseDrops", true, kEffectDb, NoseDrops},
        {"syrup", false, kEffectDb, Syrup},
        {"highFive", false, kEffectDb, HighFive},
        {"catWalking", false, kEffectDb, CatWalking},
        {"mouthBacteriaJump", false, kEffectDb, MouthBacteriaJump},
        {"bacteriaKill", false, kEffectDb, BacteriaKill},
        {"successParticle", false, kEffectDb, SuccessParticle},
        {"spray", true, kQuietLoopDb, Spray},
        {"thornPull", false, kEffectDb, ThornPull},
        {"tickRemove", false, kEffectDb, TickRemove},
        {"creme", true, kSoftLoopDb, Creme},
        {"rubbing", true, kQuietLoopDb, Rubbing},
        {"brokenBoneFound", false, kEffectDb, BrokenBoneFound},
        {"boneMatched", false, kEffectDb, BoneMatched},
        {"bandage", true, kQuietLoopDb, Bandage},
        {"shaving", true, kSoftLoopDb, Shaving},
        {"woundPatched", false, kEffectDb, WoundPatched},
        {"plaster", false, kEffectDb, Plaster},
        {"turnOnLamp", false, kEffectDb, TurnOnLamp},
        {"teethDrill", true, kSoftLoopDb, TeethDrill},
        {"teethPolisher", true, kQuietLoopDb, TeethPolisher},
        {"ultrasound", true, kSoftLoopDb, Ultrasound},
        {"chewing", false, kEffectDb, Chewing},
        {"crane", false, kEffectDb, Crane},
        {"snakeCought", false, kEffectDb, SnakeCaught},
        {"liquidPouring", false, kEffectDb, LiquidPouring},
        {"wrongLiquid", false, kEffectDb, WrongLiquid},
        {"vakcine", false, kEffectDb, Vakcine},
        {"characterKuka", false, kEffectDb, CharacterKuka},
        {"loadingSwoosh", false, kEffectDb, LoadingSwoosh},
        {"loadingTextCome", false, kEffectDb, LoadingTextCome},
        {"loadingJump", false, kEffectDb, LoadingJump},
        {"bell", false, kEffectDb, ShopBell},
        {"cardFlip", false, kEffectDb, CardFlip},
        {"pairFound", false, kEffectDb, PairFound},
        {"moleWhack", false, kEffectDb, MoleWhack},
        {"wrongHit", false, kEffectDb, WrongHit},
        {"timeBonus", false, kEffectDb, TimeBonus},
        {"levelComplete", false, kEffectDb, LevelComplete},
        {"gameOver", false, kEffectDb, GameOver},
        {"newBestScore", false, kEffectDb, NewBestScore},
        {"cameraShutter", false, kEffectDb, CameraShutter},
    };
    return recipes;
}

}  // namespace soundgen
