/*
 * Loads the three rarity weights, each checked on its own; their sum is not tested here.
 */
#include "src/data/UpgradeDropPercentagesSO.h"

#include "engine/assets/FieldReader.h"

#include <string_view>

namespace Orvane::Upgrade {

void UpgradeDropPercentagesSO::LoadFields(const engine::FieldReader& f) {
    // A negative weight would make the roll's bands overlap.
    const auto read = [&f](std::string_view name, float& out) {
        f.Read(name, out);
        // Runs on the value now held, default or read, and the negation refuses NaN too. A weight
        // of 0 is accepted.
        if (!(out >= 0.0f)) f.Fail(name, "a weight must be at least 0");
    };
    read("CommonDropPercentage", CommonDropPercentage);
    read("RareDropPercentage", RareDropPercentage);
    read("EpicDropPercentage", EpicDropPercentage);
}

}  // namespace Orvane::Upgrade
