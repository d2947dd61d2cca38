// Small helpers the treatment components share: the sound manager, images switched
// on and off, buttons blocked and freed, animator states, particles, and the
// pointer's world point. Every helper does nothing when its object is missing.
#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Image;
}

namespace game {

class SoundManager;
class Patient;

namespace treatment {

// The patient being treated (the level controller's `patient`), or null.
Patient* CurrentPatient();

// The sound manager, or null when there is none.
SoundManager* Sound();

engine::Image* ImageOf(const engine::GameObject* obj);
// The image on child `index` of obj.
engine::Image* ChildImageOf(const engine::GameObject* obj, int index = 0);
void SetImageOn(const engine::GameObject* obj, bool on);
void SetChildImageOn(const engine::GameObject* obj, bool on, int index = 0);

// Buttons are blocked by clearing their interactable flag: a blocked button still takes
// presses (nothing below it reacts) but does not click.
void SetButtonOn(const engine::GameObject* obj, bool on);
// The button on child 0 of child 0 of the high-five hand.
engine::GameObject* HighFiveButtonObject(const engine::GameObject* hand);

void PlayState(const engine::GameObject* obj, std::string_view state);
void PlayParticles(const engine::GameObject* obj);
void StopParticles(const engine::GameObject* obj);
void SetActive(engine::GameObject* obj, bool on);

// The world point under a screen point (reference pixels), at `depth` in front of the
// main camera (of the default view when there is no camera).
engine::Vec3 ScreenToWorld(engine::Vec2 screen, float depth = 10);

// The fill of a filled image, 0 when missing.
float FillOf(const engine::Image* image);
void SetFill(engine::Image* image, float fill);

}  // namespace treatment
}  // namespace game
