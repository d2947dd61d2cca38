/*
 * Plays clips generated in memory through the audio backends, and checks WAV files and the clip
 * library the same way, so no sound assets are needed. The null backend is stepped by Update with
 * chosen times and the streamed mixer is handed buffers directly, which makes both exact to the
 * frame. The SDL_mixer backend runs on SDL's dummy driver and the real clock, so its tests wait
 * with a bound. The log and the clip library belong to the whole process: the shared fixture
 * empties both around each of its tests, and many checks count the captured lines to prove that a
 * failure is reported once.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "audio/AudioBackend.h"
#include "audio/MixerAudioBackend.h"
#include "audio/NullAudioBackend.h"
#include "audio/StreamedVoices.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Makes a mono 440 Hz sine that peaks at 8000, well inside the 16-bit range. The clip's length is
// a whole number of samples, so 0.01 s at 8000 Hz gives 80 of them.
AudioClipRef ToneClip(double seconds, int rate = 44100, std::string name = "tone") {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = rate;
    // Rounded, not truncated: a product that lands just under a whole number would otherwise lose
    // a sample and end the clip early.
    const auto n = static_cast<size_t>(std::lround(seconds * rate));
    for (size_t i = 0; i < n; ++i)
        clip->samples.push_back(
            static_cast<int16_t>(8000 * std::sin(2.0 * std::numbers::pi * 440.0 * double(i) / rate)));
    return clip;
}

// Counts captured lines, not occurrences, so a line holding the fragment twice counts once. It
// sees what was logged since the last ClearCaptured, which matters in tests that check a count
// more than once.
int CountLinesContaining(const std::string& fragment) {
    return static_cast<int>(std::count_if(Log::Captured().begin(), Log::Captured().end(),
                                          [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
}

// Captures the log and gives each test its own scratch folder.
class AudioTest : public ::testing::Test {
protected:
    // Capture starts here, so a test may demand an exact number of log lines. The library is a
    // singleton, and clips left by an earlier test would otherwise be found by this one.
    void SetUp() override {
        Log::ResetForTests();
        Log::StartCapture();
        Log::ClearCaptured();
        // The process id keeps test programs running side by side apart, and the test name keeps
        // tests within one process apart. The folder is removed before it is made, because a
        // process id can come round again with an old folder still there.
        dir_ = fs::temp_directory_path() / ("vet_audio_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        AudioLibrary::Instance().Clear();
    }
    void TearDown() override {
        AudioLibrary::Instance().Clear();
        Log::StopCapture();
        Log::ClearCaptured();
        fs::remove_all(dir_);
    }
    std::string PathOf(const std::string& file) const { return (dir_ / file).string(); }
    // Binary mode keeps the bytes as given on platforms that translate line ends. The stream
    // closes as the function returns, so the file is complete before a test reads it.
    void WriteBytes(const std::string& file, const std::vector<uint8_t>& bytes) const {
        std::ofstream out(PathOf(file), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    fs::path dir_;
};

// ---------------------------------------------------------------------------------------------
// Null backend

using NullBackendTest = AudioTest;

// Steps each clip to the last frame it should survive, then once more. For the fourth case that is
// three steps to 0.09 s, still playing, and a fourth to 0.12 s, which passes the end at 0.1 s.
TEST_F(NullBackendTest, PlaysForExactlyTheClipLengthInFrames) {
    struct Case {
        int rate;
        double seconds;
        double dt;
        int framesPlaying;  // Updates after which the voice still plays
    };
    const Case cases[] = {
        {44100, 1.0, 0.02, 49},      // 50 frames of 0.02 make the second, however the sum rounds
        {22050, 0.5, 1.0 / 60, 29},  // 30 frames at 60 Hz
        {8000, 0.01, 0.02, 0},       // shorter than one frame: over after the first Update
        {44100, 0.1, 0.03, 3},       // ends part-way through the fourth frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rate " << c.rate << " length " << c.seconds << " dt " << c.dt);
        NullAudioBackend audio;
        const int v = audio.CreateVoice();
        audio.Play(v, ToneClip(c.seconds, c.rate), false);
        EXPECT_TRUE(audio.IsPlaying(v));
        for (int f = 0; f < c.framesPlaying; ++f) {
            audio.Update(c.dt);
            ASSERT_TRUE(audio.IsPlaying(v)) << "stopped after frame " << f + 1;
        }
        audio.Update(c.dt);
        EXPECT_FALSE(audio.IsPlaying(v));
        // The position stops at the clip's length even when the last step overshoots: the fourth
        // case has been stepped 0.12 s but reads 0.1.
        EXPECT_DOUBLE_EQ(audio.Position(v), c.seconds);
    }
}

TEST_F(NullBackendTest, PlayRestartsFromTheStart) {
    NullAudioBackend audio;
    const int v = audio.CreateVoice();
    const AudioClipRef clip = ToneClip(1.0);
    audio.Play(v, clip, false);
    audio.Update(0.6);
    audio.Play(v, clip, false);
    EXPECT_DOUBLE_EQ(audio.Position(v), 0.0);
    // By now 1.2 s have passed since the first Play but 0.6 s since the second. The 0.4 s below
    // then completes the second run exactly.
    audio.Update(0.6);
    EXPECT_TRUE(audio.IsPlaying(v)) << "would have ended at 1.0 s without the restart";
    audio.Update(0.4);
    EXPECT_FALSE(audio.IsPlaying(v));

    // A finished voice plays again too.
    audio.Play(v, clip, false);
    EXPECT_TRUE(audio.IsPlaying(v));
}

TEST_F(NullBackendTest, LoopingPlaysUntilStopped) {
    NullAudioBackend audio;
    const int v = audio.CreateVoice();
    audio.Play(v, ToneClip(0.1), true);
    // Ten seconds make a hundred rounds of the 0.1 s clip. The position must wrap on each round,
    // so it is checked against the range from 0 up to but not including 0.1, not against one value
    // that rounding could shift.
    for (int f = 0; f < 500; ++f) audio.Update(0.02);
    EXPECT_TRUE(audio.IsPlaying(v));
    EXPECT_GE(audio.Position(v), 0.0);
    EXPECT_LT(audio.Position(v), 0.1);

    audio.Stop(v);
    EXPECT_FALSE(audio.IsPlaying(v));
    audio.Update(0.02);
    EXPECT_FALSE(audio.IsPlaying(v));

    // Playing once after looping does not keep the loop.
    audio.Play(v, ToneClip(0.1), false);
    // One step of exactly the clip's length: a loop flag left from the earlier Play would wrap the
    // position and keep the voice going.
    audio.Update(0.1);
    EXPECT_FALSE(audio.IsPlaying(v));
}

TEST_F(NullBackendTest, MuteSilencesWithoutStopping) {
    NullAudioBackend audio;
    const int v = audio.CreateVoice();
    audio.SetVolume(v, 0.8f);
    audio.Play(v, ToneClip(0.5), false);
    audio.SetMute(v, true);
    EXPECT_TRUE(audio.IsPlaying(v));
    EXPECT_EQ(audio.EffectiveVolume(v), 0.0f);
    audio.Update(0.3);
    EXPECT_TRUE(audio.IsPlaying(v));
    audio.SetMute(v, false);
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(v), 0.8f);
    // The muted 0.3 s and this 0.2 s make up the whole 0.5 s clip. If mute held the voice in
    // place, 0.3 s would still be left.
    audio.Update(0.2);
    EXPECT_FALSE(audio.IsPlaying(v)) << "a muted stretch still counts as played";
}

TEST_F(NullBackendTest, ListenerVolumeIsKeptClampedAndScalesEveryVoice) {
    struct Case {
        float set;
        float read;
    };
    // Values outside 0 to 1 are pulled to the nearer end. NaN has to come out as 0, and it needs
    // its own care because comparisons with it are false, so an ordinary clamp would let it
    // through into every voice's volume.
    const Case cases[] = {{0.5f, 0.5f}, {0.0f, 0.0f},  {1.0f, 1.0f},
                          {1.5f, 1.0f}, {-0.2f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    NullAudioBackend audio;
    EXPECT_EQ(audio.ListenerVolume(), 1.0f);
    const int a = audio.CreateVoice();
    const int b = audio.CreateVoice();
    audio.SetVolume(a, 0.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        audio.SetListenerVolume(c.set);
        EXPECT_EQ(audio.ListenerVolume(), c.read);
        // The effective volume is the product of the two: a voice at 0.5 under a listener at 0.5
        // gives 0.25. Voice b was never given a volume, so it shows that a new voice starts at 1.
        EXPECT_FLOAT_EQ(audio.EffectiveVolume(a), 0.5f * c.read);
        EXPECT_FLOAT_EQ(audio.EffectiveVolume(b), c.read);
    }
    // A voice's own volume is limited as well. The listener goes back to 1 first because the last
    // case left it at 0, which would hide whatever b holds.
    audio.SetVolume(b, 3.0f);
    audio.SetListenerVolume(1.0f);
    EXPECT_EQ(audio.EffectiveVolume(b), 1.0f);
}

TEST_F(NullBackendTest, PauseHoldsEveryVoiceWhereItIs) {
    NullAudioBackend audio;
    const int v = audio.CreateVoice();
    const int late = audio.CreateVoice();
    audio.Play(v, ToneClip(1.0), false);
    audio.Update(0.5);
    audio.PauseAll(true);
    audio.Play(late, ToneClip(0.2), false);
    // Two seconds of updates, longer than either clip, so a voice that moved on during the pause
    // would have ended.
    for (int f = 0; f < 100; ++f) audio.Update(0.02);
    EXPECT_TRUE(audio.IsPlaying(v));
    EXPECT_TRUE(audio.IsPlaying(late));
    EXPECT_DOUBLE_EQ(audio.Position(v), 0.5);
    EXPECT_DOUBLE_EQ(audio.Position(late), 0.0);

    audio.PauseAll(false);
    // This takes v from 0.5 to 0.8 s and carries the 0.2 s clip past its end, which shows that a
    // voice started during the pause begins its time on resuming.
    audio.Update(0.3);
    EXPECT_TRUE(audio.IsPlaying(v));
    EXPECT_FALSE(audio.IsPlaying(late));
    audio.Update(0.2);
    EXPECT_FALSE(audio.IsPlaying(v));
}

TEST_F(NullBackendTest, NothingToPlayAndUnknownVoices) {
    NullAudioBackend audio;
    const int v = audio.CreateVoice();
    EXPECT_FALSE(audio.IsPlaying(v)) << "a new voice is silent";
    audio.Play(v, ToneClip(1.0), true);
    // The voice is looping when the null clip arrives, so it can fall silent only if Play stops
    // it. A Play that merely returned early on null would leave the loop running.
    audio.Play(v, nullptr, true);
    EXPECT_FALSE(audio.IsPlaying(v)) << "a null clip stops the voice";
    audio.Play(v, std::make_shared<AudioClip>(), true);
    EXPECT_FALSE(audio.IsPlaying(v)) << "an empty clip has nothing to loop";

    // Time that does not move changes nothing.
    audio.Play(v, ToneClip(0.1), false);
    // A zero or negative step must not move the position, since going below 0 would put it before
    // the clip's first sample.
    audio.Update(0.0);
    audio.Update(-5.0);
    EXPECT_TRUE(audio.IsPlaying(v));
    EXPECT_DOUBLE_EQ(audio.Position(v), 0.0);

    // Ids are never reused; a destroyed or made-up id is ignored.
    audio.DestroyVoice(v);
    EXPECT_FALSE(audio.IsPlaying(v));
    const int next = audio.CreateVoice();
    EXPECT_NE(next, v);
    EXPECT_NE(next, 0);
    // The destroyed id and the invented one must neither play nor create a voice, and the new
    // voice must not take over what is meant for the old id. The count of 1 below is that new
    // voice alone.
    audio.Play(v, ToneClip(1.0), false);
    audio.Play(12345, ToneClip(1.0), false);
    audio.SetVolume(v, 0.1f);
    EXPECT_FALSE(audio.IsPlaying(v));
    EXPECT_FALSE(audio.IsPlaying(12345));
    EXPECT_FALSE(audio.IsPlaying(next));
    EXPECT_EQ(audio.VoiceCount(), 1);
}

TEST_F(NullBackendTest, VoicesAreIndependent) {
    NullAudioBackend audio;
    const int a = audio.CreateVoice();
    const int b = audio.CreateVoice();
    audio.Play(a, ToneClip(1.0, 44100, "a"), false);
    audio.Play(b, ToneClip(0.5, 44100, "b"), true);
    audio.Stop(a);
    audio.Update(0.7);
    EXPECT_FALSE(audio.IsPlaying(a));
    EXPECT_TRUE(audio.IsPlaying(b));
    // Stop ends the sound but leaves the clip attached, so it can still be asked for afterwards.
    EXPECT_EQ(audio.Clip(a)->name, "a");
    EXPECT_EQ(audio.Clip(b)->name, "b");
    // 0.7 s through a 0.5 s loop leaves 0.2. The comparison has a tolerance because the wrap
    // leaves a small rounding error.
    EXPECT_NEAR(audio.Position(b), 0.2, 1e-9);
}

// ---------------------------------------------------------------------------------------------
// Streamed voices: mixed straight from the clip's samples, called here as the audio thread would

AudioClipRef SamplesClip(std::vector<int16_t> samples, int rate = 44100) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "streamed";
    clip->sampleRate = rate;
    clip->samples = std::move(samples);
    return clip;
}

// Gives neighbouring samples different values, so a frame skipped, repeated or out of place shows
// up. The last value, from + by * (n - 1), must fit in 16 bits: Ramp(150, -7000, 97) runs up to
// 7453.
std::vector<int16_t> Ramp(int n, int from = 100, int by = 100) {
    std::vector<int16_t> s;
    for (int i = 0; i < n; ++i) s.push_back(int16_t(from + by * i));
    return s;
}

// One buffer of `frames` frames mixed onto `start` (silence when empty).
std::vector<float> MixBuffer(StreamedVoices& voices, int frames, int channels, std::vector<float> start = {}) {
    // MixInto adds to what the buffer holds, so it needs defined contents of frames times channels
    // interleaved floats before the call.
    if (start.empty()) start.assign(size_t(frames) * size_t(channels), 0.0f);
    voices.MixInto(start.data(), frames, channels);
    return start;
}

TEST(StreamedVoicesTest, AClipAtTheDeviceRatePassesUnchangedAndEndsWithItsLastSample) {
    for (int channels : {1, 2, 6}) {
        SCOPED_TRACE(testing::Message() << channels << " channels");
        StreamedVoices voices(44100);
        // 150 frames against buffers of 100: the clip ends in the middle of the second buffer, so
        // both the carry from one call to the next and the silence after the end are checked.
        const std::vector<int16_t> samples = Ramp(150, -7000, 97);
        voices.Play(1, SamplesClip(samples), false, 0.5f);
        EXPECT_TRUE(voices.IsPlaying(1));
        // Onto a mix that already holds the channels' sounds: added, not written over.
        const std::vector<float> under(size_t(100) * size_t(channels), 0.25f);
        const std::vector<float> first = MixBuffer(voices, 100, channels, under);
        EXPECT_TRUE(voices.IsPlaying(1)) << "50 frames still to come";
        const std::vector<float> second = MixBuffer(voices, 100, channels);
        EXPECT_FALSE(voices.IsPlaying(1)) << "over with the buffer that mixed its last frame";
        for (int f = 0; f < 200; ++f) {
            // Samples are scaled by 32768 and then by the gain, so the first one, -7000 at gain
            // 0.5, adds about -0.107 to the mix. After frame 149 nothing may be added.
            const float want = f < 150 ? 0.5f * float(samples[size_t(f)]) / 32768.0f : 0.0f;
            for (int c = 0; c < channels; ++c) {
                const float got =
                    f < 100 ? first[size_t(f * channels + c)] - 0.25f : second[size_t((f - 100) * channels + c)];
                // A mono clip sounds in the front pair (or the only channel), nowhere else.
                ASSERT_FLOAT_EQ(got, c < 2 ? want : 0.0f) << "frame " << f << " channel " << c;
            }
        }
        // A voice that has run out adds nothing but is still known to the mixer. Has and IsPlaying
        // therefore differ here, while after Stop both are false.
        EXPECT_EQ(MixBuffer(voices, 10, channels), std::vector<float>(size_t(10 * channels), 0.0f));
        EXPECT_TRUE(voices.Has(1)) << "ended, not stopped";
    }
}

TEST(StreamedVoicesTest, ALoopGoesRoundWithoutAGapUntilStopped) {
    StreamedVoices voices(44100);
    const std::vector<int16_t> samples = Ramp(7);
    voices.Play(3, SamplesClip(samples), true, 1.0f);
    // Buffers that do not divide the clip's length: the loop carries on across them.
    std::vector<float> heard;
    // Five buffers of 5 frames make 25 frames over a 7-sample clip. The second buffer starts at
    // sample 5 and wraps after two frames, so it must hold samples 5, 6, 0, 1 and 2.
    for (int b = 0; b < 5; ++b) {
        const std::vector<float> buffer = MixBuffer(voices, 5, 1);
        heard.insert(heard.end(), buffer.begin(), buffer.end());
    }
    for (size_t f = 0; f < heard.size(); ++f)
        ASSERT_FLOAT_EQ(heard[f] * 32768.0f, float(samples[f % samples.size()])) << "frame " << f;
    EXPECT_TRUE(voices.IsPlaying(3));
    voices.Stop(3);
    EXPECT_FALSE(voices.IsPlaying(3));
    EXPECT_FALSE(voices.Has(3));
    EXPECT_EQ(MixBuffer(voices, 5, 1), std::vector<float>(5, 0.0f));
}

TEST(StreamedVoicesTest, AClipAtAnotherRateIsResampled) {
    // Half the device's rate: each clip frame, then the point half-way to the next.
    StreamedVoices voices(44100);
    voices.Play(1, SamplesClip({1000, 3000, -1000, 5000}, 22050), false, 1.0f);
    const std::vector<float> up = MixBuffer(voices, 10, 1);
    // The clip advances half a sample per output frame, and odd frames are the mean of two
    // neighbours: 1000 and 3000 give 2000. The last sample has no successor, so it is held for its
    // second half-step, and 4 samples fill 8 frames before the silence.
    const float want[10] = {1000, 2000, 3000, 1000, -1000, 2000, 5000, 5000, 0, 0};
    for (int f = 0; f < 10; ++f) EXPECT_FLOAT_EQ(up[size_t(f)] * 32768.0f, want[f]) << "frame " << f;
    EXPECT_FALSE(voices.IsPlaying(1));

    // Looping at another rate, the step past the last frame leads back into the first.
    voices.Play(1, SamplesClip({0, 2000}, 22050), true, 1.0f);
    const std::vector<float> round = MixBuffer(voices, 6, 1);
    // Frame 3 lies half-way between the last sample, 2000, and the first, 0, hence 1000. Holding
    // the last sample as a single play does would give 2000 there and an audible step in each
    // round.
    const float loopWant[6] = {0, 1000, 2000, 1000, 0, 1000};
    for (int f = 0; f < 6; ++f) EXPECT_FLOAT_EQ(round[size_t(f)] * 32768.0f, loopWant[f]) << "frame " << f;
    voices.Stop(1);

    // From above the device's rate, and from below: it lasts as long in seconds, and a steady
    // level stays steady.
    struct Case {
        int rate;
        int samples;
    };
    for (const Case c : {Case{48000, 4800}, Case{32000, 3200}, Case{8000, 800}}) {
        SCOPED_TRACE(c.rate);
        voices.Play(2, SamplesClip(std::vector<int16_t>(size_t(c.samples), 4000), c.rate), false, 1.0f);
        int frames = 0;
        // Single-frame buffers make the fractional position survive each call, where an error in
        // carrying it would add up. The limit of one second turns a voice that never ends into a
        // failed check, not a hang.
        while (voices.IsPlaying(2) && frames < 44100) {
            ASSERT_FLOAT_EQ(MixBuffer(voices, 1, 1)[0] * 32768.0f, 4000.0f) << "frame " << frames;
            ++frames;
        }
        // 4800 samples at 48000 Hz, 3200 at 32000 and 800 at 8000 each last 0.1 s. One frame
        // either way is allowed because the step between clip samples is not a whole number.
        EXPECT_NEAR(frames, 4410, 1) << "a tenth of a second at 44100 Hz";
    }
}

TEST(StreamedVoicesTest, GainPauseRestartAndNothingToPlay) {
    StreamedVoices voices(44100);
    const AudioClipRef clip = SamplesClip(std::vector<int16_t>(100, 8000));
    voices.Play(1, clip, false, 2.0f);
    EXPECT_EQ(voices.Gain(1), 1.0f) << "clamped";
    voices.SetGain(1, 0.25f);
    EXPECT_FLOAT_EQ(MixBuffer(voices, 10, 1)[0] * 32768.0f, 2000.0f);
    voices.SetGain(1, std::numeric_limits<float>::quiet_NaN());
    // NaN becomes silence and does not spread into the mix, where it would spoil the other voices
    // too. The ten silent frames still count as played, which the frame counts below depend on.
    EXPECT_EQ(MixBuffer(voices, 10, 1)[0], 0.0f) << "silenced, and still going";
    voices.SetGain(1, 1.0f);

    // Paused, nothing is mixed and nothing moves on; a voice played meanwhile waits as well.
    voices.SetPaused(true);
    voices.Play(2, SamplesClip(std::vector<int16_t>(30, 1000)), false, 1.0f);
    EXPECT_EQ(MixBuffer(voices, 500, 1), std::vector<float>(500, 0.0f));
    EXPECT_TRUE(voices.IsPlaying(1));
    EXPECT_TRUE(voices.IsPlaying(2));
    voices.SetPaused(false);
    // Voice 1 has used 20 of its 100 frames, so this buffer takes it to 80. Voice 2 has all its 30
    // left, so frames 0 to 29 hold 8000 + 1000 and the rest 8000 alone.
    const std::vector<float> resumed = MixBuffer(voices, 60, 1);
    EXPECT_FLOAT_EQ(resumed[0] * 32768.0f, 9000.0f) << "both go on where they were";
    EXPECT_FLOAT_EQ(resumed[30] * 32768.0f, 8000.0f) << "the short one is over";
    EXPECT_FLOAT_EQ(resumed[59] * 32768.0f, 8000.0f);
    EXPECT_FALSE(voices.IsPlaying(2));
    EXPECT_TRUE(voices.IsPlaying(1)) << "20 frames still to come";

    // Play again starts from the beginning, ended or not.
    voices.Play(1, clip, false, 1.0f);
    MixBuffer(voices, 60, 1);
    EXPECT_TRUE(voices.IsPlaying(1)) << "would have ended 20 frames in without the restart";
    voices.Play(2, clip, false, 1.0f);
    EXPECT_TRUE(voices.IsPlaying(2));

    // Nothing to play stops the voice; unknown voices are ignored.
    voices.Play(1, nullptr, true, 1.0f);
    voices.Play(2, std::make_shared<AudioClip>(), true, 1.0f);
    // A null or empty clip drops the voice altogether, unlike a clip that ran to its end, which
    // stays known. Voice 2 was playing and voice 1 was part-way through when this happened.
    EXPECT_FALSE(voices.Has(1));
    EXPECT_FALSE(voices.Has(2));
    voices.SetGain(99, 0.5f);
    voices.Stop(99);
    EXPECT_FALSE(voices.IsPlaying(99));
    EXPECT_EQ(voices.Gain(99), 0.0f);
    EXPECT_EQ(MixBuffer(voices, 10, 2), std::vector<float>(20, 0.0f));
}

// ---------------------------------------------------------------------------------------------
// Factory and the mixer backend

class MixerBackendTest : public AudioTest {
protected:
    // SDL reads the driver name from the environment when its audio starts, so the variable is set
    // before the backend is built. If the device does not open the test body is skipped, but
    // TearDown still runs.
    void SetUp() override {
        AudioTest::SetUp();
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio_.emplace();
        if (!audio_->DeviceOpen()) GTEST_SKIP() << "no sound device: " << SDL_GetError();
    }
    // The backend goes first, so its device is closed before the next test opens one: only one
    // backend at a time can own it.
    void TearDown() override {
        audio_.reset();
        AudioTest::TearDown();
    }
    // Waits on the device's own clock, with a bound so a fault cannot hang the run.
    bool WaitUntilSilent(int voice, double maxSeconds) {
        const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(maxSeconds * 1000);
        while (audio_->IsPlaying(voice) && SDL_GetTicks64() < end) SDL_Delay(5);
        // Asks once more after the loop, so a voice that ends right at the deadline still counts
        // as silent.
        return !audio_->IsPlaying(voice);
    }
    // Optional so that construction waits for SetUp to choose the driver, and so that TearDown can
    // destroy it at a chosen moment.
    std::optional<MixerAudioBackend> audio_;
};

TEST_F(MixerBackendTest, PlayIsPlayingStop) {
    MixerAudioBackend& audio = *audio_;
    const int v = audio.CreateVoice();
    EXPECT_FALSE(audio.IsPlaying(v));
    const AudioClipRef clip = ToneClip(1.0, 22050);  // not the device rate: converted on the way
    audio.Play(v, clip, false);
    EXPECT_TRUE(audio.IsPlaying(v));
    audio.Play(v, clip, false);
    EXPECT_TRUE(audio.IsPlaying(v)) << "a restart keeps it playing";
    audio.Stop(v);
    EXPECT_FALSE(audio.IsPlaying(v));
    audio.Update(0.02);
    EXPECT_FALSE(audio.IsPlaying(v));
}

TEST_F(MixerBackendTest, ClipIsConvertedOnceToTheDeviceFormat) {
    MixerAudioBackend& audio = *audio_;
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // Mix_QuerySpec returns how many times the device has been opened, so 1 also shows that no
    // earlier test left it open. The rate and channel count it reports are used below, since the
    // device may not grant what was asked for.
    ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
    ASSERT_EQ(format, AUDIO_F32SYS) << "the mix is made in floating point, for the limiter";

    auto level = std::make_shared<AudioClip>();
    level->sampleRate = 22050;
    level->samples.assign(11025, 1000);  // half a second at a steady level
    const int a = audio.CreateVoice();
    const int b = audio.CreateVoice();
    audio.Play(a, level, false);
    audio.Play(b, level, false);
    const Mix_Chunk* chunk = Mix_GetChunk(audio.ChannelOf(a));
    ASSERT_NE(chunk, nullptr);
    // Comparing the addresses proves that the second Play reused the converted samples and did not
    // convert the clip again.
    EXPECT_EQ(Mix_GetChunk(audio.ChannelOf(b)), chunk) << "one chunk per clip";

    const size_t frameBytes = sizeof(float) * static_cast<size_t>(channels);
    // alen counts bytes. It has to be a whole number of frames, or the channels would change
    // places when the chunk loops. At 44100 Hz half a second is 22050 frames, and the next check
    // allows 441 either way.
    EXPECT_EQ(chunk->alen % frameBytes, 0u);
    EXPECT_NEAR(double(chunk->alen) / double(frameBytes), 0.5 * rate, 0.01 * rate);
    // Away from the edges, where the resampler settles, every channel of every frame has the level.
    const auto* pcm = reinterpret_cast<const float*>(chunk->abuf);
    const size_t frames = chunk->alen / frameBytes;
    // Looks at the middle half of the chunk. The tolerance of 8 is in 16-bit steps around the
    // level of 1000, enough for the resampler's ripple but not for a wrong scale or a silent
    // channel.
    for (size_t f = frames / 4; f < 3 * frames / 4; ++f)
        for (int c = 0; c < channels; ++c)
            ASSERT_NEAR(pcm[f * size_t(channels) + size_t(c)] * 32768.f, 1000, 8) << "frame " << f;
}

TEST_F(MixerBackendTest, ALongClipIsStreamedFromItsOwnSamples) {
    MixerAudioBackend& audio = *audio_;
    const StreamedVoices* streamed = audio.Streamed();
    ASSERT_NE(streamed, nullptr) << "the mix is in floating point";
    const AudioClipRef tune = ToneClip(8.0, 22050, "tune");  // not the device rate
    const int v = audio.CreateVoice();
    const int other = audio.CreateVoice();
    audio.SetVolume(v, 0.5f);
    audio.Play(v, tune, true);
    EXPECT_TRUE(audio.IsPlaying(v)) << "sounding from the call on";
    EXPECT_TRUE(streamed->IsPlaying(v));
    // The voice still has a channel of its own although the stream plays the tune. The backend's
    // IsPlaying therefore has to look at the stream as well as at SDL_mixer.
    EXPECT_EQ(Mix_Playing(audio.ChannelOf(v)), 0) << "no chunk: the channel is not used";
    EXPECT_EQ(Mix_GetChunk(audio.ChannelOf(v)), nullptr);

    // Volume, mute and the listener volume make the streamed voice's gain.
    EXPECT_FLOAT_EQ(streamed->Gain(v), 0.5f);
    audio.SetListenerVolume(0.5f);
    // The voice's 0.5 times the listener's 0.5. A streamed voice does not pass through a channel's
    // volume, so each change of volume, mute or listener has to be handed on to the stream as a
    // new gain.
    EXPECT_FLOAT_EQ(streamed->Gain(v), 0.25f);
    audio.SetMute(v, true);
    EXPECT_EQ(streamed->Gain(v), 0.0f);
    EXPECT_TRUE(audio.IsPlaying(v)) << "mute does not stop";
    audio.SetMute(v, false);
    audio.SetListenerVolume(1.0f);
    EXPECT_FLOAT_EQ(streamed->Gain(v), 0.5f);

    // Paused with the rest, a looping tune reads as playing however long the pause.
    audio.PauseAll(true);
    SDL_Delay(100);
    EXPECT_TRUE(audio.IsPlaying(v));
    audio.PauseAll(false);

    // A short clip on the same voice goes back to its channel, and the stream lets go of the tune.
    audio.Play(v, ToneClip(1.0), false);
    // Were the stream to keep the voice, the tune would sound on under the short clip, because the
    // two are mixed by different paths.
    EXPECT_FALSE(streamed->Has(v));
    EXPECT_EQ(Mix_Playing(audio.ChannelOf(v)), 1);
    audio.Play(other, tune, false);
    audio.Stop(other);
    EXPECT_FALSE(audio.IsPlaying(other));
    audio.Play(other, tune, false);
    audio.DestroyVoice(other);
    EXPECT_FALSE(streamed->Has(other)) << "a destroyed voice is no longer mixed";
}

TEST_F(MixerBackendTest, AStreamedClipEndsWhenItsSamplesEnd) {
    MixerAudioBackend& audio = *audio_;
    const int v = audio.CreateVoice();
    // A clip of exactly this length is already streamed, so the limit is inclusive. The low rate
    // keeps the sample count small without changing how long it plays.
    const AudioClipRef clip = ToneClip(MixerAudioBackend::kStreamSeconds, 8000);  // the shortest streamed
    audio.Play(v, clip, false);
    ASSERT_TRUE(audio.Streamed()->Has(v));
    EXPECT_TRUE(WaitUntilSilent(v, 30.0)) << "a single play of a streamed clip ends";
    audio.Play(v, clip, true);
    EXPECT_TRUE(audio.IsPlaying(v)) << "and plays again";
}

TEST_F(MixerBackendTest, ShortClipEndsAndLoopGoesOn) {
    MixerAudioBackend& audio = *audio_;
    const int once = audio.CreateVoice();
    const int looped = audio.CreateVoice();
    audio.Play(once, ToneClip(0.05), false);
    audio.Play(looped, ToneClip(0.05, 8000), true);
    EXPECT_TRUE(WaitUntilSilent(once, 5.0)) << "a 0.05 s clip should end";
    // Twice the clip's length, so the looped voice must have started over at least once to be
    // playing still.
    SDL_Delay(100);
    EXPECT_TRUE(audio.IsPlaying(looped));
    audio.Stop(looped);
    EXPECT_FALSE(audio.IsPlaying(looped));
}

TEST_F(MixerBackendTest, VolumeMuteAndListenerReachTheMixer) {
    MixerAudioBackend& audio = *audio_;
    const int v = audio.CreateVoice();
    const int ch = audio.ChannelOf(v);
    ASSERT_GE(ch, 0);
    audio.Play(v, ToneClip(2.0), false);
    audio.SetVolume(v, 0.5f);
    // Passing -1 reads the volume without changing it. SDL_mixer's full volume is 128, so 0.5
    // reads as 64.
    EXPECT_EQ(Mix_Volume(ch, -1), 64);
    audio.SetMute(v, true);
    EXPECT_EQ(Mix_Volume(ch, -1), 0);
    EXPECT_TRUE(audio.IsPlaying(v)) << "mute does not stop";
    audio.SetMute(v, false);
    EXPECT_EQ(Mix_Volume(ch, -1), 64);

    audio.SetListenerVolume(0.25f);
    EXPECT_FLOAT_EQ(audio.ListenerVolume(), 0.25f);
#if SDL_MIXER_VERSION_ATLEAST(2, 6, 0)
    // With a master volume available the listener's share is applied there: 0.25 of 128 is 32.
    EXPECT_EQ(Mix_MasterVolume(-1), 32);
#else
    // Without a master volume the listener is folded into each channel: 0.5 times 0.25 of 128 is
    // 16.
    EXPECT_EQ(Mix_Volume(ch, -1), 16);
#endif
}

TEST_F(MixerBackendTest, ChannelsGrowWithVoicesAndAreGivenBack) {
    MixerAudioBackend& audio = *audio_;
    const AudioClipRef clip = ToneClip(2.0);
    std::vector<int> voices;
    std::vector<int> channels;
    // SDL_mixer starts with 8 channels, so 20 voices force the backend to allocate more while
    // earlier voices are already playing. The check after the loop shows that growing does not cut
    // those off.
    for (int i = 0; i < 20; ++i) {
        voices.push_back(audio.CreateVoice());
        channels.push_back(audio.ChannelOf(voices.back()));
        audio.Play(voices.back(), clip, false);
    }
    EXPECT_GE(Mix_AllocateChannels(-1), 20);
    // Sorting a copy puts equal channels next to each other for the duplicate check, while the
    // original keeps its order, so that channels[3] still belongs to voices[3].
    std::vector<int> sorted = channels;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "two voices share a channel";
    for (int v : voices) EXPECT_TRUE(audio.IsPlaying(v));

    // A destroyed voice is halted, its id ignored from then on, and its channel used again.
    const int freedChannel = channels[3];
    audio.DestroyVoice(voices[3]);
    EXPECT_EQ(Mix_Playing(freedChannel), 0);
    EXPECT_FALSE(audio.IsPlaying(voices[3]));
    EXPECT_EQ(audio.ChannelOf(voices[3]), -1);
    // The channel is handed out again but the id is new. The new voice must start silent and not
    // inherit the sound that was halted there.
    const int again = audio.CreateVoice();
    EXPECT_EQ(audio.ChannelOf(again), freedChannel);
    EXPECT_FALSE(audio.IsPlaying(again));
    for (int i = 0; i < 20; ++i)
        if (i != 3) {
            EXPECT_TRUE(audio.IsPlaying(voices[i])) << "voice " << i;
        }
}

TEST_F(MixerBackendTest, PauseAllHoldsChannelsIncludingOnesStartedWhilePaused) {
    MixerAudioBackend& audio = *audio_;
    const int v = audio.CreateVoice();
    const int late = audio.CreateVoice();
    // Long enough that a busy machine cannot play it out between Play and PauseAll.
    audio.Play(v, ToneClip(0.5), false);
    audio.PauseAll(true);
    audio.Play(late, ToneClip(0.5), false);
    EXPECT_EQ(Mix_Paused(audio.ChannelOf(v)), 1);
    // The second voice was started after PauseAll, so its channel has to be paused by Play itself,
    // or it would sound while the rest of the game is held.
    EXPECT_EQ(Mix_Paused(audio.ChannelOf(late)), 1);
    SDL_Delay(200);
    EXPECT_TRUE(audio.IsPlaying(v)) << "a paused clip does not run out";
    EXPECT_TRUE(audio.IsPlaying(late));
    audio.PauseAll(false);
    EXPECT_EQ(Mix_Paused(audio.ChannelOf(v)), 0);
    EXPECT_TRUE(WaitUntilSilent(v, 5.0));
}

TEST_F(MixerBackendTest, EmptyClipAndASecondBackend) {
    MixerAudioBackend& audio = *audio_;
    const int v = audio.CreateVoice();
    audio.Play(v, std::make_shared<AudioClip>(), true);
    EXPECT_FALSE(audio.IsPlaying(v));
    audio.Play(v, nullptr, false);
    EXPECT_FALSE(audio.IsPlaying(v));

    // SDL_mixer has one device per process: a second backend stays silent and says so.
    MixerAudioBackend second;
    EXPECT_FALSE(second.DeviceOpen());
    EXPECT_EQ(CountLinesContaining("already in use"), 1);
    const int w = second.CreateVoice();
    second.Play(w, ToneClip(0.1), false);
    EXPECT_TRUE(second.IsPlaying(w));
    // Without a device, time passes by Update alone: one step of the clip's length ends it,
    // however little real time has gone by.
    second.Update(0.1);
    EXPECT_FALSE(second.IsPlaying(w)) << "without a device it keeps the null backend's time";
    audio.Play(v, ToneClip(1.0), false);
    EXPECT_TRUE(audio.IsPlaying(v)) << "the first backend still owns the device";
}

TEST_F(AudioTest, FactoryPicksTheBackend) {
    EXPECT_NE(dynamic_cast<NullAudioBackend*>(CreateAudioBackend(true).get()), nullptr);

    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        // The inner block destroys this backend, and with it an open device, before the next part
        // asks for a driver that does not exist.
        auto backend = CreateAudioBackend(false);
        auto* mixer = dynamic_cast<MixerAudioBackend*>(backend.get());
        // Either result is accepted, since a machine may lack even the dummy driver, but a
        // fallback has to leave its one line in the log.
        if (mixer) {
            EXPECT_TRUE(mixer->DeviceOpen());
        } else {
            EXPECT_EQ(CountLinesContaining("Audio: cannot"), 1) << "a fallback is logged";
        }
    }

    // A device that cannot be opened: one line, then the null backend.
    Log::ClearCaptured();
    ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    // The invalid driver name is in force for this call alone. The variable belongs to the
    // process, so it is put back before the checks, where a failure could not leave it behind for
    // later tests.
    auto backend = CreateAudioBackend(false);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_NE(dynamic_cast<NullAudioBackend*>(backend.get()), nullptr);
    EXPECT_EQ(Log::Captured().size(), 1u);
    EXPECT_EQ(CountLinesContaining("playing silently"), 1);
    const int v = backend->CreateVoice();
    backend->Play(v, ToneClip(0.1), false);
    EXPECT_TRUE(backend->IsPlaying(v));
}

// Where SDL_mixer cannot be loaded the backend says so once, leaves SDL audio alone and keeps
// the null backend's time.
TEST_F(AudioTest, WithoutTheMixerLibraryItPlaysSilently) {
    // An earlier test may have left SDL's audio running, so the state is compared before and after
    // and not required to be off.
    const bool audioWasUp = SDL_WasInit(SDL_INIT_AUDIO) != 0;
    // The null argument takes the place of a mixer library that could not be loaded. Voices still
    // get ids and play by Update, but they have no channel, hence the -1 below.
    MixerAudioBackend audio(nullptr);
    EXPECT_FALSE(audio.DeviceOpen());
    EXPECT_EQ(Log::Captured().size(), 1u);
    EXPECT_EQ(CountLinesContaining("SDL_mixer is not available; playing silently"), 1);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO) != 0, audioWasUp) << "no device is opened";
    const int v = audio.CreateVoice();
    EXPECT_EQ(audio.ChannelOf(v), -1);
    audio.Play(v, ToneClip(0.1), false);
    EXPECT_TRUE(audio.IsPlaying(v));
    audio.Update(0.1);
    EXPECT_FALSE(audio.IsPlaying(v));
}

// ---------------------------------------------------------------------------------------------
// WAV files

// A WAV file put together field by field, so tests can make the shapes the writer never does.
struct WavSpec {
    // The defaults describe an ordinary 16-bit mono PCM file, tag 1 being PCM. A test changes just
    // the field it is about, so a rejected file has one known cause.
    uint16_t tag = 1;
    uint16_t channels = 1;
    uint32_t rate = 44100;
    uint16_t bits = 16;
    std::optional<uint16_t> blockAlign;  // default: channels x 2
    std::vector<int16_t> samples;        // interleaved
    // Left empty, the header states the true size in bytes. Set, it is written as it is, whatever
    // samples follow, which is how a file cut short is made.
    std::optional<uint32_t> declaredDataSize;
    std::vector<uint8_t> chunkBeforeData;  // written whole, after the format chunk
    // Written only when the tag is 0xFFFE, where the real sample format is given by this field and
    // not by the tag.
    uint16_t extensibleSubFormat = 1;
};

// WAV numbers are stored low byte first: 0x1234 becomes 0x34, 0x12. Shifting the value, not
// copying its memory, gives the same bytes on any processor.
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(uint8_t(v & 0xFF));
    b.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int s = 0; s < 32; s += 8) b.push_back(uint8_t((v >> s) & 0xFF));
}
// Copies exactly four characters without the terminating zero, so the text must have at least
// four. "fmt " needs its trailing space for that reason.
void PutTag(std::vector<uint8_t>& b, const char* t) { b.insert(b.end(), t, t + 4); }

// The body is built first because the RIFF header in front of it states its size. Nothing is
// checked for consistency, so contradictory headers come out as asked.
std::vector<uint8_t> BuildWav(const WavSpec& s) {
    std::vector<uint8_t> body;
    PutTag(body, "WAVE");
    PutTag(body, "fmt ");
    const bool ext = s.tag == 0xFFFE;
    // The plain format fields take 16 bytes. The extensible form adds a 2-byte length and the 22
    // bytes it announces, which makes 40.
    Put32(body, ext ? 40 : 16);
    const uint16_t align = s.blockAlign.value_or(uint16_t(s.channels * 2));
    Put16(body, s.tag);
    Put16(body, s.channels);
    Put32(body, s.rate);
    Put32(body, s.rate * align);
    Put16(body, align);
    Put16(body, s.bits);
    if (ext) {
        Put16(body, 22);
        Put16(body, s.bits);
        Put32(body, s.channels == 2 ? 3 : 4);
        Put16(body, s.extensibleSubFormat);
        const uint8_t rest[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        body.insert(body.end(), rest, rest + 14);
    }
    body.insert(body.end(), s.chunkBeforeData.begin(), s.chunkBeforeData.end());
    PutTag(body, "data");
    Put32(body, s.declaredDataSize.value_or(uint32_t(s.samples.size() * 2)));
    for (int16_t v : s.samples) Put16(body, uint16_t(v));
    std::vector<uint8_t> file;
    PutTag(file, "RIFF");
    // Counts what follows this field, including the "WAVE" tag. Four mono samples give 4 + 24 + 8
    // + 8 = 44, and the whole file is 8 bytes longer.
    Put32(file, uint32_t(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

using WavTest = AudioTest;

TEST_F(WavTest, WriteThenReadGivesTheSameClip) {
    AudioClip clip;
    // The name is not stored in the file. Reading takes it from the file name without its
    // extension, so "ignored" must come back as "bark".
    clip.name = "ignored";
    clip.sampleRate = 22050;
    clip.samples = {0, 1, -1, 32767, -32768, 12345, -12345};  // odd count, both extremes
    const std::string path = PathOf("bark.wav");
    ASSERT_TRUE(SaveWav(path, clip));
    // The header is 12 bytes of RIFF, 24 of format and 8 of data chunk, 44 together. Seven samples
    // add 14 bytes.
    EXPECT_EQ(fs::file_size(path), 44u + 2 * clip.samples.size());

    const AudioClipRef read = LoadWav(path);
    EXPECT_EQ(read->name, "bark");
    EXPECT_EQ(read->sampleRate, 22050);
    EXPECT_EQ(read->samples, clip.samples);
    EXPECT_TRUE(Log::Captured().empty());

    // A longer clip and an empty one make the trip as well.
    const AudioClipRef tone = ToneClip(0.25, 48000);
    ASSERT_TRUE(SaveWav(PathOf("tone.wav"), *tone));
    EXPECT_EQ(LoadWav(PathOf("tone.wav"))->samples, tone->samples);
    ASSERT_TRUE(SaveWav(PathOf("empty.wav"), AudioClip{}));
    // An empty file is valid and has length 0. It must not be mistaken for an unreadable one,
    // which gives a short silent clip and a log line.
    EXPECT_EQ(LoadWav(PathOf("empty.wav"))->Length(), 0.0);
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(WavTest, ReadsStereoExtensibleAndSkipsOtherChunks) {
    WavSpec stereo;
    stereo.channels = 2;
    stereo.rate = 32000;
    stereo.samples = {100, 300, -32768, -32768, 32767, 32767, -5, 4};
    // An odd-sized chunk before the data is padded to an even size.
    stereo.chunkBeforeData = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    WriteBytes("stereo.wav", BuildWav(stereo));
    const AudioClipRef s = LoadWav(PathOf("stereo.wav"));
    EXPECT_EQ(s->sampleRate, 32000);
    // Each stereo pair becomes its mean: 100 and 300 give 200. The pair of -32768 sums to -65536,
    // so the sum needs more than 16 bits, and -5 with 4 gives -1, which halves to 0.
    EXPECT_EQ(s->samples, (std::vector<int16_t>{200, -32768, 32767, 0}));

    WavSpec ext;
    ext.tag = 0xFFFE;
    ext.samples = {7, -7, 70};
    WriteBytes("ext.wav", BuildWav(ext));
    EXPECT_EQ(LoadWav(PathOf("ext.wav"))->samples, ext.samples);
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(WavTest, CutShortDataKeepsWhatIsThere) {
    WavSpec spec;
    spec.samples = {1, 2, 3};
    // The header promises 1000 bytes where 6 exist. The reader must stop at the end of the file,
    // keep the three samples and log one line that names the file.
    spec.declaredDataSize = 1000;
    WriteBytes("cut.wav", BuildWav(spec));
    const AudioClipRef clip = LoadWav(PathOf("cut.wav"));
    EXPECT_EQ(clip->samples, spec.samples);
    ASSERT_EQ(Log::Captured().size(), 1u);
    EXPECT_NE(Log::Captured()[0].find(PathOf("cut.wav")), std::string::npos);
}

TEST_F(WavTest, UnreadableFilesLogOnceAndGiveAShortSilentClip) {
    // Starts from a valid four-sample file and lets the caller alter one thing, so each case below
    // fails for its own reason.
    auto withSpec = [](auto change) {
        WavSpec s;
        s.samples = {1000, 2000, 3000, 4000};
        change(s);
        return BuildWav(s);
    };
    std::vector<uint8_t> notRiff = withSpec([](WavSpec&) {});
    notRiff[3] = 'X';
    // The format chunk holds 4 bytes, enough for the tag and the channel count. Reading the rate
    // from it would run past the end of the chunk.
    std::vector<uint8_t> shortFmt = {'R', 'I', 'F', 'F', 20, 0, 0, 0, 'W', 'A', 'V', 'E',
                                     'f', 'm', 't', ' ', 4,  0, 0, 0, 1,   0,   1,   0};
    std::vector<uint8_t> noData = withSpec([](WavSpec&) {});
    // Keeps the 12-byte RIFF header, the 8-byte chunk header and the 16 format bytes, so the file
    // ends just before the data chunk.
    noData.resize(12 + 8 + 16);

    struct Case {
        const char* file;
        std::optional<std::vector<uint8_t>> bytes;  // nullopt: no file at all
    };
    const Case cases[] = {
        {"missing.wav", std::nullopt},
        {"empty.wav", std::vector<uint8_t>{}},
        {"not_riff.wav", notRiff},
        {"short_fmt.wav", shortFmt},
        {"no_data.wav", noData},
        {"eight_bit.wav", withSpec([](WavSpec& s) { s.bits = 8; })},
        {"three_channels.wav", withSpec([](WavSpec& s) { s.channels = 3; })},
        {"float.wav", withSpec([](WavSpec& s) { s.tag = 3; })},
        {"ext_float.wav", withSpec([](WavSpec& s) {
             // The extensible tag alone is not enough to accept a file: the format inside it, here
             // 3 for floating point, has to be one that can be read.
             s.tag = 0xFFFE;
             s.extensibleSubFormat = 3;
         })},
        {"rate_zero.wav", withSpec([](WavSpec& s) { s.rate = 0; })},
        {"bad_align.wav", withSpec([](WavSpec& s) { s.blockAlign = 3; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Cleared for each case, since the check for exactly one line below would otherwise count
        // the earlier cases as well.
        Log::ClearCaptured();
        if (c.bytes) WriteBytes(c.file, *c.bytes);
        const AudioClipRef clip = LoadWav(PathOf(c.file));
        ASSERT_NE(clip, nullptr);
        // A failed load still gives a named clip that can be played, so callers need no null
        // check. The length has a tolerance because it is made of whole samples.
        EXPECT_EQ(clip->name, fs::path(c.file).stem().string());
        EXPECT_NEAR(clip->Length(), kSilentClipSeconds, 1e-3);
        EXPECT_TRUE(std::all_of(clip->samples.begin(), clip->samples.end(), [](int16_t s) { return s == 0; }));
        ASSERT_EQ(Log::Captured().size(), 1u);
        EXPECT_NE(Log::Captured()[0].find(PathOf(c.file)), std::string::npos) << Log::Captured()[0];
    }
}

TEST_F(WavTest, SaveFailuresLogAndReturnFalse) {
    AudioClip clip;
    clip.samples = {1, 2};
    const std::string inMissingFolder = PathOf("no/such/folder/x.wav");
    EXPECT_FALSE(SaveWav(inMissingFolder, clip));
    ASSERT_EQ(Log::Captured().size(), 1u);
    EXPECT_NE(Log::Captured()[0].find(inMissingFolder), std::string::npos);

    // A rate of 0 is refused although the path is good, and no file is left behind for LoadWav to
    // reject later. The count of 2 includes the line from the first failure.
    clip.sampleRate = 0;
    EXPECT_FALSE(SaveWav(PathOf("rate.wav"), clip));
    EXPECT_FALSE(fs::exists(PathOf("rate.wav")));
    EXPECT_EQ(Log::Captured().size(), 2u);
}

// ---------------------------------------------------------------------------------------------
// The library

using AudioLibraryTest = AudioTest;

TEST_F(AudioLibraryTest, FindsWhatWasAddedAndReplaces) {
    AudioLibrary& lib = AudioLibrary::Instance();
    const AudioClipRef bark = ToneClip(0.2, 44100, "bark");
    lib.Add(bark);
    // The key given here decides how the clip is found, and the clip keeps its own name. The form
    // without a key files it under the clip's name.
    lib.Add("meow", ToneClip(0.3, 44100, "cat"));
    // A null clip is dropped without a log line, which the empty log at the end confirms.
    lib.Add(nullptr);
    EXPECT_EQ(lib.Find("bark"), bark);
    EXPECT_EQ(lib.Find("meow")->name, "cat");
    const AudioClipRef louder = ToneClip(0.4, 44100, "bark");
    // Adding under a name already in use replaces the clip for later lookups. Code that holds the
    // earlier reference keeps that clip alive.
    lib.Add(louder);
    EXPECT_EQ(lib.Find("bark"), louder);
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(AudioLibraryTest, MissingNameLogsOnceAndGivesSilence) {
    AudioLibrary& lib = AudioLibrary::Instance();
    EXPECT_FALSE(lib.Has("splash"));
    const AudioClipRef first = lib.Find("splash");
    const AudioClipRef second = lib.Find("splash");
    // The same object comes back the second time: the silent clip is kept after the first miss,
    // which is also why the log has one line and not two.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->name, "splash");
    EXPECT_NEAR(first->Length(), kSilentClipSeconds, 1e-3);
    EXPECT_TRUE(std::all_of(first->samples.begin(), first->samples.end(), [](int16_t s) { return s == 0; }));
    EXPECT_EQ(CountLinesContaining("splash"), 1);
    EXPECT_FALSE(lib.Has("splash")) << "a stand-in is not a clip of the library";

    lib.Find("drip");
    EXPECT_EQ(CountLinesContaining("drip"), 1) << "each missing name is reported";

    // Added later, the real clip wins; cleared, the name is reported again.
    const AudioClipRef real = ToneClip(0.2, 44100, "splash");
    lib.Add(real);
    EXPECT_EQ(lib.Find("splash"), real);
    // Clear forgets the silent clips along with the real ones, so the next miss is logged anew.
    // The log is not cleared in this test: the final count of 2 is the first miss and the one
    // after Clear.
    lib.Clear();
    EXPECT_FALSE(lib.Has("splash"));
    lib.Find("splash");
    EXPECT_EQ(CountLinesContaining("splash"), 2);
}

}  // namespace
