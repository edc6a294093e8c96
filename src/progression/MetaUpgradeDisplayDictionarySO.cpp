/*
 * Holds display rows to the order of k_metaUpgradeKinds: loading compares count and kinds, while
 * Validate() overwrites the kinds and adjusts the count.
 */
#include "src/progression/MetaUpgradeDisplayDictionarySO.h"

#include "engine/assets/FieldReader.h"

#include <fmt/format.h>

#include <cstddef>

namespace Orvane {

void MetaUpgradeDisplayDictionaryRow::LoadFields(const engine::FieldReader& f) {
    f.ReadRequired("Upgrade", Upgrade);
    f.ReadRequired("DisplayData", DisplayData);
}

void MetaUpgradeDisplayDictionarySO::Validate() {
    // k grows by one per pass, so one added row is enough to make Dictionary[k] exist. With 10
    // kinds, a list of 8 gains two rows here; a list of 12 keeps its first 10 and loses two in the
    // resize below.
    for (size_t k = 0; k < k_metaUpgradeKinds.size(); ++k) {
        if (Dictionary.size() <= k) Dictionary.emplace_back();
        Dictionary[k].Upgrade = k_metaUpgradeKinds[k];
    }
    Dictionary.resize(k_metaUpgradeKinds.size());
}

void MetaUpgradeDisplayDictionarySO::LoadFields(const engine::FieldReader& f) {
    f.ReadRequired("Dictionary", Dictionary);
    if (Dictionary.size() != k_metaUpgradeKinds.size())
        f.Fail("Dictionary", fmt::format("expected one row per kind ({} rows), got {}", k_metaUpgradeKinds.size(),
                                         Dictionary.size()));
    for (size_t k = 0; k < Dictionary.size(); ++k) {
        if (Dictionary[k].Upgrade != k_metaUpgradeKinds[k])
            f.Fail("Dictionary", fmt::format("row {} is {}; expected {} (rows follow the kinds in order)", k,
                                             engine::EnumNameOf(Dictionary[k].Upgrade), engine::EnumNameOf(k_metaUpgradeKinds[k])));
    }
}

}  // namespace Orvane
