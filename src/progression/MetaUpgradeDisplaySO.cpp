#include "src/progression/MetaUpgradeDisplaySO.h"

#include "engine/assets/FieldReader.h"
#include "engine/render/SpriteSheet.h"

#include <exception>

namespace Orvane {

void MetaUpgradeDisplaySO::LoadFields(const engine::FieldReader& f) {
    f.ReadRequired("Name", Name);
    if (Name.empty()) f.Fail("Name", "must not be empty");
    f.ReadRequired("ShortDescription", ShortDescription);
    f.Read("LongDescription", LongDescription);
    std::string icon;
    f.ReadRequired("Icon", icon);
    try {
        Icon = engine::SpriteAssets::GetSprite(icon);
    } catch (const std::exception& e) {
        f.Fail("Icon", e.what());
    }
}

}  // namespace Orvane
