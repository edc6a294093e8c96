/*
 * Loads a level record in two steps: the shared card first, then the fields of the concrete kind
 * through the virtual LoadValues.
 */
#include "src/progression/AbstractUpgrade.h"

#include "engine/render/SpriteSheet.h"

namespace Orvane::Upgrade {

void AbstractUpgrade::LoadFields(const engine::FieldReader& f) {
    f.Read("ChoiceData", ChoiceData);
    LoadValues(f);
}

void UpgradePickaxeStrength::LoadValues(const engine::FieldReader& f) {
    f.Read("PickaxeDamage", PickaxeDamage);
    // The results of both sprite reads are ignored, so a level without skins is not reported here.
    engine::ReadSpriteField(f, "PickaxeSkin", PickaxeSkin);
    engine::ReadSpriteField(f, "SwordSkin", SwordSkin);
}

}  // namespace Orvane::Upgrade
