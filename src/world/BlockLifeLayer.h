#pragma once
// The life left in every block: from the level's block life table where the wall layer has a
// block, 0 where it is empty. Mining takes life off here; a block at 0 is broken.

#include "src/world/EnvironmentLayer.h"

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>

namespace Orvane::Environment {

class BlockLifeLayer : public EnvironmentLayer {
public:
    static constexpr const char* k_hitSound = "SFX_Block_Hit";
    static constexpr const char* k_destroySound = "SFX_Block_Destroy";

    BlockLifeLayer(std::shared_ptr<const EnvironmentGeneratorSO> data, const WallLayer& walls);

    // Reads its wall layer, which must be generated.
    void GenerateLayer() override;

    // One hit. Damage 0, a cell outside the grid or a cell of life 0 change nothing and play
    // nothing; otherwise the block keeps the rest of its life (hit sound) or breaks at 0
    // (destroy sound, hasBlockBroke true).
    void DamageBlock(engine::Vector2Int position, uint8_t damage, bool& hasBlockBroke);
};

}  // namespace Orvane::Environment
