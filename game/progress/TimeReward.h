// The bonus-star button of the main menu: it mirrors the clock (RacunanjeVremena), shows
// "Time left" with hours, minutes and seconds, and once the wait is over shows "Collect";
// collecting gives one star, opens every hospital whose requirement is now met, and starts
// the next two hours. Presses while it counts do nothing.
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

class TimeReward : public engine::Behaviour<TimeReward> {
public:
    static constexpr const char* kButtonName = "BonusStarButton";
    static constexpr const char* kTextPath = "AnimationHolder/TextHolderImage/TimeLeftText";
    static constexpr float kCollectFontSize = 28;
    static constexpr float kCountFontSize = 22;

    // Its copy of the clock's seconds left, and whether the star can be collected now.
    static float VremeBrojaca;
    static bool PokupiTimeNagradu;

    float VremeZaOduzimanje = 0;
    int Sati = 0, Minuti = 0, Sekunde = 0;
    engine::Handle<engine::GameObject> Kovceg;
    engine::Handle<engine::Text> rewardTextHolder;
    engine::Handle<engine::Animator> rewardObjectAnim;

    // Finds the button ("BonusStarButton" in the scene), its text and its first child's
    // animator; a ripe star shows "Collect" at once.
    void Start() override;
    // The display step each frame.
    void Update() override { Odbrojavanje(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Bound to the button: one star while the star is ripe, nothing otherwise.
    void PokupiNagradu();
    // Saves its copy of the seconds left under "VremeBrojaca".
    void RefreshVremeBrojaca();

    // The button's text for `secondsLeft` whole seconds ("Time left \n01:59:59"), or
    // empty when the star is ripe.
    static std::string TimeLeftText(int secondsLeft);

    static void ResetStatics();

private:
    void Odbrojavanje();
    // `checkState`: leave the animator alone when it already plays "TimeRewardCollect".
    void EnterCollectState(bool checkState);
    engine::Button* KovcegButton() const;
};

}  // namespace game
