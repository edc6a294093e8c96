#pragma once
// How berserk mode plays: the time each broken redstone block adds, and how much faster the miner
// walks and its pickaxe ring turns while it runs.

#include "engine/assets/DataRecord.h"

namespace Orvane::Entity::Berserk {

class BerserkModeSO : public engine::DataRecord {
public:
    float DurationPerBlock = 0.0f;
    float MovementSpeedMultiplier = 1.0f;
    float PickaxeSpeedMultiplier = 1.0f;

    // Fields: "DurationPerBlock" (seconds, at least 0), "MovementSpeedMultiplier" and
    // "PickaxeSpeedMultiplier" (at least 1).
    void LoadFields(const engine::FieldReader& f) override;
};

}  // namespace Orvane::Entity::Berserk
