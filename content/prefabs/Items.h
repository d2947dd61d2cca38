// The medical items a patient brings into the doctor menu: each a picture the child can
// lift (at least 96 px, with its own soft shadow), a drag component that follows the
// finger and glides home, a small trigger collider at its working end (the thermometer's
// bulb, the dropper's tip, the syringe's needle), its animations and its treatment:
// dropped on a place, held over a body part, or worked over the skin (the razor, the tick
// spray, the tweezers and the clamp, SkinTools.h).
//
// Items rest one at a time on the same spot beside the patient (kItemRest); only the
// item of the current mission is shown.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
namespace game {
class Patient;
}

namespace content {

// Where the patient stands in the doctor menu: its origin, in canvas units from the centre
// of the screen (y up). The items' rest positions are world positions worked out from it.
inline constexpr engine::Vec2 kDoctorPatientOrigin{0, 0};
// The centre of a resting item, in the patient's units from its origin (y up).
inline constexpr engine::Vec2 kItemRest{-262, -64};
// Follow speed of a held item (fraction of the way per second; home at a third less).
inline constexpr float kItemDraggingSpeed = 25;

// How an item is drawn and where it works.
struct ItemArt {
    std::string sprite;
    engine::Vec2 size;              // drawn size
    engine::Vec2 tip;               // the working point, pixels from the top left of the drawn size
    engine::Vec2 reach{56, 56};     // the collider around the tip
    engine::Vec2 rest = kItemRest;  // where the item's centre rests
};

// A soft glow for a target: the target_glow picture, switched off, breathing gently.
engine::GameObject* TargetGlow(std::string_view name, engine::GameObject* parent, engine::Vec2 size,
                               engine::Vec2 position = {});

// A liftable item named `name`, hidden, under `holder` (the patient's not-animated holder):
// Image, BoxCollider2D at the tip, Animator with "Idle" and `states`, ItemDragScritp (rest
// at art.rest, no jump under the finger) and HeldItemLook. Its rect's pivot is the tip.
engine::GameObject* TreatmentItem(std::string_view name, engine::GameObject* holder, const ItemArt& art,
                                  const std::vector<std::string_view>& states = {});

// The patient's places the items work on (objects of the patient template).
struct ItemTargets {
    engine::GameObject* mouth = nullptr;  // "Mouth": collider and animator; child "Glow"
    engine::GameObject* mouthGlow = nullptr;
    engine::GameObject* nose = nullptr;  // "Nose": collider; child 0 the drip, child "Glow"
    engine::GameObject* noseGlow = nullptr;
    engine::GameObject* ear = nullptr;          // "Ear": collider; child 0 its glow
    engine::GameObject* leftEyeGlow = nullptr;  // on the eyes "LeftEye" and "RightEye"
    engine::GameObject* rightEyeGlow = nullptr;
    engine::GameObject* forhead = nullptr;           // the ice bag's place: the fever, child 0 its glow
    engine::GameObject* vakcinePlace = nullptr;      // its own image is its glow
    engine::GameObject* spoonPlace = nullptr;        // on the mouth (the mouth's glow shows it)
    engine::GameObject* bandagePlace = nullptr;      // its own image is its glow
    std::vector<engine::GameObject*> wounds;         // rubbed by the creme and the cotton stick
    std::vector<engine::GameObject*> shavingWounds;  // cleaned by the alcohol cotton, sewn with the needle
};

// Builds the nineteen items of a patient under `holder` and sets the patient's item fields.
void TreatmentItems(engine::GameObject* holder, const ItemTargets& targets, game::Patient& patient);

}  // namespace content
