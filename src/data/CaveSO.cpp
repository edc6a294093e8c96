/*
 * Loads a cave template and answers what a single cell holds. The grid is built first, because the
 * ore and fruit lists are then checked against it entry by entry. The lookups scan those lists
 * linearly, and a cell in no ore list takes its wall from the grid.
 */
#include "src/data/CaveSO.h"

#include "engine/assets/FieldReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Orvane::Environment {

namespace {

bool Listed(const std::vector<engine::Vector2Int>& cells, int x, int y) {
    return std::find(cells.begin(), cells.end(), engine::Vector2Int{x, y}) != cells.end();
}

// Stops at the first entry outside the grid and names its index. In a 4 x 2 grid (3, 1) passes and
// (4, 0) is refused, since columns run from 0 to 3.
void ReadCells(const engine::FieldReader& f, std::string_view name, const BoolGrid& grid, std::vector<engine::Vector2Int>& out) {
    f.Read(name, out);
    for (size_t i = 0; i < out.size(); ++i) {
        if (!grid.Contains(out[i]))
            f.Fail(name, fmt::format("entry {} ({}, {}) is outside the {} x {} cave grid", i, out[i].x, out[i].y,
                                     grid.Columns(), grid.Rows()));
    }
}

}  // namespace

void CaveSO::MonsterRange::LoadFields(const engine::FieldReader& f) {
    f.ReadRequired("MonsterData", MonsterData);
    f.ReadRequired("Count", Count);
}

// An ore list wins over the grid, so a listed cell is a wall even where the grid is false. The
// grid's range check is reached only for unlisted cells.
WallType CaveSO::GetWallAt(int x, int y) const {
    if (Listed(Diamonds, x, y)) return WallType::Diamond;
    if (Listed(Golds, x, y)) return WallType::Gold;
    if (Listed(Redstones, x, y)) return WallType::Redstone;
    return Cave.Get(x, y) ? WallType::Dirt : WallType::None;
}

bool CaveSO::HasFruitAt(int x, int y) const { return Listed(Fruits, x, y); }

void CaveSO::LoadFields(const engine::FieldReader& f) {
    std::vector<std::string> rows;
    f.ReadRequired("Cave", rows);
    // Testing the first row is enough: FromRows refuses rows of different lengths, so no later row
    // can be the only empty one.
    if (rows.empty() || rows.front().empty()) f.Fail("Cave", "the grid needs at least one row of at least one cell");
    try {
        Cave = BoolGrid::FromRows(rows);
    } catch (const std::invalid_argument& e) {
        // Ties the parser's message, which names the row and column, to the field it came from.
        f.Fail("Cave", e.what());
    }
    f.Read("CanFlipX", CanFlipX);
    f.Read("CanFlipY", CanFlipY);
    ReadCells(f, "Diamonds", Cave, Diamonds);
    ReadCells(f, "Golds", Cave, Golds);
    ReadCells(f, "Redstones", Cave, Redstones);
    f.Read("Monsters", Monsters);
    ReadCells(f, "Fruits", Cave, Fruits);
}

}  // namespace Orvane::Environment
