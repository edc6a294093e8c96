/*
 * Loads the entries that tie a monster kind to its data record and looks them up by kind.
 */
#include "src/actors/MonsterCustomTrackData.h"

#include "engine/render/SpriteSheet.h"

namespace Orvane::CustomTrack::MonsterSpawn {

void MonsterData::LoadFields(const engine::FieldReader& f) {
    f.ReadRequired("Monster", Monster);
    engine::ReadSpriteField(f, "Icone", Icone);
    f.Read("MonsterName", MonsterName);
    f.Read("Data", Data);
}

// A linear search that returns a copy; the copy shares the entry's Icone and Data through their
// shared pointers.
std::optional<MonsterData> MonsterCustomTrackData::Find(Entity::MonsterType type) const {
    for (const MonsterData& entry : Data)
        if (entry.Monster == type) return entry;
    return std::nullopt;
}

void MonsterCustomTrackData::LoadFields(const engine::FieldReader& f) { f.Read("Data", Data); }

}  // namespace Orvane::CustomTrack::MonsterSpawn
