/*
 * Finds a kind's name by searching the name table, giving "Unknown" for a value not listed.
 */
#include "src/progression/MetaUpgradeEnumList.h"

namespace Orvane {

std::string_view MetaUpgradeName(MetaUpgradeEnumList upgrade) {
    for (const auto& entry : engine::EnumNames<MetaUpgradeEnumList>::k_names)
        if (entry.value == upgrade) return entry.name;
    return "Unknown";
}

}  // namespace Orvane
