#pragma once
// A cave template: a grid that hollows the level's cells where it is false, the ore cells it
// forces, the monsters it gets and the hollow cells that get a fruit. Cells are (column, row) with
// row 0 at the top of the grid. Read-only.

#include "src/actors/MonsterSO.h"
#include "src/core/Range2Int.h"
#include "src/data/BoolGrid.h"
#include "src/world/WallType.h"

#include "engine/assets/DataRecord.h"
#include "engine/core/Math.h"

#include <memory>
#include <vector>

namespace Orvane::Environment {

struct CaveSO : engine::DataRecord {
    // How many monsters of one kind the cave gets.
    struct MonsterRange {
        std::shared_ptr<const Entity::MonsterSO> MonsterData;
        Utils::Range2Int Count;

        void LoadFields(const engine::FieldReader& f);
    };

    BoolGrid Cave;  // true keeps the level's cell, false hollows it
    bool CanFlipX = true;
    bool CanFlipY = true;
    std::vector<engine::Vector2Int> Diamonds;
    std::vector<engine::Vector2Int> Golds;
    std::vector<engine::Vector2Int> Redstones;
    std::vector<MonsterRange> Monsters;
    std::vector<engine::Vector2Int> Fruits;

    // Diamond, Gold or Redstone when the cell is listed there (searched in that order), else Dirt
    // where the grid is true and None where it is false. Throws std::out_of_range for a cell
    // outside the grid.
    WallType GetWallAt(int x, int y) const;
    bool HasFruitAt(int x, int y) const;

    // "Cave" is required; listed cells must lie inside the grid.
    void LoadFields(const engine::FieldReader& f) override;
};

}  // namespace Orvane::Environment
