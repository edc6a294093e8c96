/*
 * Loads the levels from one array whose order is the unlock order.
 */
#include "src/data/LevelsInformationSO.h"

#include "engine/assets/FieldReader.h"

namespace Orvane {

void LevelRow::LoadFields(const engine::FieldReader& f) {
    f.ReadRequired("Scene", Scene);
    // The name is what loads the level, so an empty one is refused.
    if (Scene.empty()) f.Fail("Scene", "must name a scene");
    f.Read("DisplayedName", DisplayedName);
}

void LevelsInformationSO::LoadFields(const engine::FieldReader& f) { f.ReadRequired("Rows", Rows); }

}  // namespace Orvane
