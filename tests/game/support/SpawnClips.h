#pragma once
// For the content tests of the shipped levels: every spawn clip of a loaded level's timeline, with
// the kind of its track and the monster record the level binds to that track, and the rules every
// shipped spawn clip keeps.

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
    std::shared_ptr<const Orvane::Entity::MonsterSO> record;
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
        if (!record) {
            ADD_FAILURE() << "the track " << track->Name() << " binds no monster record";
            continue;
        }
        for (const engine::TimelineClip& clip : track->Clips())
            clips.push_back({track, spawnTrack->MonsterType, record, &clip,
                             &clip.AssetAs<AbstractMonsterSpawnClip>()->GetSpawnBehaviour()});
    }
    return clips;
}

// The boss takes the MegaZombie's place, and no walker comes before the first heatmap lands (after
// 0.2 s), without which it cannot find its way.
inline void ExpectShippedSpawnRules(const SpawnClip& spawn) {
    using Orvane::Entity::MonsterType;
    EXPECT_TRUE(spawn.type != MonsterType::MegaZombie || spawn.record->AssetPath() == "data/monsters/boss")
        << spawn.record->AssetPath();
    EXPECT_TRUE(spawn.type == MonsterType::Bat || spawn.clip->Start() >= 2.0) << spawn.track->Name() << " at " << spawn.clip->Start();
}

}  // namespace gametest
