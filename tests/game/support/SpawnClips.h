#pragma once
// For the content tests of the shipped levels: every spawn clip of a loaded level's timeline, with
// the kind of its track and the monster record the level binds to that track.

#include "game/support/LevelFixture.h"

#include "src/actors/MonsterSO.h"
#include "src/actors/MonsterSpawnTrack.h"
#include "src/core/TimelineManager.h"

#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelinePlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace gametest {

struct SpawnClip {
    const engine::TimelineTrack* track = nullptr;
    Orvane::Entity::MonsterType type{};
    std::shared_ptr<const Orvane::Entity::MonsterSO> record;  // null when the track binds none
    const engine::TimelineClip* clip = nullptr;
    const Orvane::CustomTrack::MonsterSpawn::AbstractSpawnBehaviour* behaviour = nullptr;
};

inline std::vector<SpawnClip> SpawnClipsOf(const Orvane::GameSceneManager& root) {
    std::vector<SpawnClip> clips;
    const engine::TimelinePlayer* player = root.TimelineManager() ? root.TimelineManager()->Player() : nullptr;
    if (!player || !player->Asset()) {
        ADD_FAILURE() << "the level has no timeline";
        return clips;
    }
    using Orvane::CustomTrack::MonsterSpawn::AbstractMonsterSpawnClip;
    for (const engine::TimelineTrack* track : player->Asset()->OutputTracks()) {
        const auto* spawnTrack = track->As<Orvane::CustomTrack::MonsterSpawn::MonsterSpawnTrack>();
        if (!spawnTrack) continue;
        const auto record = player->GetBinding(*track).GetRecord<Orvane::Entity::MonsterSO>();
        for (const engine::TimelineClip& clip : track->Clips())
            clips.push_back({track, spawnTrack->MonsterType, record, &clip,
                             &clip.AssetAs<AbstractMonsterSpawnClip>()->GetSpawnBehaviour()});
    }
    return clips;
}

}  // namespace gametest
