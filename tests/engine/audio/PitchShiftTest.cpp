/*
 * Checks resampling of 16-bit samples to a new speed: the output has about the input's length
 * divided by the pitch, with channels kept interleaved.
 */
#include "engine/audio/internal/PitchShift.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

using engine::ResampleForPitch;

TEST(PitchShiftTest, FasterIsShorterAndSlowerIsLonger) {
    const std::vector<int16_t> ramp = {0, 100, 200, 300, 400, 500, 600, 700};
    EXPECT_EQ(ResampleForPitch(ramp, 1, 1.0f), ramp);
    // Double speed keeps frames 0, 2, 4 and 6.
    EXPECT_EQ(ResampleForPitch(ramp, 1, 2.0f), (std::vector<int16_t>{0, 200, 400, 600}));
    // Half speed fills in the midpoints; the last frame holds.
    EXPECT_EQ(ResampleForPitch(ramp, 1, 0.5f),
              (std::vector<int16_t>{0, 50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 700}));
    // 8 / 3 is about 2.67 frames, which comes out as 3 rather than being cut to 2.
    EXPECT_EQ(ResampleForPitch(ramp, 1, 3.0f).size(), 3u);
    EXPECT_TRUE(ResampleForPitch({}, 1, 2.0f).empty());
}

TEST(PitchShiftTest, KeepsChannelsApart) {
    const std::vector<int16_t> stereo = {0, -1000, 100, -900, 200, -800, 300, -700};
    // Four frames of two samples; frames 0 and 2 are kept whole, so no sample moves to the other
    // channel.
    EXPECT_EQ(ResampleForPitch(stereo, 2, 2.0f), (std::vector<int16_t>{0, -1000, 200, -800}));
}

TEST(PitchShiftTest, RefusesPitchesThatHaveNoLength) {
    const std::vector<int16_t> s = {1, 2, 3};
    EXPECT_THROW(ResampleForPitch(s, 1, 0.0f), std::invalid_argument);
    EXPECT_THROW(ResampleForPitch(s, 1, -1.0f), std::invalid_argument);
    // Here the pitch is fine; it is the channel count of zero that is refused.
    EXPECT_THROW(ResampleForPitch(s, 0, 1.0f), std::invalid_argument);
}

}  // namespace
