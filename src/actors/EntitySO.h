#pragma once
// The data every actor kind shares: its base life and its speed, and whether it is stopped by
// walls and the elevator (and the gap it keeps to them). The actor kinds derive their own records
// from it and answer the two wall questions.

#include "engine/assets/DataRecord.h"

namespace Orvane::Entity {

class EntitySO : public engine::DataRecord {
public:
    float Life = 1.0f;
    float MovementSpeed = 2.0f;

    virtual bool CollideWithWalls() const { return false; }
    virtual float DistanceFromWall() const { return 0.0f; }

    // Fields: "Life" (above 0), "MovementSpeed" (world units per second, finite). Derived
    // records read their own fields after calling this.
    void LoadFields(const engine::FieldReader& f) override;

protected:
    EntitySO() = default;
};

}  // namespace Orvane::Entity
