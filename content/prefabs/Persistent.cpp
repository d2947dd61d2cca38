/*
 * Builds the objects that outlast a scene, each one only when a search by type finds none, so any
 * scene may ask for them again. A constexpr table pairs an effect's name with the SoundManager
 * field for its source, and one loop turns the rows into child objects; the two tunes go through
 * the same helper. The clip binder shares the manager's object and receives its lookup functions
 * before the first source is bound to it. The builders that return a root do not check for an
 * existing one, so the check belongs to their caller.
 */
#include "content/prefabs/Persistent.h"

#include <array>

#include "content/assets/Sounds.h"
#include "content/prefabs/ExitQuestionPanel.h"
#include "content/prefabs/ParentGatePanel.h"
#include "engine/audiosrc/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "game/audio/SoundClipBinder.h"
#include "game/audio/SoundManager.h"
#include "game/host/Constant.h"
#include "game/host/ExitQuestion.h"
#include "game/host/ParentGate.h"
#include "game/host/RewardNode.h"
#include "game/progress/RacunanjeVremena.h"
#include "game/state/GlobalVariables.h"

namespace content {
namespace {

using game::SoundManager;

// The field is a pointer to member, not an address, so the table can be complete at compile time,
// before a manager exists. It is applied to a real manager with ->* when the sources are made.
struct EffectSource {
    const char* name;  // the object's name and the clip's
    SoundManager::Source SoundManager::*field;
    bool loop;  // the tool sounds that run while a tool works
};

// The manager's catalogue, in its order, then the arcade games' effects.
constexpr std::array<EffectSource, 50> kEffects{{
    {"buttonClick", &SoundManager::buttonClick, false},
    {"popupArrive", &SoundManager::popupArrive, false},
    {"popupDepart", &SoundManager::popupDepart, false},
    {"unlockHospital", &SoundManager::unlockHospital, false},
    {"hospitalSwipe", &SoundManager::hospitalSwipe, false},
    {"catPlay", &SoundManager::catPlay, false},
    {"thermometerFill", &SoundManager::thermometerFill, false},
    {"icebag", &SoundManager::icebag, false},
    {"noseDrops", &SoundManager::noseDrops, true},
    {"syrup", &SoundManager::syrup, false},
    {"highFive", &SoundManager::highFive, false},
    {"catWalking", &SoundManager::catWalking, false},
    {"mouthBacteriaJump", &SoundManager::mouthBacteriaJump, false},
    {"bacteriaKill", &SoundManager::bacteriaKill, false},
    {"successParticle", &SoundManager::successParticle, false},
    {"spray", &SoundManager::spray, true},
    {"thornPull", &SoundManager::thornPull, false},
    {"tickRemove", &SoundManager::tickRemove, false},
    {"creme", &SoundManager::creme, true},
    {"rubbing", &SoundManager::rubbing, true},
    {"brokenBoneFound", &SoundManager::brokenBoneFound, false},
    {"boneMatched", &SoundManager::boneMatched, false},
    {"bandage", &SoundManager::bandage, true},
    {"shaving", &SoundManager::shaving, true},
    {"woundPatched", &SoundManager::woundPatched, false},
    {"plaster", &SoundManager::plaster, false},
    {"turnOnLamp", &SoundManager::turnOnLamp, false},
    {"teethDrill", &SoundManager::teethDrill, true},
    {"teethPolisher", &SoundManager::teethPolisher, true},
    {"ultrasound", &SoundManager::ultrasound, true},
    {"chewing", &SoundManager::chewing, false},
    {"crane", &SoundManager::crane, false},
    {"snakeCought", &SoundManager::snakeCought, false},
    {"liquidPouring", &SoundManager::liquidPouring, false},
    {"wrongLiquid", &SoundManager::wrongLiquid, false},
    {"vakcine", &SoundManager::vakcine, false},
    {"characterKuka", &SoundManager::characterKuka, false},
    {"loadingSwoosh", &SoundManager::loadingSwoosh, false},
    {"loadingTextCome", &SoundManager::loadingTextCome, false},
    {"loadingJump", &SoundManager::loadingJump, false},
    {"bell", &SoundManager::bell, false},
    {"cardFlip", &SoundManager::cardFlip, false},
    {"pairFound", &SoundManager::pairFound, false},
    {"moleWhack", &SoundManager::moleWhack, false},
    {"wrongHit", &SoundManager::wrongHit, false},
    {"timeBonus", &SoundManager::timeBonus, false},
    {"levelComplete", &SoundManager::levelComplete, false},
    {"gameOver", &SoundManager::gameOver, false},
    {"newBestScore", &SoundManager::newBestScore, false},
    {"cameraShutter", &SoundManager::cameraShutter, false},
}};

// The tunes sit a little under the effects, so that no effect is drowned and the music is
// never the loudest thing by surprise.
constexpr float kMusicVolume = 0.6f;

// The same name goes to the child object and to the binder as the clip's key, so the two cannot
// differ; renaming a row therefore needs a sound of the new name. Loop and volume are set before
// the source is handed over. The caller stores the returned source in the manager.
engine::AudioSource* SourceObject(const char* name, engine::GameObject* holder, bool loop, float volume,
                                  game::SoundClipBinder* binder) {
    engine::GameObject* obj = engine::GameObject::Create(name, holder);
    auto* source = obj->AddComponent<engine::AudioSource>();
    source->loop = loop;
    source->SetVolume(volume);
    binder->Bind(source, name);
    return source;
}

}  // namespace

// Creates a new root on every call and does not look for an old one; PersistentObjects makes that
// check. The other two components sit on children, so they share the root's lifetime.
engine::GameObject* GlobalState() {
    engine::GameObject* root = engine::GameObject::Create("GlobalVariables");
    root->AddComponent<game::GlobalVariables>();
    engine::GameObject::Create("Constant", root)->AddComponent<game::Constant>();
    // The bonus star's clock counts on every screen, so it lives as long as the process.
    engine::GameObject::Create("RacunanjeVremena", root)->AddComponent<game::RacunanjeVremena>();
    return root;
}

// Like GlobalState, this does not check for an existing manager. It works in order: manager and
// binder, the binder's lookups, the sources under their holders, then the holders themselves.
engine::GameObject* SoundManagerObject() {
    engine::GameObject* root = engine::GameObject::Create("SoundManager");
    auto* manager = root->AddComponent<SoundManager>();
    auto* binder = root->AddComponent<game::SoundClipBinder>();
    // Both lookups are in place before any Bind below, so the binder can already ask for a clip
    // when the first source arrives.
    binder->findClip = DecodedClip;
    binder->allDecoded = AllSoundsDecoded;

    engine::GameObject* fx = engine::GameObject::Create("FxHolder", root);
    // Each row fills one field: the first makes the child "buttonClick" under FxHolder and stores
    // its source in manager->buttonClick. A field without a row is not filled here, so a new
    // effect needs both a field and a row.
    for (const EffectSource& e : kEffects) manager->*e.field = SourceObject(e.name, fx, e.loop, 1.f, binder);

    engine::GameObject* music = engine::GameObject::Create("MusicHolder", root);
    manager->menuMusic = SourceObject("menuMusic", music, true, kMusicVolume, binder);
    manager->gameplayMusic = SourceObject("gameplayMusic", music, true, kMusicVolume, binder);

    manager->fxObjectsHolder = fx;
    manager->musicObjectsHolder = music;
    return root;
}

// Each object is tested separately, so a scene that already has one of them still gets the other,
// and a second call adds nothing. The test is by component type, so an object with the right name
// but without the component does not count.
void PersistentObjects() {
    if (!engine::GameObject::FindObjectOfType<game::GlobalVariables>(true)) GlobalState();
    if (!engine::GameObject::FindObjectOfType<SoundManager>(true)) SoundManagerObject();
    ChannelObjects();
}

// This can be called without PersistentObjects, since it makes its own three checks. They hold
// only as long as the two panel builders add the component type that is searched for here;
// otherwise each call would build another panel.
void ChannelObjects() {
    if (!engine::GameObject::FindObjectOfType<game::ParentGate>(true)) ParentGatePanel();
    if (!engine::GameObject::FindObjectOfType<game::ExitQuestion>(true)) ExitQuestionPanel();
    if (!engine::GameObject::FindObjectOfType<game::RewardNode>(true))
        engine::GameObject::Create(game::RewardNode::kObjectName)->AddComponent<game::RewardNode>();
}

}  // namespace content
