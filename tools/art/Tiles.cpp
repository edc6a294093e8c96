// Block tiles at 32 pixels per cell: a top face per material (four variants each, for the wall
// tile's parity pattern), the front face shown in the empty cell below a block, the shadows cast
// into empty cells, and the cave background. Ores differ by shape as well as colour: coal in dark
// angular lumps, gold in round nuggets, diamond in faceted rhombus gems, redstone in glowing dots.

#include "Pieces.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace art {

namespace {

constexpr int S = 32;

struct Material {
    const char* name;
    Rgba base;
    float grain;  // strength of the per-pixel noise
    uint32_t seed;
};

// A bevelled block surface with grain and a few darker flecks.
Canvas Surface(const Material& m, int variant) {
    Canvas c(S, S);
    const uint32_t seed = m.seed * 17u + static_cast<uint32_t>(variant) * 101u;
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            // Coarse blotches plus fine grain.
            const float coarse = Hash(x / 4, y / 4, seed);
            const float fine = Hash(x, y, seed + 7);
            float f = 1.0f + (coarse - 0.5f) * m.grain * 0.8f + (fine - 0.5f) * m.grain * 0.5f;
            if (Hash(x, y, seed + 13) > 0.97f) f *= 0.7f;
            c.Set(x, y, Shade(m.base, f));
        }
    // Bevel: light top and left edge, dark bottom and right edge.
    for (int i = 0; i < S; ++i) {
        c.Set(i, 0, Shade(c.Get(i, 0), 1.3f));
        c.Set(0, i, Shade(c.Get(0, i), 1.2f));
        c.Set(i, S - 1, Shade(c.Get(i, S - 1), 0.6f));
        c.Set(S - 1, i, Shade(c.Get(S - 1, i), 0.65f));
        c.Set(i, S - 2, Shade(c.Get(i, S - 2), 0.8f));
    }
    return c;
}

void CoalLump(Canvas& c, int x, int y, int s, uint32_t seed) {
    std::vector<std::pair<float, float>> pts;
    for (int k = 0; k < 5; ++k) {
        const float a = k * 1.2566f + Hash(k, 0, seed) * 0.6f;
        const float r = s * (0.7f + Hash(k, 1, seed) * 0.5f);
        pts.emplace_back(x + std::cos(a) * r, y + std::sin(a) * r);
    }
    c.FillPolygon(pts, Hex(0x1b1b1f));
    c.Set(x - 1, y - 1, Hex(0x55555e));
    c.Set(x, y - 1, Hex(0x3a3a42));
}

void Nugget(Canvas& c, int x, int y, int r) {
    c.FillEllipse(x + 0.5f, y + 0.5f, r + 1.0f, r + 1.0f, Hex(0x6b4a06));
    c.FillEllipse(x + 0.5f, y + 0.5f, static_cast<float>(r), static_cast<float>(r), Hex(0xf2c230));
    c.FillEllipse(x - r * 0.3f + 0.5f, y - r * 0.3f + 0.5f, r * 0.45f, r * 0.45f, Hex(0xfff1a0));
}

void Gem(Canvas& c, int x, int y, int r) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y), fr = static_cast<float>(r);
    c.FillPolygon({{fx, fy - fr - 1}, {fx + fr + 1, fy}, {fx, fy + fr + 1}, {fx - fr - 1, fy}}, Hex(0x0b4a5a));
    c.FillPolygon({{fx, fy - fr}, {fx + fr, fy}, {fx, fy + fr}, {fx - fr, fy}}, Hex(0x3fe3f0));
    c.FillPolygon({{fx, fy - fr}, {fx + fr, fy}, {fx, fy}}, Hex(0x9ff7ff));
    c.Set(x - 1, y - r + 2, Hex(0xffffff));
}

void RedDot(Canvas& c, int x, int y) {
    c.FillRect(x - 1, y - 1, 3, 3, Hex(0x8a0f0a));
    c.FillRect(x - 1, y, 3, 1, Hex(0xff3b2f));
    c.FillRect(x, y - 1, 1, 3, Hex(0xff3b2f));
    c.Set(x, y, Hex(0xffc0a0));
    c.Blend(x - 2, y, Hex(0xff3b2f, 90));
    c.Blend(x + 2, y, Hex(0xff3b2f, 90));
    c.Blend(x, y - 2, Hex(0xff3b2f, 90));
    c.Blend(x, y + 2, Hex(0xff3b2f, 90));
}

const Material k_dirt{"dirt", Hex(0x8a5a33), 0.35f, 1};
const Material k_stone{"stone", Hex(0x8b8f96), 0.3f, 2};
const Material k_bedrock{"bedrock", Hex(0x3b3740), 0.45f, 3};
const Material k_obsidian{"obsidian", Hex(0x2a1838), 0.35f, 4};

