/*
 * Pure rectangle and coordinate arithmetic for placing caves: a space is cut into rooms, and a
 * template's cells are then mapped into one of them. The only outside state is the random
 * generator that picks the cuts.
 */
#include "src/world/WallGeneration.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <deque>

namespace Orvane::Environment::Generation {

std::vector<RectInt> SplitHorizontally(const RectInt& r) {
    const int half = r.height / 2;
    // The second part takes the odd cell: a height of 7 gives parts of 3 and 4.
    return {{r.xMin, r.yMin, r.width, half}, {r.xMin, r.yMin + half, r.width, r.height - half}};
}

std::vector<RectInt> SplitVertically(const RectInt& r) {
    const int half = r.width / 2;
    return {{r.xMin, r.yMin, half, r.height}, {r.xMin + half, r.yMin, r.width - half, r.height}};
}

std::vector<RectInt> BinarySpacePartitioning(const RectInt& space, int minWidth, int minHeight) {
    minWidth = std::max(minWidth, 1);
    minHeight = std::max(minHeight, 1);
    std::vector<RectInt> rooms;
    std::deque<RectInt> queue{space};
    while (!queue.empty()) {
        const RectInt r = queue.front();
        queue.pop_front();
        // A cut needs twice the minimum, so both halves still meet it; only the starting space can
        // be dropped here.
        if (r.height < minHeight || r.width < minWidth) continue;
        const bool canCutHeight = r.height >= 2 * minHeight;
        const bool canCutWidth = r.width >= 2 * minWidth;
        std::vector<RectInt> halves;
        // The draw only decides which axis is tried first; the other is used when the first is too
        // short.
        if (engine::Random::Value() < 0.5f) {
            if (canCutHeight) halves = SplitHorizontally(r);
            else if (canCutWidth) halves = SplitVertically(r);
        } else {
            if (canCutWidth) halves = SplitVertically(r);
            else if (canCutHeight) halves = SplitHorizontally(r);
        }
        if (halves.empty()) rooms.push_back(r);
        else queue.insert(queue.end(), halves.begin(), halves.end());
    }
    return rooms;
}

engine::Vector2Int CaveCellTarget(const RectInt& room, int gridWidth, int gridHeight, int i, int j, int offX, int offY,
                                  bool flipX, bool flipY) {
    // With xMin 10, gridWidth 5, i 0 and offX 3, the column is 12, or 17 when flipped.
    return {room.xMin + (flipX ? gridWidth - i : i) + std::max(offX - 1, 0),
            room.yMin + (flipY ? j : gridHeight - j) + std::max(offY - 1, 0)};
}

}  // namespace Orvane::Environment::Generation
