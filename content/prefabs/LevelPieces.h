// The treatment level's own pieces around the patient: the progress bar, the paw wipe
// between the menus, the star that flies to the counter, the new-hospital banner, the
// sparkles and the bonus-star pop-up.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
namespace game {
class LevelManager;
}  // namespace game

namespace content {

// A bar at the top of the screen (anchored to the top centre): the frame, child 0 "Fill"
// (a horizontally filled image, empty), child 1 the icon at its left end. Hidden.
engine::GameObject* ProgressBar(std::string_view name, engine::GameObject* parent, const std::string& icon);

// "TransitionAnimation": a mint curtain of paws that wipes across the screen from the right,
// covers it from 0.32 s to 0.58 s (when the menus change) and leaves to the left at 0.95 s.
// While it covers, it takes every press.
engine::GameObject* TransitionWipe(engine::GameObject* parent);

// "StarAnimation": the star counter at the top right ("StarsHolder" with the text
// "StarsNumberEnd", showing the saved stars) and "StarAquired": a big star pops up in the
// middle, flies into the counter, and the new number pops in.
struct StarAward {
    engine::GameObject* holder = nullptr;
    engine::GameObject* countText = nullptr;
    engine::Vec2 counterStar;  // where the counter's star is (canvas units from the centre)
};
StarAward StarAnimation(engine::GameObject* parent);

// Particle bursts: stars for the award, sparkles where an item lands, the success shower.
engine::GameObject* StarParticles(engine::GameObject* parent);
engine::GameObject* SparkleParticles(engine::GameObject* parent);
engine::GameObject* SuccessParticles(engine::GameObject* parent);

// "NewHospitalUnlocked", whose child 0 "Banner" has "NewHospitalIdleAnimation" (out of
// sight) and "NewHospitalUnlockedAnimation" (a hospital with an open padlock bounces in,
// stays a moment and shrinks away).
engine::GameObject* NewHospitalBanner(engine::GameObject* parent);

// "BonusStarPopUp": one star for a rewarded video. The video button asks the level for
// the video (AcceptBonusStarOffer), the close button declines (DontWantToWatchVideoForStar).
engine::GameObject* BonusStarPopUp(engine::GameObject* popUps, game::LevelManager* level);

// The sprite of an emoji picture, registered under `name` the first time it is asked for.
std::string EmojiSprite(const std::string& name, const std::string& utf8);

}  // namespace content
