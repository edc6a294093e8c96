#include "src/data/BlocksDataSO.h"

#include "engine/assets/FieldReader.h"

#include <fmt/format.h>

namespace Orvane::Environment {

void BlocksDataSO::LoadFields(const engine::FieldReader& f) {
    f.ReadRequired("Lifes", Lifes);
    // Every wall type that a level can hold is looked up in the table: a short one would be read
    // past its end by the first block of a missing type.
    if (Lifes.size() < static_cast<size_t>(k_wallTypeCount))
        f.Fail("Lifes", fmt::format("needs one life per wall type ({} entries, None to Redstone), got {}",
                                    k_wallTypeCount, Lifes.size()));
    f.Read("DirtDropRate", DirtDropRate);
    f.ReadRequired("CoalXPGain", CoalXPGain);
    f.ReadRequired("GoldXPGain", GoldXPGain);
    f.Read("DiamondLoot", DiamondLoot);
    f.ReadRequired("StoneDropRate", StoneDropRate);
    f.ReadRequired("StoneLootCount", StoneLootCount);
}

}  // namespace Orvane::Environment
