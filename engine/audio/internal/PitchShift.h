#pragma once
// Pitch by resampling: a sound played `pitch` times faster sounds that much higher and lasts
// 1 / pitch as long. Used by the SDL backend, which has no pitch of its own, to prepare a copy of
// a sound per requested pitch.

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// `samples` are interleaved signed 16-bit frames of `channels` channels; linear interpolation.
// The result has ceil(frames / pitch) frames. pitch must be above 0 and channels at least 1.
std::vector<int16_t> ResampleForPitch(std::span<const int16_t> samples, int channels, float pitch);

}  // namespace engine
