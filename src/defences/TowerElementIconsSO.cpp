/*
 * Holds one sprite per element and hands it out by element value. Loading insists on all four, so
 * that a lookup for a real element has a picture to return.
 */
#include "src/defences/TowerElementIconsSO.h"

#include "engine/assets/FieldReader.h"
#include "engine/render/SpriteSheet.h"

#include <string_view>

namespace Orvane::Construction::Tower::UI {

std::shared_ptr<const engine::Sprite> TowerElementIconsSO::IconFor(Upgrade::UpgradeElement element) const {
    using E = Upgrade::UpgradeElement;
    switch (element) {
        case E::Fire: return Fire;
        case E::Ice: return Ice;
        case E::Electricity: return Electricity;
        case E::Rock: return Rock;
    }
    return nullptr;
}

void TowerElementIconsSO::LoadFields(const engine::FieldReader& f) {
    // The two checks tell apart a field that was not read and one that was read but left no
    // sprite, each with its own message under the field's name.
    const auto required = [&f](std::string_view name, std::shared_ptr<const engine::Sprite>& out) {
        if (!engine::ReadSpriteField(f, name, out)) f.Fail(name, "missing required field");
        if (!out) f.Fail(name, "every element needs its icon");
    };
    required("Fire", Fire);
    required("Ice", Ice);
    required("Electricity", Electricity);
    required("Rock", Rock);
}

}  // namespace Orvane::Construction::Tower::UI
