// The splash screen: counts the game's starts and fills its progress bar in twenty
// steps of 0.05 every 0.05 s, then opens the main menu (about one second).
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace game {

class SplashScene : public engine::Behaviour<SplashScene> {
public:
    int appStartedNumber = 0;
    engine::Handle<engine::Image> progressBar;  // the image of "ProgressBar"
    float myProgress = 0;
    std::string sceneToLoad;

    void Start() override;

private:
    engine::Routine Fill();
};

}  // namespace game
