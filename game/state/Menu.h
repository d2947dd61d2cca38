// A menu or pop-up panel. Its animator's bool "IsOpen" drives the panel's opening and
// closing animations. The hospital selection's offer of five stars for a video is
// handled here too.
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace game {

class Menu : public engine::Behaviour<Menu> {
public:
    static constexpr int kOfferStars = 5;

    engine::Handle<engine::Animator> _animtor;
    // The hospital selection's offer of 5 stars for a video.
    engine::Handle<engine::GameObject> addStartPanel;

    // Takes the panel's animator and stretches the panel over its parent.
    void Awake() override;

    bool IsOpen() const;
    void SetIsOpen(bool open);

    // The offer's button: a rewarded video for five stars. One second after the reward,
    // every hospital whose requirement on the selection screen equals the new count
    // loses its requirement text and is shown unlocking (2 to 5 animated, 6 to 8 by
    // hiding the lock). The offer panel is hidden at once.
    void addStart();
    // Hides the panel's own object.
    void ResetObject();
    // Hides the active scene object of that name, if there is one.
    void DisableObject(const std::string& objectName);

private:
    engine::Animator* Anim();
    engine::Routine ShowUnlockedHospitals();
};

}  // namespace game
