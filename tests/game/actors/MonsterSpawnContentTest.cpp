// The shipped spawn content: the monster data of the tracks (the boss taking MegaZombie's place
// on the first level), the first level's template binding its tracks to it, and the shape of the
// first level's spawn tracks.

#include "game/support/LevelFixture.h"

#include "src/actors/MonsterCustomTrackData.h"
#include "src/actors/MonsterSpawnTrack.h"
#include "src/core/TimelineManager.h"

#include "engine/assets/Assets.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelinePlayer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace gametest {
namespace {

using Orvane::CustomTrack::MonsterSpawn::AbstractMonsterSpawnClip;
using Orvane::CustomTrack::MonsterSpawn::MonsterCustomTrackData;
using Orvane::CustomTrack::MonsterSpawn::MonsterSpawnTrack;
using Orvane::CustomTrack::MonsterSpawn::SpawnZone;
using Orvane::Entity::MonsterType;

class MonsterSpawnContent : public LevelTest {
protected:
    MonsterSpawnContent() : LevelTest(GameAssets()) {}
};

TEST_F(MonsterSpawnContent, EachKindHasItsRecordAndTheFirstLevelsMegaZombieIsTheBoss) {
    const std::map<MonsterType, std::string> common = {{MonsterType::Bat, "data/monsters/bat"},
                                                       {MonsterType::Zombie, "data/monsters/zombie"},
                                                       {MonsterType::ZombieArmored, "data/monsters/armoured_zombie"},
                                                       {MonsterType::MegaZombie, "data/monsters/giant_zombie"}};
    std::map<MonsterType, std::string> level1 = common;
    level1[MonsterType::MegaZombie] = "data/monsters/boss";
    for (const auto& [path, expected] : {std::pair{"data/monsters/MonsterCustomTrackData", common},
                                         std::pair{"data/monsters/MonsterCustomTrackData_Level_1", level1}}) {
        const auto data = engine::Assets::Load<MonsterCustomTrackData>(path);
        for (const auto& [type, record] : expected) {
            const auto entry = data->Find(type);
            ASSERT_TRUE(entry && entry->Data) << path << " " << Orvane::Entity::MonsterTypeName(type);
            EXPECT_EQ(entry->Data->AssetPath(), record) << path;
        }
    }
}

TEST_F(MonsterSpawnContent, TheFirstLevelBindsItsBossTrackToTheBossAndItsTracksFollowTheWaves) {
    Orvane::GameSceneManager& root = LoadLevel("Level_1");
    const engine::TimelinePlayer& player = *root.TimelineManager()->Player();
    const engine::TimelineAsset& timeline = *player.Asset();
    EXPECT_EQ(timeline.Path(), "timelines/level_1");

    int firstWave = 0;
    for (const engine::TimelineTrack* track : timeline.OutputTracks()) {
        const auto* spawnTrack = track->As<MonsterSpawnTrack>();
        if (!spawnTrack) continue;
        const auto record = player.GetBinding(*track).GetRecord<Orvane::Entity::MonsterSO>();
        ASSERT_NE(record, nullptr) << track->Name();
        const MonsterType type = spawnTrack->MonsterType;
        EXPECT_TRUE(type != MonsterType::MegaZombie || record->AssetPath() == "data/monsters/boss") << record->AssetPath();
        for (const engine::TimelineClip& clip : track->Clips()) {
            const auto& behaviour = clip.AssetAs<AbstractMonsterSpawnClip>()->GetSpawnBehaviour();
            // The first heatmap lands after 0.2 s: no walker before it can find its way.
            const double start = clip.Start();
            EXPECT_TRUE(type == MonsterType::Bat || start >= 2.0) << track->Name() << " at " << start;
            EXPECT_TRUE(type != MonsterType::ZombieArmored || start >= 290.0) << "armoured from the second wave: " << start;
            EXPECT_TRUE(type != MonsterType::MegaZombie || (start >= 475.0 && start < 565.0)) << "boss in the last wave: " << start;
            const std::string& tag = behaviour.SpawnPortalTag();
            EXPECT_TRUE(behaviour.SpawnZone() != SpawnZone::Portal || tag == "West" || tag == "East") << track->Name() << " " << tag;
            if (clip.Start() >= 120.0 && clip.Start() < 180.0 && behaviour.SpawnZone() != SpawnZone::Player)
                firstWave += behaviour.EnemyCount();
        }
    }
    EXPECT_GE(firstWave, 8);
    EXPECT_LE(firstWave, 12);
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

}  // namespace
}  // namespace gametest
