#pragma once
// Which display record belongs to which meta-upgrade kind: one row per kind, in kind order. A file
// in any other shape is refused when it loads; Validate() brings a list made in code or by a tool
// into that shape, keeping each display record at its position.

#include "src/progression/MetaUpgradeDisplaySO.h"
#include "src/progression/MetaUpgradeEnumList.h"

#include "engine/assets/DataRecord.h"

#include <memory>
#include <vector>

namespace Orvane {

struct MetaUpgradeDisplayDictionaryRow {
    MetaUpgradeEnumList Upgrade = MetaUpgradeEnumList::PickaxeDamage;
    std::shared_ptr<const MetaUpgradeDisplaySO> DisplayData;  // may be unset: the shop then shows no texts

    void LoadFields(const engine::FieldReader& f);
};

struct MetaUpgradeDisplayDictionarySO : engine::DataRecord {
    std::vector<MetaUpgradeDisplayDictionaryRow> Dictionary;

    // Row k gets kind k (rows are added empty where missing), rows past the last kind are dropped.
    void Validate();

    void LoadFields(const engine::FieldReader& f) override;
};

}  // namespace Orvane
