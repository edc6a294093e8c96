/*
 * Rasterises shapes into a pixel array stored row by row. The shape fills, Line and Paste send
 * their pixels through Blend, which clips them to the canvas and composites them, so shapes may
 * run past the edges and later ones cover earlier ones. Set, Fill and Outline overwrite instead.
 * Get answers transparent outside the canvas, which lets Outline look past the border without
 * checks of its own.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {
uint8_t Clamp8(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }
}  // namespace

Rgba Shade(Rgba c, float f) { return {Clamp8(c.r * f), Clamp8(c.g * f), Clamp8(c.b * f), c.a}; }

Rgba Mix(Rgba a, Rgba b, float t) {
    return {Clamp8(a.r + (b.r - a.r) * t), Clamp8(a.g + (b.g - a.g) * t), Clamp8(a.b + (b.b - a.b) * t),
            Clamp8(a.a + (b.a - a.a) * t)};
}

float Hash(int x, int y, uint32_t seed) {
    // The casts come before the multiplications so that the arithmetic wraps as unsigned, which is
    // well defined for negative coordinates too.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

Rgba Canvas::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_w || y >= m_h) return {};
    return m_px[static_cast<size_t>(y * m_w + x)];
}

void Canvas::Set(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= m_w || y >= m_h) return;
    m_px[static_cast<size_t>(y * m_w + x)] = c;
}

void Canvas::Blend(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= m_w || y >= m_h || c.a == 0) return;
    Rgba& d = m_px[static_cast<size_t>(y * m_w + x)];
    const float sa = c.a / 255.0f, da = d.a / 255.0f;
    const float oa = sa + da * (1.0f - sa);
    if (oa <= 0.0f) return;
    // Colours are stored without alpha multiplied in, so the weighted sum is divided by the
    // resulting alpha. White at alpha 128 stays white over an empty pixel and gives a grey of 128
    // over opaque black.
    auto ch = [&](uint8_t s, uint8_t t) { return Clamp8((s * sa + t * da * (1.0f - sa)) / oa); };
    d = {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), Clamp8(oa * 255.0f)};
}

void Canvas::Fill(Rgba c) { std::fill(m_px.begin(), m_px.end(), c); }

void Canvas::FillRect(int x, int y, int w, int h, Rgba c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) Blend(i, j, c);
}

void Canvas::FillEllipse(float cx, float cy, float rx, float ry, Rgba c) {
    for (int y = static_cast<int>(cy - ry) - 1; y <= static_cast<int>(cy + ry) + 1; ++y)
        for (int x = static_cast<int>(cx - rx) - 1; x <= static_cast<int>(cx + rx) + 1; ++x) {
            const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) Blend(x, y, c);
        }
}

void Canvas::Ring(float cx, float cy, float outer, float inner, Rgba c) {
    for (int y = static_cast<int>(cy - outer) - 1; y <= static_cast<int>(cy + outer) + 1; ++y)
        for (int x = static_cast<int>(cx - outer) - 1; x <= static_cast<int>(cx + outer) + 1; ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            if (d <= outer && d >= inner) Blend(x, y, c);
        }
}

void Canvas::Line(int x0, int y0, int x1, int y1, Rgba c) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Blend(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void Canvas::FillPolygon(const std::vector<std::pair<float, float>>& pts, Rgba c) {
    if (pts.size() < 3) return;
    for (int y = 0; y < m_h; ++y) {
        const float py = y + 0.5f;
        std::vector<float> xs;
        for (size_t i = 0; i < pts.size(); ++i) {
            const auto [ax, ay] = pts[i];
            const auto [bx, by] = pts[(i + 1) % pts.size()];
            // The half-open test counts a corner lying exactly on the scan line once where the
            // boundary passes through it, and skips level edges, which would divide by zero.
            if ((ay <= py && by > py) || (by <= py && ay > py)) xs.push_back(ax + (py - ay) / (by - ay) * (bx - ax));
        }
        std::sort(xs.begin(), xs.end());
        // Sorted crossings pair up as entry and exit, and pixels with their centres between the
        // two are filled: crossings at 2.0 and 5.0 fill columns 2 to 4.
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = static_cast<int>(std::ceil(xs[i] - 0.5f)); x <= static_cast<int>(std::floor(xs[i + 1] - 0.5f)); ++x)
                Blend(x, y, c);
    }
}

void Canvas::RoundRect(int x, int y, int w, int h, int r, Rgba c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            // Needs w and h of at least 2r + 1, because std::clamp requires a low bound no greater
            // than the high one.
            const int cx = std::clamp(i, x + r, x + w - 1 - r), cy = std::clamp(j, y + r, y + h - 1 - r);
            const float d = std::hypot(static_cast<float>(i - cx), static_cast<float>(j - cy));
            // The extra quarter pixel keeps small corners full: with r = 2, the offset (2, 1) is
            // 2.24 away and stays, while (2, 2) is 2.83 away and is cut, so one pixel goes from
            // each corner.
            if (d <= r + 0.25f) Blend(i, j, c);
        }
}

void Canvas::Outline(Rgba c) {
    // Edge pixels are collected first and painted after the scan. Painting during it would make
    // fresh outline pixels count as opaque neighbours, and the outline would spread.
    std::vector<bool> edge(m_px.size(), false);
    for (int y = 0; y < m_h; ++y)
        for (int x = 0; x < m_w; ++x) {
            if (Get(x, y).a > 40) continue;
            if (Get(x - 1, y).a > 40 || Get(x + 1, y).a > 40 || Get(x, y - 1).a > 40 || Get(x, y + 1).a > 40)
                edge[static_cast<size_t>(y * m_w + x)] = true;
        }
    for (size_t i = 0; i < edge.size(); ++i)
        if (edge[i]) m_px[i] = c;
}

void Canvas::Paste(const Canvas& o, int x, int y) {
    for (int j = 0; j < o.Height(); ++j)
        for (int i = 0; i < o.Width(); ++i) Blend(x + i, y + j, o.Get(i, j));
}

}  // namespace art
