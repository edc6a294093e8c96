/*
 * Keeps one byte of life per cell, filled from the wall layer's block types and lowered by hits.
 * DamageBlock changes this layer only and reports a break through hasBlockBroke, leaving the wall
 * layer as it was.
 */
#include "src/world/BlockLifeLayer.h"

#include "src/world/WallLayer.h"

#include "engine/audio/Audio.h"

namespace Orvane::Environment {

BlockLifeLayer::BlockLifeLayer(std::shared_ptr<const EnvironmentGeneratorSO> data, const WallLayer& walls)
    : EnvironmentLayer(std::move(data), &walls) {}

void BlockLifeLayer::GenerateLayer() {
    const WallLayer& walls = Walls();
    const BlocksDataSO& blocks = *Data().BlocksData;
    for (int i = 0; i < Length(); ++i) {
        const auto type = static_cast<WallType>(walls.GetBlock(i));
        SetBlock(i, type == WallType::None ? 0 : blocks.LifeOf(type));
    }
}

void BlockLifeLayer::DamageBlock(engine::Vector2Int position, uint8_t damage, bool& hasBlockBroke) {
    hasBlockBroke = false;
    if (damage == 0) return;
    const std::optional<uint8_t> life = SafeGetBlock(position);
    if (!life || *life == 0) return;
    // Subtracted as int: life 3 and damage 5 give -2, a break, where a byte would wrap to 254 and
    // leave the block stronger.
    const int remaining = static_cast<int>(*life) - static_cast<int>(damage);
    if (remaining > 0) {
        SetBlock(position, static_cast<uint8_t>(remaining));
        engine::Audio::PlaySound(k_hitSound);
    } else {
        SetBlock(position, 0);
        hasBlockBroke = true;
        engine::Audio::PlaySound(k_destroySound);
    }
}

}  // namespace Orvane::Environment
