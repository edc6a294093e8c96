#pragma once
// A level-design modifier: a scene component that forces the wall type of chosen cells when the
// wall layer is generated. The generation collects every active modifier and merges their maps
// (the first modifier to claim a cell keeps it). Modifiers are read once, at generation.

#include "src/world/WallType.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <map>

namespace Orvane::Environment::Modifier {

// Cells in the order of the generation's passes: x first, then y.
struct CellOrder {
    bool operator()(engine::Vector2Int a, engine::Vector2Int b) const { return a.x < b.x || (a.x == b.x && a.y < b.y); }
};

using BlockMap = std::map<engine::Vector2Int, WallType, CellOrder>;

class EnviroModifier : public engine::Component {
public:
    // Every cell the modifier forces, with its type.
    virtual BlockMap GetBlockModified() const = 0;

protected:
    // Whether the modifier covers the cell.
    virtual bool IsBlockInside(engine::Vector2Int cell) const = 0;
};

}  // namespace Orvane::Environment::Modifier
