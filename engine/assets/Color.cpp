/*
 * Converts between RGB and hue, saturation and value, working in sixths of the hue circle. RGB to
 * HSV picks the sixth from the largest channel; the way back blends between neighbouring corners
 * of that sixth. Alpha passes through both unchanged.
 */
#include "engine/assets/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {

ColorHSV Color::RGBToHSV(const Color& rgb) {
    const float max = std::max({rgb.r, rgb.g, rgb.b});
    const float min = std::min({rgb.r, rgb.g, rgb.b});
    const float delta = max - min;
    ColorHSV out;
    out.a = rgb.a;
    out.v = max;
    // Negated tests, so a NaN delta also leaves here with hue and saturation 0.
    if (!(delta > 0.0f) || !(max > 0.0f)) return out;
    out.s = delta / max;
    float sector;  // hue in sixths, -1..5
    if (max == rgb.r) sector = (rgb.g - rgb.b) / delta;
    else if (max == rgb.g) sector = 2.0f + (rgb.b - rgb.r) / delta;
    else sector = 4.0f + (rgb.r - rgb.g) / delta;
    float h = sector / 6.0f;
    if (h < 0.0f) h += 1.0f;
    // A hue a hair below 0 rounds up to 1 when wrapped.
    out.h = h >= 1.0f ? 0.0f : h;
    return out;
}

Color Color::HSVToRGB(float h, float s, float v, float a) {
    if (!std::isfinite(h)) h = 0.0f;
    h -= std::floor(h);
    if (h >= 1.0f) h = 0.0f;
    s = std::isnan(s) ? 0.0f : std::clamp(s, 0.0f, 1.0f);
    v = std::isnan(v) ? 0.0f : std::max(v, 0.0f);
    const float scaled = h * 6.0f;
    // For h 0.25, s 1, v 1: scaled is 1.5, sector 1 and f 0.5, so q is 0.5 and the result is (0.5,
    // 1, 0).
    const int sector = std::min(static_cast<int>(scaled), 5);
    const float f = scaled - static_cast<float>(sector);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0: return {v, t, p, a};
        case 1: return {q, v, p, a};
        case 2: return {p, v, t, a};
        case 3: return {p, q, v, a};
        case 4: return {t, p, v, a};
        default: return {v, p, q, a};
    }
}

}  // namespace engine
