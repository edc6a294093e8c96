#pragma once
// The levels in unlock order: the level selection lists them and a victory advances the saved
// progression only in the level at its current index. Read-only.

#include "engine/assets/DataRecord.h"

#include <string>
#include <vector>

namespace Orvane {

struct LevelRow {
    std::string Scene;          // the level's scene name, used to load it
    std::string DisplayedName;  // shown on its button

    void LoadFields(const engine::FieldReader& f);
};

struct LevelsInformationSO : engine::DataRecord {
    std::vector<LevelRow> Rows;

    void LoadFields(const engine::FieldReader& f) override;
};

}  // namespace Orvane
