#pragma once
// The miner's data: its base life and speed (from EntitySO) and how many blocks it is meant to
// carry. The miner is stopped by walls and the elevator, 0.3 units short of them.

#include "src/actors/EntitySO.h"

namespace Orvane::Entity::Player {

class PlayerSO : public Orvane::Entity::EntitySO {
public:
    int BaseCarryingCapacity = 10;

    bool CollideWithWalls() const override { return true; }
    float DistanceFromWall() const override { return 0.3f; }

    // Fields: those of EntitySO, "BaseCarryingCapacity" (at least 0).
    void LoadFields(const engine::FieldReader& f) override;
};

}  // namespace Orvane::Entity::Player
