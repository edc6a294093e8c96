#pragma once
// A level's mining values: the life of a block of each material, what broken blocks drop and the
// experience of the ore orbs. Read-only; shared by the level's environment data.

#include "src/core/Range2Int.h"
#include "src/world/WallType.h"

#include "engine/assets/DataRecord.h"

#include <cstdint>
#include <vector>

namespace Orvane::Environment {

struct BlocksDataSO : engine::DataRecord {
    // Indexed by WallType; the None entry is never read and a 0 entry can never be broken.
    std::vector<uint8_t> Lifes;
    float DirtDropRate = 0.25f;      // chance that a broken dirt block drops a block
    int CoalXPGain = 0;              // experience of a coal orb
    int GoldXPGain = 0;              // experience of a gold orb
    int DiamondLoot = 10;            // diamonds per broken diamond block before upgrades
    float StoneDropRate = 0.0f;      // chance that a broken stone block drops blocks
    Utils::Range2Int StoneLootCount; // how many blocks a stone block drops

    // The life of a block of this material. Throws std::out_of_range past the table.
    uint8_t LifeOf(WallType type) const { return Lifes.at(static_cast<size_t>(type)); }

    // Lifes needs one entry per wall type; the other fields without a default are required.
    void LoadFields(const engine::FieldReader& f) override;
};

}  // namespace Orvane::Environment
