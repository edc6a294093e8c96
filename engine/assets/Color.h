#pragma once
// An RGBA colour with float channels, 1 being full intensity (and full opacity for alpha).

namespace engine {

// A colour as hue, saturation and value (each 0..1, hue in [0, 1) going red, yellow, green, cyan,
// blue, magenta), with its alpha.
struct ColorHSV {
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;
    float a = 1.0f;
};

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    constexpr bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Greys (and black) have hue and saturation 0. A channel above 1 gives a value above 1, so
    // over-bright colours come back unchanged.
    static ColorHSV RGBToHSV(const Color& rgb);
    // The hue wraps (1.25 and -0.75 are 0.25; a hue that is not a number reads 0), the saturation is
    // clamped to 0..1 and the value to at least 0.
    static Color HSVToRGB(float h, float s, float v, float a = 1.0f);
    static Color HSVToRGB(const ColorHSV& hsv) { return HSVToRGB(hsv.h, hsv.s, hsv.v, hsv.a); }
};

}  // namespace engine
