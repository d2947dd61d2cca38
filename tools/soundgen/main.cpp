// vet_soundgen: writes the game's sound effects and music as WAV files into a folder, then
// checks each file as read back from disk. Exits non-zero, naming the file, if any is broken,
// so the build fails instead of shipping a clipped sound or a clicking loop. With --ogg each
// checked sound is then encoded to Ogg Vorbis, decoded back and checked again, and only the
// Ogg file is kept.
//
//   vet_soundgen [--verbose] [--ogg] <output-folder>   write and check every sound
//   vet_soundgen --self-test                           only check that the checks catch known faults
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "tools/soundgen/Checks.h"
#include "tools/soundgen/Effects.h"
#include "tools/soundgen/Master.h"
#include "tools/soundgen/Music.h"
#ifdef VET_SOUNDGEN_OGG
#include "tools/soundgen/Ogg.h"
#endif
#include "tools/soundgen/Wav.h"

namespace {

using namespace soundgen;

constexpr double kMusicDb = -6.0;
constexpr double kEffectRmsDb = -13.0;
// libvorbis' quality (-0.1..1): 0.4 is some 80 kbit/s for these mono sounds, where the
// synthesised tones and chimes show no audible loss.
constexpr float kOggQuality = 0.4f;
constexpr size_t kOneShotLeadSamples = 256;  // 5.8 ms: too short to hear as a delay
constexpr size_t kOneShotTailSamples = 1024;

struct Outcome {
    int files = 0;
    int failures = 0;
    std::uintmax_t bytes = 0;
};

const char* KindName(SoundKind kind) {
    switch (kind) {
        case SoundKind::OneShot:
            return "one-shot";
        case SoundKind::Loop:
            return "loop";
        case SoundKind::Music:
            return "music";
    }
    return "?";
}

// Writes one sound, reads it back and checks it. A file that fails is removed, so that the
// next build makes it again rather than finding it up to date.
#ifdef VET_SOUNDGEN_OGG
// Encodes the checked samples, decodes the file back and checks that: the same length, and
// no clipping, DC or seam click brought in by the encoding.
std::vector<std::string> EmitOgg(const std::filesystem::path& path, std::vector<std::int16_t> pcm, SoundKind kind) {
    // A lossy codec does not start or end a sound exactly on silence: its ringing spreads a
    // little before an attack and after the end. A one-shot gets a few milliseconds of silence
    // on both sides, in which the ringing dies out before the first and last sample.
    if (kind == SoundKind::OneShot) {
        pcm.insert(pcm.begin(), kOneShotLeadSamples, 0);
        pcm.insert(pcm.end(), kOneShotTailSamples, 0);
    }
    if (auto error = WriteOgg(path, pcm, kOggQuality)) return {*error};
    std::string readError;
    auto decoded = ReadOgg(path, readError);
    if (!decoded) return {"reading it back: " + readError};
    if (decoded->size() != pcm.size())
        return {"decodes to " + std::to_string(decoded->size()) + " samples, not " + std::to_string(pcm.size())};
    return FindProblems(*decoded, kind);
}
#endif

void Emit(const std::filesystem::path& folder, const std::string& name, const Buffer& sound, SoundKind kind,
          bool verbose, bool ogg, Outcome& outcome) {
    const std::filesystem::path path = folder / (name + ".wav");
    ++outcome.files;
    std::vector<std::string> problems;
    const std::vector<std::int16_t> pcm = ToPcm16(sound);
    if (auto error = WriteWav(path, pcm)) {
        problems.push_back(*error);
    } else {
        std::string readError;
        if (auto samples = ReadWav(path, readError)) {
            problems = FindProblems(*samples, kind);
            if (verbose) {
                const SoundStats stats = Measure(*samples);
                const auto bytes = std::filesystem::file_size(path);
                std::printf("%-20s %-8s %6.3f s %8ju bytes  peak %6.2f dBFS  rms %6.2f dBFS", (name + ".wav").c_str(),
                            KindName(kind), stats.seconds, bytes, stats.peakDb, stats.rmsDb);
                if (kind != SoundKind::OneShot) {
                    std::printf("  seam %.2f steps", stats.seamJump / std::max(stats.typicalStep, 1.0 / 32768.0));
                }
                std::printf("\n");
            }
            if (!ogg) outcome.bytes += std::filesystem::file_size(path);
        } else {
            problems.push_back("reading it back: " + readError);
        }
    }
    std::filesystem::path shipped = path;
#ifdef VET_SOUNDGEN_OGG
    if (ogg && problems.empty()) {
        // The WAV was the checked original; the Ogg file is what ships.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        shipped = folder / (name + ".ogg");
        problems = EmitOgg(shipped, pcm, kind);
        if (problems.empty()) {
            outcome.bytes += std::filesystem::file_size(shipped);
            if (verbose)
                std::printf("%-20s %8ju bytes as Ogg Vorbis\n", (name + ".ogg").c_str(),
                            std::filesystem::file_size(shipped));
        }
    }
#endif
    for (const std::string& problem : problems) {
        std::fprintf(stderr, "vet_soundgen: %s: %s\n", shipped.string().c_str(), problem.c_str());
    }
    if (!problems.empty()) {
        ++outcome.failures;
        std::error_code ignored;
        std::filesystem::remove(shipped, ignored);
    }
}

int Run(const std::filesystem::path& folder, bool verbose, bool ogg) {
    const auto started = std::chrono::steady_clock::now();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "vet_soundgen: cannot create %s: %s\n", folder.string().c_str(), error.message().c_str());
        return 1;
    }
    Outcome outcome;
    for (const EffectRecipe& recipe : EffectRecipes()) {
        Buffer sound = recipe.render();
        if (recipe.loops) {
            FinishLoop(sound, recipe.peakDb, kEffectRmsDb);
        } else {
            FinishOneShot(sound, recipe.peakDb, kEffectRmsDb);
        }
        Emit(folder, recipe.name, sound, recipe.loops ? SoundKind::Loop : SoundKind::OneShot, verbose, ogg, outcome);
    }
    struct Tune {
        const char* name;
        Buffer (*render)();
    };
    for (const Tune& tune : {Tune{"menuMusic", MenuMusic}, Tune{"gameplayMusic", GameplayMusic}}) {
        Buffer music = tune.render();
        FinishLoop(music, kMusicDb, kNoRmsLimit);
        Emit(folder, tune.name, music, SoundKind::Music, verbose, ogg, outcome);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (outcome.failures > 0) {
        std::fprintf(stderr, "vet_soundgen: %d of %d sounds failed their checks\n", outcome.failures, outcome.files);
        return 1;
    }
    std::printf("vet_soundgen: wrote %d sounds (%ju bytes) to %s in %.3f s\n", outcome.files, outcome.bytes,
                folder.string().c_str(), seconds);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool verbose = false;
    bool selfTestOnly = false;
    bool ogg = false;
    std::filesystem::path folder;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--verbose") {
            verbose = true;
#ifdef VET_SOUNDGEN_OGG
        } else if (arg == "--ogg") {
            ogg = true;
#endif
        } else if (arg == "--self-test") {
            selfTestOnly = true;
        } else if (folder.empty() && !arg.starts_with("--")) {
            folder = arg;
        } else {
            folder.clear();
            selfTestOnly = false;
            break;
        }
    }
    if (folder.empty() && !selfTestOnly) {
        std::fprintf(stderr,
                     "usage: vet_soundgen [--verbose] [--ogg] <output-folder>\n       vet_soundgen --self-test\n");
        return 2;
    }
    // The checks are the build's only guard on the sounds, so make sure they still catch faults.
    if (const std::string failure = SelfTest(); !failure.empty()) {
        std::fprintf(stderr, "vet_soundgen: self-test failed: %s\n", failure.c_str());
        return 1;
    }
    if (selfTestOnly) {
        std::printf("vet_soundgen: self-test passed\n");
        return 0;
    }
    try {
        return Run(folder, verbose, ogg);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vet_soundgen: %s\n", e.what());
        return 1;
    }
}
