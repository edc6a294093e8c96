#pragma once
// On the level's timeline template: before the level timeline plays, binds each monster spawn
// track to the MonsterSO of its kind, taken from m_trackMonsterData (the first entry of the
// track's MonsterType). A track whose kind has no entry is bound to nothing, and so is one whose
// entry has no data: its clips spawn nothing. Without m_trackMonsterData no track is bound.
//
// Field: "m_trackMonsterData" ("@data/monsters/MonsterCustomTrackData" or null).

#include "src/actors/MonsterCustomTrackData.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/timeline/TimelinePlayer.h"

#include <memory>
#include <optional>

namespace Orvane::CustomTrack::MonsterSpawn {

class MonsterSpawnTrack;

class RuntimeTimelineBinding : public engine::Component {
public:
    // Called by TimelineManager::StartTimeline once the timeline is set on the player, before it plays.
    void BindPrefabToTracks(engine::TimelinePlayer& player);

    // The entry for the track's kind: none without track data; an empty entry when no entry
    // has the kind.
    std::optional<MonsterData> GetMonsterTrackData(const MonsterSpawnTrack& track) const;

    const std::shared_ptr<const MonsterCustomTrackData>& TrackMonsterData() const { return m_trackMonsterData; }
    // For levels made in code: the data the next BindPrefabToTracks uses.
    void SetTrackMonsterData(std::shared_ptr<const MonsterCustomTrackData> data) { m_trackMonsterData = std::move(data); }

    void LoadFields(const engine::FieldReader& f) override;

private:
    std::shared_ptr<const MonsterCustomTrackData> m_trackMonsterData;
};

}  // namespace Orvane::CustomTrack::MonsterSpawn
