// The game's shipped sounds as the game reads them: every file the data lists decodes to a
// real clip, and a damaged compressed file falls back to the silent stand-in with a log line.
#include "content/assets/Sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/data/DataFiles.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;

class ShippedSounds : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::DataFiles::EnsureMounted());
        Log::ResetForTests();
        Log::StartCapture();
        Log::ClearCaptured();
        dir_ = fs::temp_directory_path() / ("vet_sounds_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        Log::StopCapture();
        Log::ClearCaptured();
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(ShippedSounds, EveryListedFileDecodesToAnAudibleClip) {
    const std::vector<std::string> files = content::SoundFiles();
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const engine::AudioClipRef clip = engine::LoadSound(file);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->sampleRate, 44100);
        const int16_t peak =
            std::abs(*std::max_element(clip->samples.begin(), clip->samples.end(),
                                       [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); }));
        EXPECT_GT(peak, 3000) << "silent";
        if (fs::path(file).stem().string().ends_with("Music")) {
            EXPECT_GT(clip->Length(), 10.0);
        }
    }
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(ShippedSounds, DamagedOggFallsBackToTheSilentStandIn) {
    const std::vector<std::string> files = engine::DataFiles::EntriesUnder("sounds/", ".ogg");
    if (files.empty()) GTEST_SKIP() << "this build ships WAV sounds";
    // The longest file, so that half of it is far past the stream's headers.
    std::string longest;
    size_t longestSize = 0;
    std::optional<std::vector<uint8_t>> real;
    for (const std::string& f : files)
        if (auto bytes = engine::DataFiles::Read(f); bytes && bytes->size() > longestSize) {
            longest = f;
            longestSize = bytes->size();
            real = std::move(bytes);
        }
    ASSERT_TRUE(real);

    // Not a stream at all: the stand-in, named after the file, and one line naming it.
    const std::string garbage = (dir_ / "noise.ogg").string();
    std::ofstream(garbage, std::ios::binary) << "OggS but nothing after it";
    const engine::AudioClipRef standIn = engine::LoadSound(garbage);
    EXPECT_EQ(standIn->name, "noise");
    EXPECT_DOUBLE_EQ(standIn->Length(), engine::kSilentClipSeconds);
    ASSERT_EQ(Log::Captured().size(), 1u);
    EXPECT_NE(Log::Captured()[0].find(garbage), std::string::npos);

    // Cut short: the part that is there plays.
    const std::string cut = (dir_ / "cut.ogg").string();
    std::ofstream(cut, std::ios::binary)
        .write(reinterpret_cast<const char*>(real->data()), std::streamsize(real->size() / 2));
    const engine::AudioClipRef whole = engine::LoadSound(longest);
    const engine::AudioClipRef part = engine::LoadSound(cut);
    EXPECT_GT(part->samples.size(), 0u);
    EXPECT_LT(part->samples.size(), whole->samples.size());

    // A quitting program stops a decoding at once, and nothing half made is kept.
    const std::atomic<bool> stop{true}, goOn{false};
    EXPECT_EQ(engine::LoadSound(longest, &stop), nullptr);
    EXPECT_EQ(engine::LoadSound(longest, &goOn)->samples.size(), whole->samples.size());
}

}  // namespace
