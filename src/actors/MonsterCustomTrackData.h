#pragma once
// Which monster record plays each monster kind of a level's spawn tracks. The timeline template's
// RuntimeTimelineBinding names one; a level with a boss names its own, in which MegaZombie maps
// to the boss record.
//
//   { "kind": "record", "type": "MonsterCustomTrackData", "fields": { "Data": [
//       { "Monster": "Zombie", "Icone": "sprites/monsters#zombie_0", "MonsterName": "Zombie",
//         "Data": "@data/monsters/zombie" } ] } }

#include "src/actors/MonsterSO.h"

#include "engine/assets/DataRecord.h"
#include "engine/assets/FieldReader.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvane::CustomTrack::MonsterSpawn {

// One kind's entry. The game reads Monster and Data; Icone and MonsterName describe the entry.
struct MonsterData {
    Entity::MonsterType Monster = Entity::MonsterType::None;
    std::shared_ptr<const engine::Sprite> Icone;  // may be null
    std::string MonsterName;
    std::shared_ptr<const Entity::MonsterSO> Data;  // may be null: the kind's clips spawn nothing

    // Fields: "Monster" (required), "Icone" ("sheet#sprite" or null), "MonsterName", "Data"
    // ("@data/monsters/..." or null).
    void LoadFields(const engine::FieldReader& f);
};

class MonsterCustomTrackData : public engine::DataRecord {
public:
    std::vector<MonsterData> Data;

    // The first entry of the kind; none when no entry has it.
    std::optional<MonsterData> Find(Entity::MonsterType type) const;

    // Field: "Data", a list of entries.
    void LoadFields(const engine::FieldReader& f) override;
};

}  // namespace Orvane::CustomTrack::MonsterSpawn
