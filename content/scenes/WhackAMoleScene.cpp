// "WhackAMole": six holes in the meadow behind the picket fence. Germs, pets and now and
// then a clock pop out of them: the child whacks the germs, leaves the pets alone and
// grabs the clocks for more time. The clock and the score are above, the pause button at
// the top left.
#include <array>
#include <string>

#include "content/prefabs/ArcadePieces.h"
#include "content/prefabs/Palette.h"
#include "content/scenes/Scenes.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics2D.h"
#include "game/arcade/ArcadeNames.h"
#include "game/arcade/MoleScript.h"
#include "game/arcade/WhackAMoleManager.h"
#include "game/guidance/HintHand.h"
#include "game/guidance/PressFeedback.h"
#include "game/treatment/TreatmentNames.h"

namespace content {

using engine::ClipBuilder;
using engine::ClipRef;
using engine::GameObject;

namespace {

// Where a creature sits low in its hole (hidden, shrunk to nothing) and where it peeks out.
constexpr float kRestY = -0.35f;
constexpr float kUpY = 0.55f;
constexpr float kCreatureSize = 1.6f;  // world units, drawn and pressed

// `pet` is a name in the sprite library; `glyph` is the emoji drawn for it when the library holds
// no sprite of that name.
struct HolePlace {
    float x, y;
    const char* pet;
    const char* glyph;
};

// Positions are local to the "Moles" object. The index becomes the hole's name, "Hole0" to
// "Hole5", one row after the other.
constexpr std::array<HolePlace, 6> kHoles{{
    {-3.7f, 0.55f, "mole_pet_dog", "\U0001F436"},
    {0.f, 0.55f, "mole_pet_cat", "\U0001F431"},
    {3.7f, 0.55f, "mole_pet_bunny", "\U0001F430"},
    {-3.7f, -2.75f, "mole_pet_bear", "\U0001F43B"},
    {0.f, -2.75f, "mole_pet_panda", "\U0001F43C"},
    {3.7f, -2.75f, "mole_pet_fox", "\U0001F98A"},
}};

// Built once and shared by the six animators: the clips hold paths, not objects, so each animator
// binds "Creature" to its own child.
struct MoleClips {
    ClipRef idle, active, whacked, badWhacked, timeWhacked;
};

// Clip event: it receives the animator's object, the hole, and looks up the child by name, so one
// clip serves every hole. A hole without that child or its particles is left alone.
void Burst(GameObject& hole) {
    if (GameObject* burst = hole.FindChild("Burst"))
        if (auto* p = burst->GetComponent<engine::ParticleSystem>()) p->Play();
}

MoleClips MakeMoleClips() {
    MoleClips c;
    // The pose is written at every update, so this single key keeps the creature at size zero for
    // as long as the state lasts.
    c.idle = ClipBuilder("MoleIdle", 0.1f).Scale("Creature", {{0, 0}}).Build();
    // Up by 0.18 s, still until 0.8 s, down again at 1 s, with a small overshoot to 1.06 in size.
    // The lone rotation key sets the creature upright, should a whacked clip have been cut off in
    // mid-turn.
    c.active =
        ClipBuilder(game::names::kMoleActive, 1.f)
            .LocalPosition("Creature",
                           {{0, {0, kRestY}, true}, {0.18f, {0, kUpY}}, {0.8f, {0, kUpY}, true}, {1.f, {0, kRestY}}})
            .Scale("Creature", {{0, 0.2f, true}, {0.15f, 1.06f, true}, {0.22f, 1}, {0.82f, 1, true}, {1.f, 0}})
            .Rotation("Creature", {{0, 0}})
            .Build();
    // Squashed flat, stretched, back to normal at 0.25 s, then shrunk into the hole. A curve holds
    // its first value before its first key, so a creature hit while still rising jumps to kUpY at
    // once.
    c.whacked =
        ClipBuilder(game::names::kMoleWhacked, 0.5f)
            .LocalScale("Creature",
                        {{0, {1.3f, 0.65f}, true}, {0.12f, {0.9f, 1.1f}, true}, {0.25f, {1, 1}, true}, {0.5f, {0, 0}}})
            .LocalPosition("Creature", {{0.25f, {0, kUpY}, true}, {0.5f, {0, kRestY}}})
            .Event(0, Burst)
            .Build();
    // A head shake that dies down by 0.5 s, then the retreat from 0.55 s. Unlike the other two
    // whacked clips it fires no Burst.
    c.badWhacked =
        ClipBuilder(game::names::kBadMoleWhacked, 0.8f)
            .Rotation(
                "Creature",
                {{0, 0, true}, {0.1f, -14, true}, {0.2f, 14, true}, {0.3f, -10, true}, {0.4f, 8, true}, {0.5f, 0}})
            .Scale("Creature", {{0, 1}, {0.55f, 1, true}, {0.8f, 0}})
            .LocalPosition("Creature", {{0.55f, {0, kUpY}, true}, {0.8f, {0, kRestY}}})
            .Build();
    // No position curve: the creature swells and spins away at whatever height it was hit. The
    // turn ends at 360 degrees, which is upright again.
    c.timeWhacked = ClipBuilder(game::names::kTimeWhacked, 0.6f)
                        .Scale("Creature", {{0, 1, true}, {0.2f, 1.4f, true}, {0.6f, 0}})
                        .Rotation("Creature", {{0, 0, true}, {0.6f, 360}})
                        .Event(0, Burst)
                        .Build();
    return c;
}

// The animator sits on the hole and the clips reach down by name, so "Creature" and "Burst" must
// stay direct children with exactly these names.
GameObject* Hole(int i, GameObject* parent, const HolePlace& place, const MoleClips& clips) {
    GameObject* hole =
        FieldSprite("Hole" + std::to_string(i), parent, "mole_hole", kArcadeFieldOrder, {place.x, place.y, 0});
    auto* animator = hole->AddComponent<engine::Animator>();
    animator->AddState("MoleIdle", clips.idle);
    animator->AddState(game::names::kMoleActive, clips.active);
    animator->AddState(game::names::kMoleWhacked, clips.whacked);
    animator->AddState(game::names::kBadMoleWhacked, clips.badWhacked);
    animator->AddState(game::names::kTimeWhacked, clips.timeWhacked);
    animator->defaultState = "MoleIdle";

    // Child 0: the creature, drawn between the hole and the mound in front of it.
    GameObject* creature = FieldSprite("Creature", hole, {}, kArcadeFieldOrder + 1, {0, kRestY, 0});
    creature->GetComponent<engine::SpriteRenderer>()->size = {kCreatureSize, kCreatureSize};
    // Matches the idle clip, so nothing shows before the animator writes its first pose.
    creature->SetLocalScale({0, 0, 1});
    creature->AddComponent<engine::BoxCollider2D>()->size = {kCreatureSize * 0.9f, kCreatureSize * 0.9f};
    auto* mole = creature->AddComponent<game::MoleScript>();
    creature->AddComponent<game::PressFeedback>()->pressedScale = game::PressFeedback::kSquash;
    auto& sprites = engine::SpriteLibrary::Global();
    // A sprite already in the library under this name is kept; the emoji only fills a gap.
    if (!sprites.Contains(place.pet)) sprites.AddEmoji(place.pet, place.glyph, {116, 116});
    mole->goodSprite = sprites.Find(place.pet);
    // Both names are registered by BuildWhackAMole before it makes the holes.
    mole->badSprite = sprites.Find("mole_germ");
    mole->timeSprite = sprites.Find("mole_clock");

    FieldSprite("Mound", hole, "mole_mound", kArcadeFieldOrder + 2, {0, -0.5f, 0});

    auto* burst = GameObject::Create("Burst", hole)->AddComponent<engine::ParticleSystem>();
    // A child of the hole rather than of the creature, so the sparkles don't shrink or turn with
    // it.
    burst->gameObject()->SetLocalPosition({0, kUpY, 0});
    burst->sprite = sprites.Find("sparkle");
    burst->startColor = palette::kSunflower;
    burst->duration = 0.1f;
    burst->burstCount = 12;
    burst->startSize = 0.4f;
    burst->startSpeed = 3.5f;
    burst->startLifetime = 0.5f;
    burst->gravity = 0;
    burst->sortingOrder = kArcadeFieldOrder + 3;
    return hole;
}

// The hint hand: a germ that has popped up (never a pet, which is not to be hit).
void WhackHints(game::HintHand* hint) {
    hint->AddRule("whack", []() -> std::optional<game::HintTarget> {
        for (game::MoleScript* mole : GameObject::FindObjectsOfType<game::MoleScript>()) {
            if (mole->moleWhacked || game::MoleScript::IsPet(mole->moleType) || !mole->anim) continue;
            // The size test skips a creature barely out or nearly gone. At normal speed the active
            // clip passes 0.5 about 0.06 s after its start and drops below it at 0.91 s.
            if (mole->anim->IsInState(game::names::kMoleActive) && mole->gameObject()->localScale().y > 0.5f)
                return game::HintTarget{mole->gameObject(), {}};
        }
        return std::nullopt;
    });
}

}  // namespace

// The order matters: the screen is started with the manager, the hints and score text come from
// that screen, and the shared sprites must exist before Hole looks them up.
void BuildWhackAMole() {
    auto* manager = GameObject::Create("WhackAMoleManager")->AddComponent<game::WhackAMoleManager>();
    ArcadeScreen a = StartArcadeScreen("whack_bg", manager);
    WhackHints(a.hint);

    manager->startingTime = 40;
    manager->timeForClockSmashed = 5;
    manager->moleWhackedTimeAdd = 1;
    manager->pointsForGoodMoleWhacked = 1;
    manager->wrongMoleWhackedDecreaseTime = 3;
    manager->pointsDecreasedForWrongMoleWhacked = 1;
    manager->scoreText = a.score;

    auto& sprites = engine::SpriteLibrary::Global();
    if (!sprites.Contains("mole_germ")) sprites.AddEmoji("mole_germ", "\U0001F9A0", {116, 116});
    if (!sprites.Contains("mole_clock")) sprites.AddEmoji("mole_clock", "\u23F0", {116, 116});

    GameObject* holes = GameObject::Create("Moles");
    manager->allMoles = holes;
    const MoleClips clips = MakeMoleClips();
    for (size_t i = 0; i < kHoles.size(); ++i) Hole(int(i), holes, kHoles[i], clips);
}

}  // namespace content
