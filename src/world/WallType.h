#pragma once
// What a cell of the level's grid is made of. The value is also the index of the block life table
// (BlocksDataSO::Lifes) and of the wall tile lists, so the numbers are fixed.

#include "engine/assets/FieldReader.h"

#include <cstdint>

namespace Orvane::Environment {

enum class WallType : uint8_t {
    None = 0,      // empty: dug out, a cave hollow or the spawn area
    Dirt = 1,
    Bedrock = 2,   // the border; pickaxes deal it no damage
    Coal = 3,
    Diamond = 4,
    Stone = 5,
    Gold = 6,
    Redstone = 7,
};

inline constexpr int k_wallTypeCount = 8;

// No layer stores it; kept for the floor tiles.
enum class FloorType : uint8_t {
    None = 0,
    Floor = 1,
};

}  // namespace Orvane::Environment

template <>
struct engine::EnumNames<Orvane::Environment::WallType> {
    using W = Orvane::Environment::WallType;
    static constexpr engine::EnumName<W> k_names[] = {
        {"None", W::None},   {"Dirt", W::Dirt},       {"Bedrock", W::Bedrock}, {"Coal", W::Coal},
        {"Diamond", W::Diamond}, {"Stone", W::Stone}, {"Gold", W::Gold},       {"Redstone", W::Redstone},
    };
};
