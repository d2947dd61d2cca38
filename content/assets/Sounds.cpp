#include "content/assets/Sounds.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/data/DataFiles.h"

namespace content {
namespace {

struct Decoder {
    std::mutex mutex;
    std::map<std::string, engine::AudioClipRef, std::less<>> clips;
    std::thread thread;
    std::atomic<bool> done{false};
    // Set at exit: the thread stops, in the middle of the file it is decoding, so quitting
    // does not wait for the tunes still to come.
    std::atomic<bool> stop{false};
    bool started = false;

    // Runs at exit before the clip library goes (see TheDecoder), so the thread never
    // outlives the library it fills.
    ~Decoder() {
        stop = true;
        if (thread.joinable()) thread.join();
    }
};

Decoder& TheDecoder() {
    engine::AudioLibrary::Instance();  // made first, so it is destroyed after the decoder
    static Decoder decoder;
    return decoder;
}

// "sounds/bell.ogg" -> "bell"
std::string StemOf(const std::string& name) {
    const size_t slash = name.rfind('/') + 1;  // npos + 1 is 0
    const size_t dot = name.rfind('.');
    return name.substr(slash, (dot == std::string::npos || dot < slash ? name.size() : dot) - slash);
}

bool IsTune(const std::string& file) { return StemOf(file).ends_with("Music"); }

}  // namespace

std::vector<std::string> SoundFiles() {
    std::vector<std::string> files = engine::DataFiles::EntriesUnder("sounds/", ".ogg");
    std::vector<std::string> wav = engine::DataFiles::EntriesUnder("sounds/", ".wav");
    files.insert(files.end(), wav.begin(), wav.end());
    return files;
}

void StartSoundDecoding() {
    engine::AudioLibrary& library = engine::AudioLibrary::Instance();
    Decoder& d = TheDecoder();
    if (d.started) {
        WaitForSounds();
        std::lock_guard lock(d.mutex);
        for (const auto& [name, clip] : d.clips) library.Add(name, clip);
        return;
    }
    d.started = true;

    auto files = SoundFiles();
    if (files.empty()) engine::Log::Write("Content: no sounds listed in " + engine::DataFiles::Root());
    // The short effects first: a button may be pressed long before a tune is needed.
    std::stable_partition(files.begin(), files.end(), [](const auto& p) { return !IsTune(p); });

    auto decodeAll = [&d, &library, files = std::move(files)] {
        for (const auto& file : files) {
            if (d.stop) return;
            engine::AudioClipRef clip = engine::LoadSound(file, &d.stop);
            if (!clip) return;  // stopped
            const std::string name = StemOf(file);
            library.Add(name, clip);
            std::lock_guard lock(d.mutex);
            d.clips[name] = std::move(clip);
        }
        d.done = true;
    };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    decodeAll();  // a page without threads decodes at start, before its first frame
#else
    d.thread = std::thread(std::move(decodeAll));
#endif
}

void WaitForSounds() {
    Decoder& d = TheDecoder();
    if (d.thread.joinable()) d.thread.join();
}

engine::AudioClipRef DecodedClip(const std::string& name) {
    Decoder& d = TheDecoder();
    std::lock_guard lock(d.mutex);
    auto it = d.clips.find(name);
    return it == d.clips.end() ? nullptr : it->second;
}

bool AllSoundsDecoded() { return TheDecoder().done; }

}  // namespace content
