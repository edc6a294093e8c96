#pragma once
// The front faces: an empty cell right below a block shows that block's face, so each cell holds
// the WallType of the face drawn in it, or 0.

#include "src/world/EnvironmentLayer.h"

#include "engine/core/Math.h"

#include <memory>

namespace Orvane::Environment {

class PerspectiveLayer : public EnvironmentLayer {
public:
    PerspectiveLayer(std::shared_ptr<const EnvironmentGeneratorSO> data, const WallLayer& walls);

    // UpdateProjection for every cell; reads its wall layer.
    void GenerateLayer() override;

    // 0 in the top row and under a block; otherwise the wall type of the cell above.
    void UpdateProjection(engine::Vector2Int position);
    void UpdateProjection(int x, int y) { UpdateProjection({x, y}); }
};

}  // namespace Orvane::Environment
