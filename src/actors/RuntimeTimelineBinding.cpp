/*
 * Looks up the monster data for each spawn track of the player's timeline and sets it as that
 * track's binding.
 */
#include "src/actors/RuntimeTimelineBinding.h"

#include "src/actors/MonsterSpawnTrack.h"

#include "engine/timeline/TrackBinding.h"

namespace Orvane::CustomTrack::MonsterSpawn {

void RuntimeTimelineBinding::LoadFields(const engine::FieldReader& f) { f.Read("m_trackMonsterData", m_trackMonsterData); }

std::optional<MonsterData> RuntimeTimelineBinding::GetMonsterTrackData(const MonsterSpawnTrack& track) const {
    if (!m_trackMonsterData) return std::nullopt;
    std::optional<MonsterData> entry = m_trackMonsterData->Find(track.MonsterType);
    // An unknown kind gives an empty entry rather than nullopt, so BindPrefabToTracks can tell it
    // from missing track data: the first clears the track's binding, the second leaves the binding
    // as it was.
    return entry ? entry : MonsterData{};
}

void RuntimeTimelineBinding::BindPrefabToTracks(engine::TimelinePlayer& player) {
    const std::shared_ptr<const engine::TimelineAsset>& timeline = player.Asset();
    if (!timeline) return;
    for (const engine::TimelineTrack* track : timeline->OutputTracks()) {
        const auto* spawnTrack = track->As<MonsterSpawnTrack>();
        if (!spawnTrack) continue;
        const std::optional<MonsterData> entry = GetMonsterTrackData(*spawnTrack);
        if (!entry) continue;
        player.SetBinding(*track, entry->Data ? engine::TrackBinding(entry->Data) : engine::TrackBinding());
    }
}

}  // namespace Orvane::CustomTrack::MonsterSpawn
