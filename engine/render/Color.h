#pragma once
// Colour helpers for drawing. engine::Color (four floats, 1 = full) is the asset layer's; Color32 is
// the 8-bit form that pictures and pixel reads use.

#include "engine/assets/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr bool operator==(const Color32&) const = default;
};

constexpr Color MultiplyColors(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }

// Channel-wise, t clamped to 0..1.
constexpr Color LerpColor(const Color& x, const Color& y, float t) {
    const float c = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return {x.r + (y.r - x.r) * c, x.g + (y.g - x.g) * c, x.b + (y.b - x.b) * c, x.a + (y.a - x.a) * c};
}

inline Color32 ToColor32(const Color& c) {
    auto q = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

constexpr Color FromColor32(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

}  // namespace engine
