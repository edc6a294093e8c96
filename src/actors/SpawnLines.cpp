/*
 * Cuts candidate spawn lines down to the stretches a monster fits on, and picks one line by
 * weight. KeepGoodRuns walks each line in unit steps, asks the caller's isGood about the cell
 * under each sample and shortens runs beside bad cells. PickLine turns a number drawn by the
 * caller into an index, so nothing here is random or keeps state between calls.
 */
#include "src/actors/SpawnLines.h"

#include "src/actors/Monster.h"
#include "src/actors/MonsterSO.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace Orvane::SpawnLines {

namespace {

engine::Vector2 Flat(const engine::Vector3& p) { return {p.x, p.y}; }
engine::Vector3 Placed(engine::Vector2 p) { return {p.x, p.y, 0.0f}; }

// A point too far out for its cell to be an int lies outside every map.
bool IsGoodCell(engine::Vector2 p, const std::function<bool(engine::Vector2Int)>& isGood) {
    const float x = std::floor(p.x), y = std::floor(p.y);
    // The negated comparison makes NaN fail too; neither it nor a huge value may reach the casts,
    // which are undefined for what an int cannot hold.
    if (!(std::fabs(x) < 1e9f && std::fabs(y) < 1e9f)) return false;
    return isGood({static_cast<int>(x), static_cast<int>(y)});
}

}  // namespace

std::vector<SpawnLine> KeepGoodRuns(const std::vector<SpawnLine>& lines, engine::Vector2 size,
                                    const std::function<bool(engine::Vector2Int)>& isGood) {
    std::vector<SpawnLine> result;
    for (const SpawnLine& line : lines) {
        const engine::Vector2 from = Flat(line.From);
        const engine::Vector2 delta = Flat(line.To) - from;
        const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
        const engine::Vector2 direction = length > 1e-5f ? engine::Vector2{delta.x / length, delta.y / length}
                                                         : engine::Vector2{0.0f, 0.0f};
        // Only the size along the line counts: {1, 2} gives an extent of {1, 0} on a row and {0,
        // 2} on a column.
        const engine::Vector2 extent{size.x * std::fabs(direction.x), size.y * std::fabs(direction.y)};
        const float extentLength = std::sqrt(extent.x * extent.x + extent.y * extent.y);
        const bool alongRow = std::fabs(direction.x) >= std::fabs(direction.y);

        // The edge through which the line comes into the cell of a sample.
        auto entryEdge = [alongRow](engine::Vector2 p) {
            return alongRow ? engine::Vector2{std::floor(p.x), p.y} : engine::Vector2{p.x, std::floor(p.y)};
        };

        // Samples past the end of a huge line would never stop: the ring is at most the map's
        // size, so a count that does not fit an int is not a line worth walking.
        const double lastSample = std::ceil(static_cast<double>(length));
        if (!(lastSample < 1e9)) continue;
        const int last = static_cast<int>(lastSample);

        // With size {1, 1}, a line from (0.5, 0.5) to (5.5, 0.5) and a bad cell at x 3, the first
        // run ends at 3 - 1 = 2 and the next starts at 4 + 1 = 5, which leaves 0.5 to 2 and 5 to
        // 5.5.
        bool open = false;
        engine::Vector2 runStart;
        for (int i = 0; i <= last; ++i) {
            const engine::Vector2 p = from + direction * static_cast<float>(i);
            const bool good = IsGoodCell(p, isGood);
            if (good) {
                if (!open) {
                    open = true;
                    runStart = i == 0 ? from : entryEdge(p) + extent;
                }
                if (i == last) {
                    result.emplace_back(Placed(runStart), Placed(Flat(line.To)));
                    open = false;
                }
            } else if (open) {
                const engine::Vector2 edge = entryEdge(p);
                const engine::Vector2 run = edge - runStart;
                // After an earlier bad cell runStart already includes the extent, so only the room
                // at this end is still to be taken off.
                if (std::sqrt(run.x * run.x + run.y * run.y) > extentLength)
                    result.emplace_back(Placed(runStart), Placed(edge - extent));
                open = false;
            }
        }
    }
    return result;
}

// Lengths 3 and 4 weigh 9 and 16: a draw of 10 leaves 1 after the first line and -15 after the
// second, so index 1 is picked. A draw of the full 25 ends at 0, not below it, and falls through
// to index 0.
int PickLine(const std::vector<SpawnLine>& lines, float r) {
    if (lines.empty()) return -1;
    if (lines.size() == 1) return 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        r -= lines[i].SqrLenght();
        if (r < 0.0f) return static_cast<int>(i);
    }
    return 0;
}

engine::Vector2 MonsterBoundsSize(const Entity::MonsterSO& monsterData) {
    const float margin = monsterData.DistanceFromWall();
    engine::Vector2 size{margin, margin};
    const std::shared_ptr<const engine::ObjectTemplate> prefab = monsterData.Prefab();
    const Entity::Monster* monster = prefab ? prefab->GetPrototypeComponent<Entity::Monster>() : nullptr;
    if (const engine::BoxCollider2D* box = monster ? monster->BoxCollider() : nullptr) size = size + box->Size();
    return size;
}

}  // namespace Orvane::SpawnLines
