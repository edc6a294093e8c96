/*
 * Changes pitch by resampling interleaved 16-bit audio with linear interpolation, so a higher
 * pitch also makes the sound shorter.
 */
#include "engine/audio/internal/PitchShift.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

std::vector<int16_t> ResampleForPitch(std::span<const int16_t> samples, int channels, float pitch) {
    if (channels < 1 || !(pitch > 0.0f) || !std::isfinite(pitch)) {
        throw std::invalid_argument("ResampleForPitch: channels must be at least 1 and pitch above 0");
    }
    const size_t ch = static_cast<size_t>(channels);
    // Counts whole frames; leftover samples that do not fill one are dropped.
    const size_t frames = samples.size() / ch;
    if (frames == 0) return {};
    // Rounded up: 100 frames at pitch 3 give 34, the last read from position 99.
    const size_t outFrames = static_cast<size_t>(std::ceil(static_cast<double>(frames) / pitch));
    std::vector<int16_t> out(outFrames * ch);
    for (size_t i = 0; i < outFrames; ++i) {
        // Positions in double: a float loses whole frames on sounds of a few seconds.
        const double pos = static_cast<double>(i) * pitch;
        const size_t i0 = std::min(static_cast<size_t>(pos), frames - 1);
        // Past the last frame both neighbours are that frame, so the tail holds its value.
        const size_t i1 = std::min(i0 + 1, frames - 1);
        const double t = std::min(pos - static_cast<double>(i0), 1.0);
        for (size_t c = 0; c < ch; ++c) {
            const double a = samples[i0 * ch + c];
            const double b = samples[i1 * ch + c];
            out[i * ch + c] = static_cast<int16_t>(std::lround(a + (b - a) * t));
        }
    }
    return out;
}

}  // namespace engine
