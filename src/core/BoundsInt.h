#pragma once
// An integer box: a position (x, y, z) and a size (width, height, depth). It holds the integer
// point (px, py, pz) when x <= px < x + width, and the same on y and z. The grid's boxes use
// z = -1 and depth 2, so that every cell (at z 0) is tested on x and y alone.

#include "engine/core/Math.h"

#include <cstdint>

namespace Orvane::Utils {

struct BoundsInt {
    int32_t x = 0, y = 0, z = 0;
    int32_t width = 0, height = 0, depth = 0;

    constexpr BoundsInt() = default;
    constexpr BoundsInt(int32_t x_, int32_t y_, int32_t z_, int32_t width_, int32_t height_, int32_t depth_)
        : x(x_), y(y_), z(z_), width(width_), height(height_), depth(depth_) {}

    // The last cell inside on each axis is Max - 1.
    constexpr int32_t XMin() const { return x; }
    constexpr int32_t YMin() const { return y; }
    constexpr int32_t XMax() const { return x + width; }
    constexpr int32_t YMax() const { return y + height; }

    constexpr bool Contains(int32_t px, int32_t py, int32_t pz) const {
        return px >= x && px < x + width && py >= y && py < y + height && pz >= z && pz < z + depth;
    }
    constexpr bool Contains(engine::Vector2Int cell) const { return Contains(cell.x, cell.y, 0); }

    constexpr bool operator==(const BoundsInt&) const = default;
};

}  // namespace Orvane::Utils
