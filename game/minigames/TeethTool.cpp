/*
 * Lets a tool work on the teeth it touches and moves them from stage to stage. The trigger
 * callbacks ask Works whether tool and overlay fit together; enter and stay start the sound and
 * visuals, and stay also adds work to the tooth's counter in TeethManager. At the threshold the
 * overlay gets a new name, which is what makes the next tool accept it and this one refuse it.
 * Once all counters are full they are cleared and PutAway changes tools, or the polisher ends the
 * game.
 */
#include "game/minigames/TeethTool.h"

#include "engine/anim/Animator.h"
#include "engine/audiosrc/AudioSource.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics2D.h"
#include "game/audio/SoundManager.h"
#include "game/minigames/MiniGameNames.h"
#include "game/minigames/TeethManager.h"
#include "game/state/MenuManager.h"
#include "game/treatment/ItemDragScritp.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/TreatmentNames.h"
#include "game/treatment/TreatmentUtil.h"

namespace game {

using engine::GameObject;

namespace {

GameObject* Touched(engine::Collider2D* other) { return other ? other->gameObject() : nullptr; }

engine::ParticleSystem* ToolParticles(const GameObject* tool) {
    return tool->ChildCount() > 0 ? tool->Child(0)->GetComponent<engine::ParticleSystem>() : nullptr;
}

// The fix material's paste: the image on its first child's first child.
GameObject* Paste(const GameObject* tool) {
    // Both levels are checked because Child(0) is followed twice.
    if (tool->ChildCount() < 1 || tool->Child(0)->ChildCount() < 1) return nullptr;
    return tool->Child(0)->Child(0);
}

void Play(const SoundManager::Source& source) {
    if (source) source->Play();
}

void Stop(const SoundManager::Source& source) {
    if (source) source->Stop();
}

// A pop-up over the level (the settings, the way out): the tools rest, as every game's
// pieces do.
bool UnderPopUp() {
    // Without a level or a menu manager, no pop-up is assumed and the tools go on working.
    const LevelManager* level = LevelManager::levelManager.get();
    return level && level->menuManager && level->menuManager->popupOpened;
}

}  // namespace

bool TeethTool::Works(const GameObject* overlay) const {
    const TeethManager* game = TeethManager::teethManager.get();
    if (!overlay || !game) return false;
    const std::string& tool = gameObject()->name;
    // Only the drill needs the started flag. The other two depend on overlay names that exist only
    // after the stage before them, so they find nothing to do early on.
    return (tool == names::kDrill && game->teethGameStarted && overlay->name == names::kCavity) ||
           (tool == names::kFixMaterial && overlay->name == "TeethHole") ||
           (tool == names::kPolisher && overlay->name == "FixedTooth");
}

void TeethTool::StartEffect() {
    // Stay calls this again and again while the tool touches a tooth; the flag keeps the sound and
    // the particles from being restarted each time.
    if (effectOn_) return;
    effectOn_ = true;
    GameObject* tool = gameObject();
    SoundManager* sound = treatment::Sound();
    if (tool->name == names::kFixMaterial) {
        if (sound) Play(sound->creme);
        if (GameObject* paste = Paste(tool)) treatment::SetImageOn(paste, true);
        treatment::PlayState(tool->ChildCount() > 0 ? tool->Child(0) : nullptr, names::kTeethPasteIdle);
        return;
    }
    if (sound) Play(tool->name == names::kDrill ? sound->teethDrill : sound->teethPolisher);
    if (auto* p = ToolParticles(tool)) p->Play();
}

void TeethTool::StopEffect() {
    if (!effectOn_) return;
    effectOn_ = false;
    GameObject* tool = gameObject();
    SoundManager* sound = treatment::Sound();
    if (tool->name == names::kFixMaterial) {
        if (sound) Stop(sound->creme);
        if (GameObject* paste = Paste(tool)) treatment::SetImageOn(paste, false);
        return;
    }
    if (sound) Stop(tool->name == names::kDrill ? sound->teethDrill : sound->teethPolisher);
    if (auto* p = ToolParticles(tool)) p->Stop();
}

bool TeethTool::CheckIfAllTeethAreFixed() {
    TeethManager* game = TeethManager::teethManager.get();
    if (!game) return false;
    // Counters of 1, 1 and 0.4 against a time of 1 give false and stay as they are. Only when all
    // are full are they cleared, so that the next tool starts from zero.
    for (float c : game->missionCounters)
        if (c < game->fixingToothTime) return false;
    game->missionCounters.fill(0);
    return true;
}

void TeethTool::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!UnderPopUp() && Works(Touched(other))) StartEffect();
}

