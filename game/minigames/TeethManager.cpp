/*
 * Sets up a round of the teeth game and answers lookups about its teeth. The setup coroutine
 * resets the overlays, draws the teeth to treat and hides the rest, raising `teethGameStarted` as
 * its last step. A drawn tooth has the same slot in `selectedTeeth` and `missionCounters`, and
 * PickedIndex finds that slot for the tools. ShapeOf turns a sprite's name into an index, so a
 * picture can be swapped for the next stage's picture of the same shape.
 */
#include "game/minigames/TeethManager.h"

#include <algorithm>

#include "engine/audiosrc/AudioSource.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/graphics/UIGraphics.h"
#include "game/audio/SoundManager.h"
#include "game/minigames/MiniGameNames.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/TreatmentUtil.h"

namespace game {

namespace {
// Back to a fresh process's values whenever a session starts.
const engine::ProcessReset kProcessReset{[] { TeethManager::teethManager.reset(); }};
}  // namespace

using engine::GameObject;

engine::Handle<TeethManager> TeethManager::teethManager;

int ShapeOf(const engine::SpriteRef& sprite, const std::array<std::string_view, 3>& pictures) {
    if (!sprite) return -1;
    for (size_t shape = 0; shape < pictures.size(); ++shape)
        if (sprite->name == pictures[shape]) return int(shape);
    return -1;
}

void TeethManager::Awake() {
    teethManager = this;
    selectedTeeth.clear();
    indices.clear();
    missionCounters.fill(0);
}

int TeethManager::PickedIndex(const GameObject* overlay) const {
    for (size_t t = 0; t < selectedTeeth.size() && t < size_t(kPickedTeeth); ++t)
        if (overlay && selectedTeeth[t].get() == overlay) return int(t);
    return -1;
}

void TeethManager::StartTeethGame() {
    BeginGame();
    // Lowered until the setup is done, as the drill refuses to work while this is false.
    teethGameStarted = false;
    StartCoroutine(StartGameCoroutine());
}

engine::Routine TeethManager::StartGameCoroutine() {
    co_await engine::Seconds(0.02);
    treatment::SetActive(fixMaterial.get(), false);
    treatment::SetActive(polisher.get(), false);
    treatment::SetActive(drill.get(), true);

    selectedTeeth.clear();
    indices.clear();
    for (size_t i = 0; i < allCavities.size(); ++i) {
        indices.push_back(int(i));
        if (GameObject* overlay = allCavities[i].get()) {
            overlay->SetActive(true);
            overlay->name = names::kCavity;
            treatment::SetImageOn(overlay, true);
        }
    }

    auto& random = engine::Random::Global();
    for (int t = 0; t < kPickedTeeth && !indices.empty(); ++t) {
        // `indices` holds the teeth not yet drawn, so no tooth comes up twice. With four teeth,
        // drawing position 1 of 0, 1, 2, 3 leaves 0, 2, 3, and position 1 then means tooth 2.
        const int b = random.Range(0, int(indices.size()));
        GameObject* overlay = allCavities[size_t(indices[size_t(b)])].get();
        // A tooth filled last time shows its cavity again.
        if (engine::Image* image = treatment::ImageOf(overlay)) {
            // Polishing only switches the image off, so a tooth from the last round still carries
            // its paste picture here.
            const int shape = ShapeOf(image->sprite, kPastePictures);
            if (shape >= 0 && size_t(shape) < cavitySprite.size()) image->sprite = cavitySprite[size_t(shape)];
        }
        selectedTeeth.emplace_back(overlay);
        indices.erase(indices.begin() + b);
        missionCounters[size_t(t)] = 0;
    }

    // Has to follow the draw, since PickedIndex searches `selectedTeeth`.
    for (const Obj& overlay : allCavities)
        if (overlay && PickedIndex(overlay.get()) < 0) overlay->SetActive(false);
    teethGameStarted = true;
}

}  // namespace game
