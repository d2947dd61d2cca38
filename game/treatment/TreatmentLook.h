// Small behaviours that make the treatment level look alive without changing its rules:
// a piece of the patient that takes the place of others while it is shown (the raised
// high-five paw with its happy face), and the way an item looks while the finger holds
// it (a slight tilt, and the glow on the body place where it belongs).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

// While its object is shown, the objects of `hide` are hidden and those of `show` shown;
// when it is hidden again, the other way round. The "for good" lists change only once
// it is shown (a cured patient keeps its happy face).
class SwapWhileShown : public engine::Behaviour<SwapWhileShown> {
public:
    std::vector<engine::Handle<engine::GameObject>> hide;
    std::vector<engine::Handle<engine::GameObject>> show;
    std::vector<engine::Handle<engine::GameObject>> hideForGood;
    std::vector<engine::Handle<engine::GameObject>> showForGood;

    void OnEnable() override { Apply(true); }
    void OnDisable() override { Apply(false); }

private:
    void Apply(bool shown);
};

// On a treatment item beside its ItemDragScritp: while the item is held it leans a little
// (it looks lifted) and, pinned on its place, it may turn to lie well there; each glow of `glows` is lit while the item
// is held and its target still needs the item. Targets the drag component lights itself are not listed.
class HeldItemLook : public engine::Behaviour<HeldItemLook> {
public:
    struct Glow {
        engine::Handle<engine::Image> image;
        // The hold target (0..4) whose finished flag ends this glow; -1 for none.
        int holdTarget = -1;
        // When set, the glow's object's parent must still carry this name (a wound not yet sewn).
        std::string requiredName;
    };
    std::vector<Glow> glows;
    float heldTilt = 7;     // degrees added while held
    float placedTilt = 0;   // degrees added once the item is pinned on its place (drag speed 0)
    float placedScale = 1;  // its size there (the cotton tucked into the ear is smaller)
    float tiltSpeed = 14;   // fraction of the way per second

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool Held() const;
    bool StillNeeded(const Glow& glow) const;
    float restRotation_ = 0;
};

}  // namespace game
