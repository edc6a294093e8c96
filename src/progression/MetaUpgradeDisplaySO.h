#pragma once
// The shop's texts and picture of one meta-upgrade kind. Every "{value}" in ShortDescription is
// replaced by the row's value when the shop shows a row. Read-only once loaded.

#include "engine/assets/DataRecord.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>

namespace Orvane {

struct MetaUpgradeDisplaySO : engine::DataRecord {
    static constexpr const char* k_valuePlaceholder = "{value}";

    std::string Name;
    std::string ShortDescription;  // one line shown with the row's value
    std::string LongDescription;   // several lines
    std::shared_ptr<const engine::Sprite> Icon;  // "sprites/<sheet>#<sprite>"

    void LoadFields(const engine::FieldReader& f) override;
};

}  // namespace Orvane
