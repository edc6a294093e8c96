#pragma once
// The elevator's data: its base maximum life, to which the bought elevator life is added.

#include "engine/assets/DataRecord.h"

struct ElevatorSO : engine::DataRecord {
    float Life = 0.0f;

    // Fields: "Life" (above 0). An elevator without life would be destroyed before it could be
    // hit, so a file that leaves it out or sets it to 0 or less is refused.
    void LoadFields(const engine::FieldReader& f) override;
};
