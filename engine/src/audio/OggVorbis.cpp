// The Ogg Vorbis reader behind LoadOgg: the whole file decoded by libvorbisfile from memory,
// its channels averaged to mono. Builds without libvorbis (the browser's) ship WAV sounds and
// log an Ogg file as unreadable. LoadSound picks the reader by the file's extension.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/data/DataFiles.h"

#if defined(VET_HAVE_VORBIS)
#include <vorbis/vorbisfile.h>
#endif

namespace engine {
namespace {

// Names a clip after its file without folder or extension: "sounds/bark.ogg" gives "bark".
std::string StemOf(const std::string& path) { return std::filesystem::path(path).stem().string(); }

AudioClipRef Silent(const std::string& path, const std::string& why) {
    Log::Error("Audio: cannot read sound file '" + path + "': " + why + "; using a short silent clip");
    return MakeSilentClip(StemOf(path));
}

#if defined(VET_HAVE_VORBIS)

// A read cursor over bytes that something else owns and that must outlive the decoder. `at` stays
// within 0 .. size, since reads stop at the end and seeks outside are refused; the subtraction in
// ReadMemory relies on that, as it would wrap otherwise.
struct Memory {
    const std::vector<uint8_t>* bytes;
    size_t at = 0;
};

// Follows fread: the result counts whole items, and 0 tells the decoder that the data is over.
size_t ReadMemory(void* out, size_t size, size_t count, void* source) {
    auto* m = static_cast<Memory*>(source);
    const size_t wanted = size * count;
    const size_t n = std::min(wanted, m->bytes->size() - m->at);
    std::memcpy(out, m->bytes->data() + m->at, n);
    m->at += n;
    return size ? n / size : 0;
}

// A seek to exactly the end is allowed, because the decoder learns the length by going there and
// asking TellMemory. A refused seek leaves the position as it was.
int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* m = static_cast<Memory*>(source);
    const auto size = ogg_int64_t(m->bytes->size());
    ogg_int64_t to = whence == SEEK_SET ? offset : whence == SEEK_CUR ? ogg_int64_t(m->at) + offset : size + offset;
    if (to < 0 || to > size) return -1;
    m->at = size_t(to);
    return 0;
}

long TellMemory(void* source) { return long(static_cast<Memory*>(source)->at); }
#endif

}  // namespace

AudioClipRef LoadSound(const std::string& path, const std::atomic<bool>* cancel) {
    return std::filesystem::path(path).extension() == ".ogg" ? LoadOgg(path, cancel) : LoadWav(path);
}

AudioClipRef LoadOgg(const std::string& path, const std::atomic<bool>* cancel) {
#if !defined(VET_HAVE_VORBIS)
    (void)cancel;
    return Silent(path, "this build has no Ogg Vorbis decoder");
#else
    std::optional<std::vector<uint8_t> > read = DataFiles::Read(path);
    if (!read) {
        Log::Error("Audio: cannot read sound file '" + DataFiles::PathOf(path) + "'; using a short silent clip");
        return MakeSilentClip(StemOf(path));
    }
    Memory memory{&*read};
    OggVorbis_File file;
    // There is no close function: `read` owns the bytes, so ov_clear has only the decoder's own
    // state to free.
    const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    if (ov_open_callbacks(&memory, &file, nullptr, 0, callbacks) != 0) return Silent(path, "not an Ogg Vorbis file");
    const vorbis_info* info = ov_info(&file, -1);
    if (!info || info->channels < 1 || info->rate <= 0) {
        ov_clear(&file);
        return Silent(path, "no audio stream");
    }
    AudioClip clip;
    clip.name = StemOf(path);
    clip.sampleRate = int(info->rate);
    // Only a hint for reserving: it is negative when the length is unknown, and the loop below
    // runs to the end of the stream either way.
    const ogg_int64_t frames = ov_pcm_total(&file, -1);
    if (frames > 0) clip.samples.reserve(size_t(frames));
    bool damaged = false;
    int section = 0;
    for (;;) {
        // Asked before each block of at most 4096 frames, so a cancel takes effect soon. The null
        // result sets a cancelled load apart from a failed one, which gives a silent clip.
        if (cancel && *cancel) {
            ov_clear(&file);
            return nullptr;
        }
        float** pcm = nullptr;
        const long got = ov_read_float(&file, &pcm, 4096, &section);
        if (got == 0) break;
        if (got < 0) {
            damaged = true;  // a hole in the stream: keep what decodes after it
            continue;
        }
        // A chained file may change its channel count between sections, so it is asked again for
        // each block.
        const int channels = ov_info(&file, section)->channels;
        for (long i = 0; i < got; ++i) {
            float sum = 0;
            for (int c = 0; c < channels; ++c) sum += pcm[c][i];
            // Decoded peaks can pass 1, and 1.2 x 32767 = 39320 would not fit in 16 bits, hence
            // the clamp. Stereo values 0.5 and -0.1 average to 0.2, which is stored as 6553.
            const float v = std::clamp(sum / float(channels), -1.f, 1.f);
            clip.samples.push_back(int16_t(std::lround(v * 32767.f)));
        }
    }
    ov_clear(&file);
    if (damaged) Log::Write("Audio: sound file '" + path + "' is damaged; playing the part that decodes");
    if (clip.samples.empty()) return Silent(path, "no samples");
    return std::make_shared<const AudioClip>(std::move(clip));
#endif
}

}  // namespace engine
