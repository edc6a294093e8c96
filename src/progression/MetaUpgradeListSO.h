#pragma once
// The meta-upgrade shop: one fixed list of rows, bought strictly from the first to the last. The
// saved progress only counts how many rows are bought; each bought row adds its value to its kind.
// Read-only once loaded.

#include "src/progression/MetaUpgradeEnumList.h"

#include "engine/assets/DataRecord.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Orvane {

struct MetaUpgradeRow {
    MetaUpgradeEnumList Upgrade = MetaUpgradeEnumList::PickaxeDamage;
    float Value = 0.0f;   // in the consumer's unit: life points, speed, a fraction for multipliers, a count
    int32_t Price = 0;    // diamonds; a file with a negative price is refused

    void LoadFields(const engine::FieldReader& f);
};

struct MetaUpgradeListSO : engine::DataRecord {
    std::vector<MetaUpgradeRow> MetaUpgrades;  // in purchase order

    size_t Length() const { return MetaUpgrades.size(); }

    void LoadFields(const engine::FieldReader& f) override;
};

}  // namespace Orvane
