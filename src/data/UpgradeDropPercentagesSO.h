#pragma once
// The relative weights of the three rarity pools of the card draw. They need not add up to 100:
// the draw rolls over their sum. Read-only.

#include "engine/assets/DataRecord.h"

namespace Orvane::Upgrade {

struct UpgradeDropPercentagesSO : engine::DataRecord {
    float CommonDropPercentage = 70.0f;
    float RareDropPercentage = 25.0f;
    float EpicDropPercentage = 5.0f;

    void LoadFields(const engine::FieldReader& f) override;
};

}  // namespace Orvane::Upgrade
