#pragma once
// The shadows that blocks cast into the empty cells below and to the right of them: each cell
// holds a ShadowType, Full under a block.

#include "src/world/EnvironmentLayer.h"

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>

namespace Orvane::Environment {

class ShadowLayer : public EnvironmentLayer {
public:
    // The index of the shadow tile list.
    enum class ShadowType : uint8_t {
        None = 0,
        OnlyLeft = 1,
        LeftAndTopLeft = 2,
        OnlyTop = 3,
        TopAndTopLeft = 4,
        Full = 5,
    };

    ShadowLayer(std::shared_ptr<const EnvironmentGeneratorSO> data, const WallLayer& walls);

    // UpdateShadow for every cell; reads its wall layer.
    void GenerateLayer() override;

    // Full on a block. An empty cell looks at its top, left and top-left neighbours (only those
    // inside the grid): a top wall gives OnlyTop, or TopAndTopLeft with a left or top-left wall
    // too; without a top wall, a top-left wall gives LeftAndTopLeft, a left wall alone OnlyLeft.
    void UpdateShadow(engine::Vector2Int position);
    void UpdateShadow(int x, int y) { UpdateShadow({x, y}); }

    ShadowType GetShadow(int x, int y) const { return static_cast<ShadowType>(GetBlock(x, y)); }
};

}  // namespace Orvane::Environment
