#pragma once
// A small RGBA picture to draw pixel art into: plain pixels, shapes, noise and an outline pass.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace art {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

constexpr Rgba Hex(uint32_t rgb, uint8_t a = 255) {
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), a};
}
// Scales the colour channels (alpha kept); factor above 1 lightens.
Rgba Shade(Rgba c, float factor);
Rgba Mix(Rgba a, Rgba b, float t);

// Deterministic value noise in 0..1 for a pixel and a seed.
float Hash(int x, int y, uint32_t seed);

class Canvas {
public:
    Canvas(int width, int height) : m_w(width), m_h(height), m_px(static_cast<size_t>(width * height)) {}

    int Width() const { return m_w; }
    int Height() const { return m_h; }
    const std::vector<Rgba>& Pixels() const { return m_px; }
    Rgba Get(int x, int y) const;
    // Ignores points outside; Blend composites over what is there.
    void Set(int x, int y, Rgba c);
    void Blend(int x, int y, Rgba c);

    void Fill(Rgba c);
    void FillRect(int x, int y, int w, int h, Rgba c);
    void FillEllipse(float cx, float cy, float rx, float ry, Rgba c);
    void Ring(float cx, float cy, float outer, float inner, Rgba c);
    void Line(int x0, int y0, int x1, int y1, Rgba c);
    void FillPolygon(const std::vector<std::pair<float, float>>& points, Rgba c);
    void RoundRect(int x, int y, int w, int h, int radius, Rgba c);
    // Dark one-pixel outline around every opaque region.
    void Outline(Rgba c);
    // Copies another canvas in at (x, y), blending.
    void Paste(const Canvas& other, int x, int y);

private:
    int m_w, m_h;
    std::vector<Rgba> m_px;
};

}  // namespace art
