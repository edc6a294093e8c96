#pragma once
// The picture of each element on a tower's element slots, kept in one record so that every tower
// template shows the same icons and new art is swapped in one file.

#include "src/progression/UpgradeEnums.h"

#include "engine/assets/DataRecord.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace Orvane::Construction::Tower::UI {

struct TowerElementIconsSO : engine::DataRecord {
    std::shared_ptr<const engine::Sprite> Fire;
    std::shared_ptr<const engine::Sprite> Ice;
    std::shared_ptr<const engine::Sprite> Electricity;
    std::shared_ptr<const engine::Sprite> Rock;

    // The icon of `element`; null for a value that is no element.
    std::shared_ptr<const engine::Sprite> IconFor(Upgrade::UpgradeElement element) const;

    // "Fire", "Ice", "Electricity", "Rock": sprite names ("sheet#sprite"), each required.
    void LoadFields(const engine::FieldReader& f) override;
};

}  // namespace Orvane::Construction::Tower::UI
