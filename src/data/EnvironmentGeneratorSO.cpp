/*
 * Derives a level's playable and spawn rectangles from its grid size and validates the data they
 * depend on. Loading reads all fields first and then checks them in an order that matters: sizes,
 * cell count and border come before the two rectangles are computed, because their plain int
 * arithmetic relies on those limits. The spawn area is then compared with the playable cells.
 */
#include "src/data/EnvironmentGeneratorSO.h"

#include "engine/assets/FieldReader.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>

namespace Orvane::Environment {

// The last three values are sizes, not end positions. With Width 20 and a thickness of 2 the width
// is 20 - 4 - 1 = 15, so columns 2 to 16 are playable and 17 to 19 are border.
Utils::BoundsInt EnvironmentGeneratorSO::PlayableBounds() const {
    const int t = ObsidianThickness;
    return {t, t, -1, Width - 2 * t - 1, Height - 2 * t - 1, 2};
}

// Halving the grid and the area separately decides the rounding: Width 20 and SpawnSize.x 5 give
// 10 - 2 = 8, so the area covers columns 8 to 12.
Utils::BoundsInt EnvironmentGeneratorSO::SpawnBounds() const {
    return {Width / 2 - SpawnSize.x / 2, Height / 2 - SpawnSize.y / 2, -1, SpawnSize.x, SpawnSize.y, 2};
}

void EnvironmentGeneratorSO::LoadFields(const engine::FieldReader& f) {
    f.ReadRequired("Width", Width);
    f.ReadRequired("Height", Height);
    f.Read("ObsidianThickness", ObsidianThickness);
    f.ReadRequired("SpawnSize", SpawnSize);
    f.Read("CoalCount", CoalCount);
    f.Read("CoalVeinLength", CoalVeinLength);
    f.Read("StoneCount", StoneCount);
    f.Read("StoneVeinLength", StoneVeinLength);
    f.ReadRequired("StoneRepartition", StoneRepartition);
    f.Read("RedstoneCount", RedstoneCount);
    f.Read("RedstoneVeinLength", RedstoneVeinLength);
    f.ReadRequired("RedstoneRepartition", RedstoneRepartition);
    f.ReadRequired("CaveCount", CaveCount);
    f.Read("CavesCollection", CavesCollection);
    f.ReadRequired("BlocksData", BlocksData);

    if (Width < 1) f.Fail("Width", fmt::format("must be at least 1, got {}", Width));
    if (Height < 1) f.Fail("Height", fmt::format("must be at least 1, got {}", Height));
    // Widened before multiplying, as an int product could overflow before the comparison. A 65536
    // x 32768 grid has 2147483648 cells, one more than the limit.
    if (static_cast<int64_t>(Width) * Height > std::numeric_limits<int32_t>::max())
        f.Fail("Height", fmt::format("a {} x {} grid has more cells than the layers can index", Width, Height));
    // A broken block's neighbours are recomputed without bounds tests: the outer ring must be border.
    if (ObsidianThickness < 1) f.Fail("ObsidianThickness", fmt::format("must be at least 1, got {}", ObsidianThickness));
    // Both sides together: T cells on one and T + 1 on the other. A thickness of 2 takes 5
    // columns, so a Width of 5 is refused and 6 leaves one playable column. The 64-bit type keeps
    // a huge thickness from overflowing here.
    const int64_t border = 2 * static_cast<int64_t>(ObsidianThickness) + 1;
    if (border >= Width || border >= Height)
        f.Fail("ObsidianThickness", fmt::format("a border of {} leaves no playable cells in a {} x {} grid", ObsidianThickness,
                                                Width, Height));
    if (!BlocksData) f.Fail("BlocksData", "must name the level's blocks data");
    for (size_t i = 0; i < CavesCollection.size(); ++i)
        if (!CavesCollection[i]) f.Fail("CavesCollection", fmt::format("entry {} is null", i));
    // Must be refused separately, because a negative size can pass the fit test below: -2 in a
    // Width of 20 starts at 11 and ends at 9, both within a wide enough playable range. A size of
    // 0 is accepted.
    if (SpawnSize.x < 0 || SpawnSize.y < 0)
        f.Fail("SpawnSize", fmt::format("must not be negative, got [{}, {}]", SpawnSize.x, SpawnSize.y));

    const Utils::BoundsInt playable = PlayableBounds();
    const Utils::BoundsInt spawn = SpawnBounds();
    // The maxima are exclusive, so equal ones still fit. The centred area can fail although it is
    // no larger than the playable cells: with Width 20 and thickness 2 the playable columns end
    // before 17, a spawn width of 14 covers 3 to 16 and fits, but 15 covers 3 to 17 and is
    // refused.
    const bool fits = spawn.XMin() >= playable.XMin() && spawn.XMax() <= playable.XMax() &&
                      spawn.YMin() >= playable.YMin() && spawn.YMax() <= playable.YMax();
    if (!fits)
        f.Fail("SpawnSize",
               fmt::format("the spawn area [{}, {}] covers x {}..{}, y {}..{}, outside the playable cells x {}..{}, y {}..{} "
                           "of a {} x {} grid with a border of {}",
                           SpawnSize.x, SpawnSize.y, spawn.XMin(), spawn.XMax() - 1, spawn.YMin(), spawn.YMax() - 1,
                           playable.XMin(), playable.XMax() - 1, playable.YMin(), playable.YMax() - 1, Width, Height,
                           ObsidianThickness));
    // The room partition sizes rooms by the largest template: without one it could never end.
    if (CavesCollection.empty() && CaveCount.maxInclusive > 0)
        f.Fail("CavesCollection", fmt::format("is empty but CaveCount asks for up to {} caves", CaveCount.maxInclusive));
}

}  // namespace Orvane::Environment
