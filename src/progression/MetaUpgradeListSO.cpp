/*
 * Reads the shop rows; their order in the data is the purchase order.
 */
#include "src/progression/MetaUpgradeListSO.h"

#include "engine/assets/FieldReader.h"

namespace Orvane {

void MetaUpgradeRow::LoadFields(const engine::FieldReader& f) {
    f.ReadRequired("Upgrade", Upgrade);
    f.ReadRequired("Value", Value);
    f.ReadRequired("Price", Price);
    // 0 is allowed, so a row can be free.
    if (Price < 0) f.Fail("Price", "must be 0 or more diamonds");
}

void MetaUpgradeListSO::LoadFields(const engine::FieldReader& f) { f.ReadRequired("MetaUpgrades", MetaUpgrades); }

}  // namespace Orvane
