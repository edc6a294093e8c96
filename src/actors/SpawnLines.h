#pragma once
// The arithmetic of the spawner's lines, apart from the scene so that it can be checked on its own:
// which parts of a line a walking monster may be placed on, which line a weighted draw picks, and
// how much room a monster needs along a line.

#include "src/actors/MonsterSpawnerManager.h"

#include "engine/core/Math.h"

#include <functional>
#include <vector>

namespace Orvane::Entity {
class MonsterSO;
}

namespace Orvane::SpawnLines {

using SpawnLine = MonsterSpawnerManager::SpawnLine;

// The runs of each line (in order, line after line) whose sampled cells are good: samples at
// From + D * i, i = 0 .. ceil(length), D the line's unit direction. A run that a bad cell cuts
// keeps the monster's extent along the line, `size` projected on it, away from that cell, and is
// dropped when that leaves nothing; a run that reaches the last sample ends at To, whatever its
// length. Lines run along a row or a column.
std::vector<SpawnLine> KeepGoodRuns(const std::vector<SpawnLine>& lines, engine::Vector2 size,
                                    const std::function<bool(engine::Vector2Int)>& isGood);

// The index of the line that a draw r in [0, total] picks, total the sum of the squared lengths:
// the first line after whose weight r falls below 0, the first line when none does; -1 without
// lines.
int PickLine(const std::vector<SpawnLine>& lines, float r);

// The room a monster needs around it on a line: the box collider of its template's Monster plus
// its wall margin on each axis (no collider: the margin alone).
engine::Vector2 MonsterBoundsSize(const Entity::MonsterSO& monsterData);

}  // namespace Orvane::SpawnLines
