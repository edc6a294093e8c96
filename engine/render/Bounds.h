#pragma once
// An axis-aligned box in world space. Flat 2D renderers have a zero-depth z range at their z.

#include "engine/core/Math.h"

#include <algorithm>

namespace engine {

struct Bounds {
    Vector3 min{};
    Vector3 max{};

    Vector3 Center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f, (min.z + max.z) * 0.5f}; }
    Vector3 Size() const { return {max.x - min.x, max.y - min.y, max.z - min.z}; }
    Vector3 Extents() const { return Size() * 0.5f; }

    // Touching faces count as intersecting.
    bool Intersects(const Bounds& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
               max.z >= o.min.z;
    }
    bool Contains(Vector3 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
    void Encapsulate(Vector3 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    static Bounds FromPoint(Vector3 p) { return {p, p}; }
};

}  // namespace engine
