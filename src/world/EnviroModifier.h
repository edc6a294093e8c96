#pragma once
// A level-design modifier: a scene component that forces the wall type of chosen cells when the
// wall layer is generated. The generation collects every active modifier and merges their maps
// (the first modifier to claim a cell keeps it). Modifiers are read once, at generation.

#include "src/world/Cells.h"
#include "src/world/WallType.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <map>

namespace Orvane::Environment::Modifier {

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
