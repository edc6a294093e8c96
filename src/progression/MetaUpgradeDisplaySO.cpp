/*
 * Reads the shop display data of a meta-upgrade kind; every field but LongDescription has to be
 * present.
 */
#include "src/progression/MetaUpgradeDisplaySO.h"

#include "engine/assets/FieldReader.h"
#include "engine/render/SpriteSheet.h"

namespace Orvane {

void MetaUpgradeDisplaySO::LoadFields(const engine::FieldReader& f) {
    f.ReadRequired("Name", Name);
    if (Name.empty()) f.Fail("Name", "must not be empty");
    f.ReadRequired("ShortDescription", ShortDescription);
    f.Read("LongDescription", LongDescription);
    // A failed read and an empty result are both refused, so a loaded record has an icon.
    if (!engine::ReadSpriteField(f, "Icon", Icon) || !Icon) f.Fail("Icon", "a shop row needs its icon");
}

}  // namespace Orvane