void TeethTool::OnTriggerExit2D(engine::Collider2D* other) {
    // A tooth finished by this tool no longer passes Works, so leaving it does nothing here;
    // OnTriggerStay2D has stopped the effect by then.
    if (Works(Touched(other))) StopEffect();
}

void TeethTool::OnTriggerStay2D(engine::Collider2D* other) {
    GameObject* overlay = Touched(other);
    TeethManager* game = TeethManager::teethManager.get();
    if (!game || !Works(overlay)) return;
    if (UnderPopUp()) {
        StopEffect();  // silent and still until the pop-up has gone
        return;
    }
    const int t = game->PickedIndex(overlay);
    // The index goes straight into `missionCounters`, so an overlay that was not drawn must be
    // turned away first.
    if (t < 0) return;
    StartEffect();  // again, when it had rested under a pop-up
    float& counter = game->missionCounters[size_t(t)];
    // With the default speed of 0.025 and a time of 1, a tooth takes about 40 calls. The work is
    // kept per tooth, so a tool can leave one and later carry on where it stopped.
    if (counter <= game->fixingToothTime) counter += fixingSpeed;
    if (counter < game->fixingToothTime) return;

    // This tooth is done for this stage.
    const std::string tool = gameObject()->name;
    // Stopped before the overlay is renamed: after that, Works is false for this tooth, and
    // neither stay nor exit would silence the tool.
    StopEffect();
    engine::Image* image = treatment::ImageOf(overlay);
    if (tool == names::kDrill) {
        overlay->name = "TeethHole";
        if (CheckIfAllTeethAreFixed()) PutAway(game->fixMaterial.get());
        if (image) {
            // The shape carries over from picture to picture: "MiniGames1_10" is shape 1 and
            // becomes `holeSprite[1]`. An unknown picture stays as it is, although the overlay's
            // name has already moved on.
            const int shape = ShapeOf(image->sprite, TeethManager::kCavityPictures);
            if (shape >= 0 && size_t(shape) < game->holeSprite.size()) image->sprite = game->holeSprite[size_t(shape)];
        }
    } else if (tool == names::kFixMaterial) {
        overlay->name = "FixedTooth";
        if (CheckIfAllTeethAreFixed()) PutAway(game->polisher.get());
        if (image) {
            const int shape = ShapeOf(image->sprite, TeethManager::kHolePictures);
            if (shape >= 0 && size_t(shape) < game->pasteSprite.size())
                image->sprite = game->pasteSprite[size_t(shape)];
        }
    } else if (tool == names::kPolisher) {
        overlay->name = "CleanTooth";
        treatment::SetImageOn(overlay, false);  // the clean tooth underneath shows
        if (CheckIfAllTeethAreFixed()) {
            // Polishing is the last stage, so there is no next tool to show.
            PutAway(nullptr);
            game->FinishedPlayingTeethGame();
        }
    }
}

// Home (at the resting depth), hidden, and the next tool shown.
void TeethTool::PutAway(GameObject* next) {
    GameObject* tool = gameObject();
    // Moved home before it is hidden, so it lies at its start position when it is shown again in a
    // later round.
    if (auto* drag = tool->GetComponent<ItemDragScritp>())
        tool->SetPosition({drag->startPosition.x, drag->startPosition.y, ItemDragScritp::kRestDepth});
    // Hiding the tool also runs OnDisable, whose StopEffect finds the effect already off and
    // returns at once.
    tool->SetActive(false);
    treatment::SetActive(next, true);
}

}  // namespace game
