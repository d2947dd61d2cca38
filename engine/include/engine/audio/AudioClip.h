// Sound clips: mono 16-bit samples at a sample rate, read from WAV or Ogg Vorbis files and written to WAV,
// and the process-wide library that finds a clip by name. A missing or unreadable sound
// never stops the game: it is reported on the log once and a short silent clip stands in.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<int16_t> samples;  // mono

    // Seconds; 0 for an empty clip or a clip without a valid sample rate.
    double Length() const;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

// Length of the silent clip that stands in for a sound that could not be had.
inline constexpr double kSilentClipSeconds = 0.1;

// A clip of `seconds` of silence at 44100 Hz.
AudioClipRef MakeSilentClip(std::string name, double seconds = kSilentClipSeconds);

// Reads a 16-bit PCM WAV file, mono or stereo (stereo is mixed down to mono by averaging the
// two sides), at any sample rate; plain PCM and the extensible format with a PCM sub-format.
// The clip is named after the file's stem ("sounds/bark.wav" -> "bark"). A missing, unreadable
// or unsupported file writes one log line naming it and returns a silent clip of
// kSilentClipSeconds with that same name. A data chunk cut short by the end of the file keeps
// the samples that are there (and is logged).
AudioClipRef LoadWav(const std::string& path);

// Decodes an Ogg Vorbis file (any channel count, mixed down to mono, at its own sample
// rate), with the same stand-in and log line as LoadWav when it cannot. Once `cancel` (when
// given) reads true the decoding stops and null is returned: a program quitting does not wait
// for a long tune to be decoded.
AudioClipRef LoadOgg(const std::string& path, const std::atomic<bool>* cancel = nullptr);
// LoadOgg for a ".ogg" file, LoadWav for anything else.
AudioClipRef LoadSound(const std::string& path, const std::atomic<bool>* cancel = nullptr);

// Writes the clip as a mono 16-bit PCM WAV file at its sample rate. On failure writes one log
// line naming the file and returns false.
bool SaveWav(const std::string& path, const AudioClip& clip);

// The process's clips by name. Find on a name that was never added logs once per name and
// returns a short silent clip (the same one each time for that name). Clear forgets every clip
// and every name already reported, as a fresh process would. Safe to call from any thread.
class AudioLibrary {
public:
    static AudioLibrary& Instance();

    // Adds under clip->name, replacing a clip of the same name. A null clip is ignored.
    void Add(AudioClipRef clip);
    // Adds under `name`, whatever the clip's own name.
    void Add(const std::string& name, AudioClipRef clip);
    AudioClipRef Find(const std::string& name);
    bool Has(const std::string& name) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::map<std::string, AudioClipRef, std::less<>> clips_;
    std::map<std::string, AudioClipRef, std::less<>> standIns_;  // silent clips for missing names
};

}  // namespace engine
