// The loading scene between the main screens: one second after it opens it opens the
// screen the navigation chose (GlobalVariables::loadingLevelToLoad).
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace game {

class LoadingScript : public engine::Behaviour<LoadingScript> {
public:
    static constexpr float kDelaySeconds = 1.f;

    void Start() override;

private:
    engine::Routine OpenTarget();
};

}  // namespace game
