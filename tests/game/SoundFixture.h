// A sound manager built the way the scenes build it (every source under its holder,
// each with a clip named after its field), and an audio backend that records what is
// played and stopped, and whether the voice was muted when it started.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameTest.h"
#include "audio/NullAudioBackend.h"
#include "engine/audiosrc/AudioSource.h"
#include "engine/platform/Services.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/audio/SoundManager.h"

namespace gametest {

// Passes every call on to a NullAudioBackend, so voices, playing state, volumes and time behave as
// that backend has them. Play, Stop and SetMute also keep notes here, which is what lets a test
// check sounds by clip name rather than by voice number.
class RecordingAudio final : public engine::AudioBackend {
public:
    // Kept in call order and never cleared by this class, so a test that cares about one step can
    // count from the size it had before that step.
    std::vector<std::string> events;  // "play:<clip>", "play-muted:<clip>", "stop:<clip>"
    engine::NullAudioBackend inner;

    int CreateVoice() override { return inner.CreateVoice(); }
    void DestroyVoice(int v) override { inner.DestroyVoice(v); }
    void Play(int v, engine::AudioClipRef clip, bool loop) override {
        // The name has to be read before the clip is moved into the inner backend. A null clip is
        // noted with an empty name, so its event is just "play:".
        names_[v] = clip ? clip->name : "";
        // A voice that was never given a mute setting reads as false from the map. The setting
        // counts only at the moment of the start: SetMute(3, true) and then Play of "bell" on
        // voice 3 gives "play-muted:bell", and unmuting it later adds no event.
        events.push_back((muted_[v] ? "play-muted:" : "play:") + names_[v]);
        inner.Play(v, std::move(clip), loop);
    }
    void Stop(int v) override {
        // Stop gets only a voice number, so the clip name comes from the last Play on that voice.
        // The event is added whether or not the voice is still sounding, and the name stays, so
        // two stops in a row give two equal events. A clip that runs out during Update adds none
        // here.
        events.push_back("stop:" + names_[v]);
        inner.Stop(v);
    }
    bool IsPlaying(int v) const override { return inner.IsPlaying(v); }
    void SetVolume(int v, float volume) override { inner.SetVolume(v, volume); }
    void SetMute(int v, bool mute) override {
        muted_[v] = mute;
        inner.SetMute(v, mute);
    }
    void SetListenerVolume(float volume) override { inner.SetListenerVolume(volume); }
    float ListenerVolume() const override { return inner.ListenerVolume(); }
    void Update(double dt) override { inner.Update(dt); }
    void PauseAll(bool paused) override { inner.PauseAll(paused); }

private:
    std::map<int, std::string> names_;
    std::map<int, bool> muted_;
};

using SourceField = engine::Handle<engine::AudioSource> game::SoundManager::*;
// Pairs a field with its name, so one loop can fill all the effect fields through the member
// pointer. The name also becomes the clip's name, and so the text a test looks for in the recorded
// events.
struct NamedSource {
    const char* name;
    SourceField field;
};

// The effect sources in catalogue order.
inline const std::vector<NamedSource>& EffectSources() {
    using S = game::SoundManager;
    // An effect missing from this list gets no source in BuildSoundManager. The two tunes are left
    // out because they need another holder, a longer clip and looping.
    static const std::vector<NamedSource> list = {
        {"buttonClick", &S::buttonClick},
        {"popupArrive", &S::popupArrive},
        {"popupDepart", &S::popupDepart},
        {"unlockHospital", &S::unlockHospital},
        {"hospitalSwipe", &S::hospitalSwipe},
        {"catPlay", &S::catPlay},
        {"thermometerFill", &S::thermometerFill},
        {"icebag", &S::icebag},
        {"noseDrops", &S::noseDrops},
        {"syrup", &S::syrup},
        {"highFive", &S::highFive},
        {"catWalking", &S::catWalking},
        {"mouthBacteriaJump", &S::mouthBacteriaJump},
        {"bacteriaKill", &S::bacteriaKill},
        {"successParticle", &S::successParticle},
        {"spray", &S::spray},
        {"thornPull", &S::thornPull},
        {"tickRemove", &S::tickRemove},
        {"creme", &S::creme},
        {"rubbing", &S::rubbing},
        {"brokenBoneFound", &S::brokenBoneFound},
        {"boneMatched", &S::boneMatched},
        {"bandage", &S::bandage},
        {"shaving", &S::shaving},
        {"woundPatched", &S::woundPatched},
        {"plaster", &S::plaster},
        {"turnOnLamp", &S::turnOnLamp},
        {"teethDrill", &S::teethDrill},
        {"teethPolisher", &S::teethPolisher},
        {"ultrasound", &S::ultrasound},
        {"chewing", &S::chewing},
        {"crane", &S::crane},
        {"snakeCought", &S::snakeCought},
        {"liquidPouring", &S::liquidPouring},
        {"wrongLiquid", &S::wrongLiquid},
        {"vakcine", &S::vakcine},
        {"characterKuka", &S::characterKuka},
        {"loadingSwoosh", &S::loadingSwoosh},
        {"loadingTextCome", &S::loadingTextCome},
        {"loadingJump", &S::loadingJump},
        {"bell", &S::bell},
        {"cameraShutter", &S::cameraShutter},
    };
    return list;
}

// Builds "SoundManager" with its holders "SoundManager/Music" and "SoundManager/FX" in
// the scene being built. Effects last 0.5 s; the two tunes loop and last 30 s.
inline game::SoundManager* BuildSoundManager() {
    using namespace engine;
    GameObject* root = GameObject::Create("SoundManager");
    auto* manager = root->AddComponent<game::SoundManager>();
    GameObject* music = GameObject::Create("Music", root);
    GameObject* fx = GameObject::Create("FX", root);
    manager->musicObjectsHolder = music;
    manager->fxObjectsHolder = fx;
    // Makes one child object per source and gives its silent clip the same name as the object.
    auto source = [](GameObject* holder, const std::string& name, double seconds, bool loop) {
        auto* s = GameObject::Create(name, holder)->AddComponent<AudioSource>();
        s->clip = MakeSilentClip(name, seconds);
        s->loop = loop;
        return s;
    };
    manager->menuMusic = source(music, "menuMusic", 30, true);
    manager->gameplayMusic = source(music, "gameplayMusic", 30, true);
    for (const auto& e : EffectSources()) manager->*e.field = source(fx, e.name, 0.5, false);
    return manager;
}

// A fixture whose "Boot" scene (number 0) holds the manager, with the screens and a
// few other scenes registered under the game's numbers.
struct SoundTest : GameTest {
    // Only a borrowed pointer: SetUp hands ownership to Services, so it is good for as long as
    // that backend stays installed.
    RecordingAudio* audio = nullptr;
    void SetUp() override {
        auto rec = std::make_unique<RecordingAudio>();
        // Taken before the move below, which leaves rec empty.
        audio = rec.get();
        engine::Services::SetAudio(std::move(rec));
        using engine::SceneManager;
        // Only this scene builds something. The others have empty builders, so a test can change
        // scenes without their content adding sounds to the record.
        SceneManager::Register(
            "Boot", [](engine::Scene&) { BuildSoundManager(); }, 0);
        SceneManager::Register(
            "MainScene", [](engine::Scene&) {}, 2);
        SceneManager::Register(
            "HospitalSelect", [](engine::Scene&) {}, 3);
        SceneManager::Register(
            "LevelScene", [](engine::Scene&) {}, 4);
        SceneManager::Register(
            "LoadingScene", [](engine::Scene&) {}, 5);
        SceneManager::Register(
            "WhackAMole", [](engine::Scene&) {}, 8);
    }
    // Returns the manager through Instance() and not from the builder, so a test works with the
    // same object that game code reaches.
    game::SoundManager* BootManager() {
        h.Boot("Boot");
        h.Frame();  // Start
        return game::SoundManager::Instance();
    }
    // Takes one of the names registered in SetUp and runs a frame before returning, so the caller
    // looks at the state after the request has had a frame to act.
    void Load(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        h.Frame();
    }
};

}  // namespace gametest
