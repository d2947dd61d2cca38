/*
 * Plays short hand-made clips through a two-channel VoiceMixer and compares the mixed frames with
 * sums worked out by hand. Reserve sets how many mixer channels exist before Start fills them, and
 * successive Mix calls carry on from where the last one stopped. Clips are mirrored between left
 * and right, so the expected lists need one number per frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "audio/VoiceMixer.h"

using engine::VoiceMixer;

namespace {

// Stereo frames with the given left values and right = -left, so a channel mix-up shows.
VoiceMixer::Samples Stereo(std::vector<float> left) {
    auto pcm = std::make_shared<std::vector<float>>();
    for (float l : left) {
        pcm->push_back(l);
        pcm->push_back(-l);
    }
    return pcm;
}

// The mirror check runs on silence too, since 0 and -0 compare equal as floats.
std::vector<float> Left(const std::vector<float>& out) {
    std::vector<float> left;
    for (size_t i = 0; i < out.size(); i += 2) {
        EXPECT_FLOAT_EQ(out[i + 1], -out[i]) << "frame " << i / 2;
        left.push_back(out[i]);
    }
    return left;
}

std::vector<float> MixFrames(VoiceMixer& m, size_t frames) {
    std::vector<float> out(frames * 2, 123.0f);  // whatever was in the buffer is overwritten
    m.Mix(out.data(), frames);
    return Left(out);
}

TEST(VoiceMixer, SumsChannelsAtTheirGainsWithoutClamping) {
    VoiceMixer m(2);
    m.Reserve(3);
    m.Start(0, Stereo({0.5f, 0.5f, 0.5f}), false);
    m.Start(2, Stereo({1.0f, 0.25f}), false);
    m.SetGain(2, 0.8f);
    // Frame 0 is 0.5 + 1.0 * 0.8 = 1.3, frame 1 is 0.5 + 0.25 * 0.8 = 0.7. Frame 2 has channel 0
    // alone, and by frame 3 both clips are over.
    EXPECT_EQ(MixFrames(m, 4), (std::vector<float>{0.5f + 0.8f, 0.5f + 0.2f, 0.5f, 0.0f}))
        << "over full scale survives for the limiter; an ended clip adds silence";
    EXPECT_FALSE(m.Playing(0));
    EXPECT_FALSE(m.Playing(2));
    EXPECT_FALSE(m.Playing(1)) << "a channel never started is silent";
}

TEST(VoiceMixer, ALoopWrapsWithinOneBufferAndAOnceClipEndsMidBuffer) {
    VoiceMixer m(2);
    m.Reserve(2);
    m.Start(0, Stereo({1, 2, 3}), true);
    m.Start(1, Stereo({10, 20}), false);
    EXPECT_EQ(MixFrames(m, 7), (std::vector<float>{11, 22, 3, 1, 2, 3, 1}));
    EXPECT_TRUE(m.Playing(0));
    // Seven frames of a three-frame loop are two full rounds and one frame more, so the next to
    // play is index 1.
    EXPECT_EQ(m.Position(0), 1u);
    EXPECT_FALSE(m.Playing(1));
    // Across buffers the loop goes on where it was.
    EXPECT_EQ(MixFrames(m, 3), (std::vector<float>{2, 3, 1}));
}

TEST(VoiceMixer, PauseHoldsEveryChannelAndStartRestarts) {
    VoiceMixer m(2);
    m.Reserve(1);
    m.Start(0, Stereo({1, 2, 3, 4}), false);
    EXPECT_EQ(MixFrames(m, 2), (std::vector<float>{1, 2}));
    m.SetPaused(true);
    EXPECT_EQ(MixFrames(m, 3), (std::vector<float>{0, 0, 0}));
    EXPECT_TRUE(m.Playing(0));
    EXPECT_EQ(m.Position(0), 2u);
    m.SetPaused(false);
    EXPECT_EQ(MixFrames(m, 1), (std::vector<float>{3}));
    // The clip comes from the channel being restarted, so the restart must not lose the samples it
    // replaces. Without the rewind, frame 4 would play next.
    m.Start(0, m.SamplesOf(0), false);
    EXPECT_EQ(MixFrames(m, 2), (std::vector<float>{1, 2})) << "a start plays from the first frame";
    m.Stop(0);
    EXPECT_FALSE(m.Playing(0));
    EXPECT_EQ(m.SamplesOf(0), nullptr) << "a stopped channel lets its samples go";
}

TEST(VoiceMixer, NothingToPlayAndChannelsOutOfRange) {
    VoiceMixer m(2);
    m.Reserve(2);
    m.Start(0, nullptr, true);
    EXPECT_FALSE(m.Playing(0));
    m.Start(0, std::make_shared<std::vector<float>>(), true);
    EXPECT_FALSE(m.Playing(0)) << "empty samples, even looping, play nothing";
    // A stereo frame takes two floats, so this lone one is half a frame.
    m.Start(1, std::make_shared<std::vector<float>>(std::vector<float>{0.5f}), false);
    EXPECT_FALSE(m.Playing(1)) << "less than one frame is nothing";
    // Reserve(2) makes 0 and 1 valid; 2 is the first index past the end. Setters must ignore these
    // and getters answer with neutral values.
    for (int bad : {-1, 2, 99}) {
        m.Start(bad, Stereo({1}), false);
        m.SetGain(bad, 0.5f);
        m.Stop(bad);
        EXPECT_FALSE(m.Playing(bad));
        EXPECT_EQ(m.Gain(bad), 0.0f);
        EXPECT_EQ(m.SamplesOf(bad), nullptr);
    }
    EXPECT_EQ(m.ChannelCount(), 2);
    EXPECT_EQ(MixFrames(m, 2), (std::vector<float>{0, 0}));
}

}  // namespace
