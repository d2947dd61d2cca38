// Audio sources on scene objects: a clip, a volume, a mute flag and a loop flag;
// Play starts from the beginning (restarting a playing source), Stop ends at once.
// AudioListener sets the global listener volume that scales every source.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Behaviour<AudioSource> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& o);
    ~AudioSource() override;

    AudioClipRef clip;
    bool loop = false;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void SetVolume(float v);
    bool mute() const { return mute_; }
    void SetMute(bool m);

    void Play();
    void Stop();
    bool isPlaying() const;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int Voice();
    float volume_ = 1;
    bool mute_ = false;
    int voice_ = 0;
};

class AudioListener {
public:
    static float volume();
    static void SetVolume(float v);
};

}  // namespace engine
