#pragma once
// Where the monster spawn clips bring their monsters, and on which sides.

#include "engine/assets/FieldReader.h"

#include <cstdint>

namespace Orvane::CustomTrack::MonsterSpawn {

// Player: on lines just outside the camera view. Elevator: on the border cells of the spawn box
// at the map centre. Portal: at the spawn portal with the clip's tag.
enum class SpawnZone : int32_t { Player = 0, Elevator = 1, Portal = 2 };

// Flags: the sides used by the Player and Elevator zones.
enum class SpawnBorder : int32_t { None = 0, Top = 1, Bottom = 2, Left = 4, Right = 8 };

constexpr SpawnBorder operator|(SpawnBorder a, SpawnBorder b) {
    return static_cast<SpawnBorder>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasBorder(SpawnBorder set, SpawnBorder side) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(side)) != 0;
}
inline constexpr SpawnBorder k_allBorders = static_cast<SpawnBorder>(15);

}  // namespace Orvane::CustomTrack::MonsterSpawn

template <>
struct engine::EnumNames<Orvane::CustomTrack::MonsterSpawn::SpawnZone> {
    static constexpr engine::EnumName<Orvane::CustomTrack::MonsterSpawn::SpawnZone> k_names[] = {
        {"Player", Orvane::CustomTrack::MonsterSpawn::SpawnZone::Player},
        {"Elevator", Orvane::CustomTrack::MonsterSpawn::SpawnZone::Elevator},
        {"Portal", Orvane::CustomTrack::MonsterSpawn::SpawnZone::Portal},
    };
};
