#pragma once
// A level's underground: the grid size, the border thickness, the empty spawn area at the centre,
// how much ore of each kind and how long its veins are, the caves, and the mining values.
// Read-only. The grid, its border and its spawn area are checked when the file loads, so the
// layers built from it can rely on them (see LoadFields).

#include "src/core/BoundsInt.h"
#include "src/core/Range2Int.h"
#include "src/data/BlocksDataSO.h"
#include "src/data/CaveSO.h"

#include "engine/assets/DataRecord.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"

#include <memory>
#include <vector>

namespace Orvane::Environment {

struct EnvironmentGeneratorSO : engine::DataRecord {
    // Size
    int Width = 0;
    int Height = 0;
    int ObsidianThickness = 1;
    engine::Vector2Int SpawnSize;
    // Ressources
    Utils::Range2Int CoalCount{100, 100};
    Utils::Range2Int CoalVeinLength{1, 6};
    Utils::Range2Int StoneCount{100, 100};
    Utils::Range2Int StoneVeinLength{1, 6};
    // Weight of a vein's first cell by its distance from the spawn area; keep values in [0, 1].
    engine::AnimationCurve StoneRepartition;
    Utils::Range2Int RedstoneCount{100, 100};
    Utils::Range2Int RedstoneVeinLength{1, 6};
    engine::AnimationCurve RedstoneRepartition;
    // Caves
    Utils::Range2Int CaveCount;
    std::vector<std::shared_ptr<const CaveSO>> CavesCollection;
    std::shared_ptr<const BlocksDataSO> BlocksData;

    // The cells inside the border: T cells thick on the left and at the bottom, T + 1 on the right
    // and at the top.
    Utils::BoundsInt PlayableBounds() const;
    // The spawn area at the centre, each half computed with a truncating division.
    Utils::BoundsInt SpawnBounds() const;

    // Rejects, naming the field: Width or Height below 1, a grid of more cells than an int
    // counts, ObsidianThickness below 1 (the outer ring must be border) or so thick that no
    // playable cell is left, a negative SpawnSize, a spawn area that does not fit inside the
    // playable cells, and an empty CavesCollection when CaveCount may be positive.
    void LoadFields(const engine::FieldReader& f) override;
};

}  // namespace Orvane::Environment