Canvas Block(const std::string& kind, int v) {
    const uint32_t seed = static_cast<uint32_t>(v) * 31u + 5u;
    if (kind == "dirt") return Surface(k_dirt, v);
    if (kind == "stone") {
        Canvas c = Surface(k_stone, v);
        // Cracks give stone its look apart from dirt.
        c.Line(4 + v * 3, 6, 12 + v * 2, 14, Hex(0x5b5e63));
        c.Line(12 + v * 2, 14, 10 + v, 22, Hex(0x5b5e63));
        c.Line(20, 20 - v, 27, 25, Hex(0x5b5e63));
        return c;
    }
    if (kind == "bedrock") {
        Canvas c = Surface(k_bedrock, v);
        for (int k = 0; k < 6; ++k) {
            const int x = 3 + static_cast<int>(Hash(k, v, 9) * 24), y = 3 + static_cast<int>(Hash(v, k, 9) * 24);
            c.Line(x, y, x + 4, y + 2, Hex(0x141216));
        }
        return c;
    }
    if (kind == "obsidian") {
        Canvas c = Surface(k_obsidian, v);
        for (int k = 0; k < 5; ++k) {
            const int x = 3 + static_cast<int>(Hash(k, v, 11) * 25), y = 3 + static_cast<int>(Hash(v, k, 11) * 25);
            c.Set(x, y, Hex(0xb07cff));
            c.Set(x + 1, y, Hex(0x6c3fb0));
        }
        return c;
    }
    if (kind == "coal") {
        Canvas c = Surface(k_stone, v);
        CoalLump(c, 9, 9, 4, seed);
        CoalLump(c, 22, 13, 5, seed + 1);
        CoalLump(c, 12, 23, 4, seed + 2);
        if (v % 2) CoalLump(c, 25, 25, 3, seed + 3);
        return c;
    }
    if (kind == "gold") {
        Canvas c = Surface(k_stone, v);
        Nugget(c, 9, 10, 3);
        Nugget(c, 21, 8, 2);
        Nugget(c, 20, 21, 3);
        Nugget(c, 9, 23, 2);
        return c;
    }
    if (kind == "diamond") {
        Canvas c = Surface(k_stone, v);
        Gem(c, 10, 11, 4);
        Gem(c, 22, 19, 4);
        if (v % 2 == 0) Gem(c, 9, 24, 2);
        return c;
    }
    Canvas c = Surface(k_stone, v);  // redstone
    const int dots[][2] = {{8, 8}, {16, 12}, {24, 7}, {10, 19}, {22, 21}, {15, 26}, {26, 15}};
    for (int k = 0; k < 7; ++k)
        if ((k + v) % 4 != 0) RedDot(c, dots[k][0], dots[k][1]);
    return c;
}

// The block's front face: its material, darker, over the top part of the empty cell below it.
Canvas Face(const std::string& kind) {
    Canvas top = Block(kind, 0);
    Canvas c(S, S);
    constexpr int depth = 12;
    for (int y = 0; y < depth; ++y)
        for (int x = 0; x < S; ++x) {
            const float f = 0.62f - 0.18f * static_cast<float>(y) / depth;
            c.Set(x, y, Shade(top.Get(x, (y * 2) % S), f));
        }
    for (int x = 0; x < S; ++x) {
        c.Set(x, 0, Shade(c.Get(x, 0), 0.7f));
        c.Set(x, depth - 1, Hex(0x120c08, 255));
        c.Set(x, depth, Hex(0x000000, 90));
    }
    return c;
}

Canvas Shadow(bool left, bool top, bool topLeft, bool full) {
    Canvas c(S, S);
    if (full) {
        c.Fill(Hex(0x000000, 110));
        return c;
    }
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            float a = 0.0f;
            if (left) a = std::max(a, 1.0f - x / 10.0f);
            if (top) a = std::max(a, 1.0f - (y - 12) / 10.0f * (y >= 12 ? 1.0f : 0.0f));
            if (topLeft && !left && !top) a = std::max(a, 1.0f - std::hypot(static_cast<float>(x), static_cast<float>(y - 12)) / 10.0f);
            if (top && y < 12) a = 1.0f;
            a = std::clamp(a, 0.0f, 1.0f);
            if (a > 0.0f) c.Set(x, y, Hex(0x000000, static_cast<uint8_t>(a * 140)));
        }
    return c;
}

}  // namespace

SheetWriter Tiles() {
    SheetWriter sheet("tiles", 32.0f);
    for (const char* kind : {"dirt", "stone", "bedrock", "obsidian", "coal", "gold", "diamond", "redstone"})
        for (int v = 0; v < 4; ++v) sheet.Add(std::string(kind) + "_" + std::to_string(v), Block(kind, v));
    for (const char* kind : {"dirt", "stone", "bedrock", "obsidian", "coal", "gold", "diamond", "redstone"})
        sheet.Add(std::string(kind) + "_face", Face(kind));
    sheet.Add("shadow_left", Shadow(true, false, false, false));
    sheet.Add("shadow_left_topleft", Shadow(true, false, true, false));
    sheet.Add("shadow_top", Shadow(false, true, false, false));
    sheet.Add("shadow_top_topleft", Shadow(false, true, true, false));
    sheet.Add("shadow_full", Shadow(false, false, false, true));
    Canvas bg(S, S);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x)
            bg.Set(x, y, Shade(Hex(0x2b1d14), 0.85f + Hash(x / 3, y / 3, 77) * 0.3f));
    sheet.Add("background", bg);
    // The floor under a whole level: one flat colour, so that stretching it over the map shows no
    // blown-up pixels.
    Canvas floor(8, 8);
    floor.Fill(Hex(0x2b1d14));
    sheet.Add("floor", floor, 0.5f, 0.5f, 8.0f);
    return sheet;
}

}  // namespace art
