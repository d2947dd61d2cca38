/*
 * Deals pictures onto two tracks and scores those dropped on their matching targets. SetLevel
 * draws targets and decoys, then has them shuffled over the track pictures, which are created once
 * and reused at later levels. Dropped sends a released picture to the back of its track, scores a
 * match and, once a full set of targets is matched, calls SetLevel again. The running points total
 * also tells SetLevel whether a level was just completed.
 */
#include "game/arcade/MatchItManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Physics2D.h"
#include "game/arcade/ArcadePictures.h"
#include "game/arcade/MatchItMissionItem.h"
#include "game/arcade/MatchiItItem.h"
#include "game/arcade/Timer.h"
#include "game/audio/SoundManager.h"

namespace game {

using arcade::RendererOf;
using arcade::TakeRandom;

void MatchItManager::Awake() {
    ArcadeGame::Awake();
    firstTimeLevelCreation = true;
    offeredItems.assign(kOffered, nullptr);
    // Zeroed before SetLevel, which takes points above 0 as a finished level and would add time
    // and count a level passed.
    points = 0;
    levelsPassed = 0;
    SetLevel();
    BeginStartDelay();
    matchItManager = this;
}

void MatchItManager::SetLevel() {
    // The last level's targets go back into the pool before the new draw, since TakeRandom removes
    // what it picks; without this the pool would shrink at each level.
    allItemSprites.insert(allItemSprites.end(), resultSprites.begin(), resultSprites.end());
    offeredSprites.clear();
    resultSprites.clear();

    // Six different targets, then fourteen decoys from what is left (they may repeat).
    for (size_t i = 0; i < missionObjects.size() && i < kTargets && !allItemSprites.empty(); ++i) {
        engine::SpriteRef picture = TakeRandom(allItemSprites);
        if (auto* r = RendererOf(missionObjects[i].get())) r->sprite = picture;
        resultSprites.push_back(picture);
        offeredSprites.push_back(picture);
    }
    engine::Random& random = engine::Random::Global();
    // The targets have left the pool, so a decoy equals one only if the pool lists a picture
    // twice. An empty pool leaves the list short, and the track pictures beyond it get no sprite.
    while (int(offeredSprites.size()) < kOffered && !allItemSprites.empty())
        offeredSprites.push_back(allItemSprites[size_t(random.Range(0, int(allItemSprites.size())))]);

    if (points > 0) {
        if (Timer* clock = Timer::instance.get()) clock->AddTime(timeForLevelCompleted);
        levelsPassed += 1;
        ShowScore();
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayLevelCompleteSound();
    }
    for (auto& target : missionObjects) {
        if (auto* m = target ? target->GetComponent<MatchItMissionItem>() : nullptr) m->matched = false;
        // From the second level on, unmatched targets start half transparent; Dropped makes each
        // one opaque when it is matched.
        if (points > 0)
            if (auto* r = RendererOf(target.get())) r->color.a = 0.5f;
    }
    RandomizeOfferedSpritesAndDivideToUpperAndLowerTracks();
}

// Each slot draws an unused index into offeredSprites, so each entry is dealt once. Slots 0 to L-1
// ride the upper track and L to 2L-1 the lower. The upper row extends left from its start and the
// lower row right: with d = 2 and starts at -6 and 6, they stand at -6, -8, -10 and 6, 8, 10.
void MatchItManager::RandomizeOfferedSpritesAndDivideToUpperAndLowerTracks() {
    const int L = offeredItemsListLength;
    const float d = distanceBetweenItemsInTracks;
    std::vector<int> positions;
    for (int k = 0; k < 2 * L; ++k) positions.push_back(k);
    engine::Vec3 upper = leftColliderUp ? leftColliderUp->position() : engine::Vec3{};
    engine::Vec3 lower = rightColliderDown ? rightColliderDown->position() : engine::Vec3{};
    upper.z = lower.z = 0;
    engine::Random& random = engine::Random::Global();
    if (int(offeredItems.size()) < 2 * L) offeredItems.resize(size_t(2 * L));

    for (int i = 0; i < 2 * L; ++i) {
        const size_t k = size_t(random.Range(0, int(positions.size())));
        const int element = positions[k];
        positions.erase(positions.begin() + std::ptrdiff_t(k));
        const bool lowerTrack = i >= L;
        const engine::Vec3 at = lowerTrack ? lower : upper;

        engine::GameObject* picture = offeredItems[size_t(i)].get();
        // Later levels reuse the picture in the slot. Its goLeft is set only here, which stays
        // right because a slot never changes track.
        if (firstTimeLevelCreation || !picture) {
            if (!item) continue;
            picture = engine::GameObject::Instantiate(item.get(), at);
            picture->name = "Item" + std::to_string(i);
            picture->SetLocalRotation(item->localRotation());
            offeredItems[size_t(i)] = picture;
            if (auto* m = picture->GetComponent<MatchiItItem>()) m->goLeft = lowerTrack;
        } else {
            picture->SetPosition(at);
        }
        if (auto* r = RendererOf(picture))
            r->sprite = element < int(offeredSprites.size()) ? offeredSprites[size_t(element)] : nullptr;
        // Forgets the target touched in the last level, so an old overlap cannot score against the
        // new deal.
        if (auto* m = picture->GetComponent<MatchiItItem>()) {
            m->insideAppropriateMissionItem = false;
            m->missionObject.reset();
        }

        if (lowerTrack) {
            lower.x += d;
            if (i == 2 * L - 1) lastLowerElement = picture;
        } else {
            upper.x -= d;
            if (i == L - 1) lastUpperElement = picture;
        }
    }
    firstTimeLevelCreation = false;

    // The deal on the log: the targets, then what each track picture shows.
    std::string dealt = "match it level " + std::to_string(levelsPassed + 1) + ":";
    for (auto& target : missionObjects) {
        auto* r = RendererOf(target.get());
        dealt += " " + (r && r->sprite ? r->sprite->name : std::string("-"));
    }
    dealt += " |";
    for (auto& picture : offeredItems) {
        auto* r = RendererOf(picture.get());
        dealt += " " + (r && r->sprite ? r->sprite->name : std::string("-"));
    }
    engine::Log::Write(dealt);
}

// Gives the place one gap behind the rearmost picture: the largest x on the lower track, the
// smallest on the upper. With d = 2 and lower pictures at 4, 6 and 9, the result is x = 11.
engine::Vec3 MatchItManager::BehindTail(bool lowerTrack) const {
    const float d = distanceBetweenItemsInTracks;
    // The tail is the rearmost picture riding on the track: one held by a finger has left
    // the track, so it is no tail to queue behind (its place and height are the finger's).
    engine::GameObject* tail = nullptr;
    for (const auto& handle : offeredItems) {
        engine::GameObject* picture = handle.get();
        auto* m = picture ? picture->GetComponent<MatchiItItem>() : nullptr;
        if (!m || m->goLeft != lowerTrack || m->dragging) continue;
        const float x = picture->position().x;
        if (!tail || (lowerTrack ? x > tail->position().x : x < tail->position().x)) tail = picture;
    }
    // With no picture riding the track, the last recorded tail stands in.
    if (!tail) tail = lowerTrack ? lastLowerElement.get() : lastUpperElement.get();
    engine::Vec3 p = tail ? tail->position() : engine::Vec3{};
    p.x += lowerTrack ? d : -d;
    // Every picture of a track rides at the track's height.
    if (engine::GameObject* start = lowerTrack ? rightColliderDown.get() : leftColliderUp.get())
        p.y = start->position().y;
    p.z = 0;
    return p;
}

// Records the tail only; the caller has already placed the picture.
void MatchItManager::BecomeTail(engine::GameObject* picture, bool lowerTrack) {
    if (lowerTrack)
        lastLowerElement = picture;
    else
        lastUpperElement = picture;
}

void MatchItManager::Dropped(MatchiItItem& picture) {
    engine::GameObject* obj = picture.gameObject();
    // Whether it was let go over some target, for the gentle sound of a wrong one.
    bool overTarget = false;
    // Tested before the picture is moved back to its track, while its position is still where it
    // was let go.
    for (auto& target : missionObjects) {
        auto* area = target ? target->GetComponent<engine::Collider2D>() : nullptr;
        if (area && area->OverlapPoint(obj->position().xy())) overTarget = true;
    }
    // Matched or not, the picture rejoins its track. The place is worked out before it becomes the
    // tail, or the fallback could measure from the picture itself.
    obj->SetPosition(BehindTail(picture.goLeft));
    BecomeTail(obj, picture.goLeft);

    SoundManager* sound = SoundManager::Instance();
    engine::GameObject* target = picture.missionObject.get();
    auto* mission = target ? target->GetComponent<MatchItMissionItem>() : nullptr;
    // A target already matched gives no second point, even for a repeated picture; such a drop
    // counts as a wrong one if it lies over a target.
    if (picture.insideAppropriateMissionItem && mission && !mission->matched) {
        points += 1;
        ShowScore();
        if (auto* r = RendererOf(target)) r->color.a = 1;
        mission->matched = true;
        picture.missionObject.reset();
        picture.insideAppropriateMissionItem = false;
        if (sound) sound->PlayPairFoundSound();
        // Each match adds one point and the total runs on across levels, so a multiple of kTargets
        // means a full set: with six targets, at 6, 12 and 18. It comes last because SetLevel
        // moves all the pictures, this one included, and clears the matched flags.
        if (points % kTargets == 0) SetLevel();
    } else if (sound && overTarget) {
        sound->PlayWrongHitSound();
    }
}

void MatchItManager::ShowScore() {
    if (scoreText) scoreText->text = std::to_string(Score());
}

}  // namespace game
