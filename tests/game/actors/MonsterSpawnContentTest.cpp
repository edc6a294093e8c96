// The shipped spawn content: the monster data of the tracks (the boss taking MegaZombie's place
// on the first level), the first level's template binding its tracks to it, and the shape of the
// first level's spawn tracks.

#include "game/support/LevelFixture.h"
#include "game/support/SpawnClips.h"

#include "src/actors/MonsterCustomTrackData.h"
#include "src/actors/MonsterSpawnTrack.h"
#include "src/core/PhaseManager.h"
#include "src/core/TimelineManager.h"

#include "engine/assets/Assets.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelinePlayer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace gametest {
namespace {

using Orvane::CustomTrack::MonsterSpawn::MonsterCustomTrackData;
using Orvane::CustomTrack::MonsterSpawn::MonsterSpawnTrack;
using Orvane::CustomTrack::MonsterSpawn::SpawnZone;
using Orvane::Entity::MonsterType;

// Runs on the game's own assets, so a change to the shipped data can fail these tests without any
// change in code.
class MonsterSpawnContent : public LevelTest {
protected:
    MonsterSpawnContent() : LevelTest(GameAssets()) {}
};

TEST_F(MonsterSpawnContent, EachKindHasItsRecordAndTheFirstLevelsMegaZombieIsTheBoss) {
    const std::map<MonsterType, std::string> common = {{MonsterType::Bat, "data/monsters/bat"},
                                                       {MonsterType::Zombie, "data/monsters/zombie"},
                                                       {MonsterType::ZombieArmored, "data/monsters/armoured_zombie"},
                                                       {MonsterType::MegaZombie, "data/monsters/giant_zombie"}};
    // Starts as a copy with one entry replaced, so the first level's data must agree with the
    // common data for the other three kinds.
    std::map<MonsterType, std::string> level1 = common;
    level1[MonsterType::MegaZombie] = "data/monsters/boss";
    for (const auto& [path, expected] : {std::pair{"data/monsters/MonsterCustomTrackData", common},
                                         std::pair{"data/monsters/MonsterCustomTrackData_Level_1", level1}}) {
        const auto data = engine::Assets::Load<MonsterCustomTrackData>(path);
        for (const auto& [type, record] : expected) {
            const auto entry = data->Find(type);
            // Fatal, because the next line dereferences the entry and its data.
            ASSERT_TRUE(entry && entry->Data) << path << " " << Orvane::Entity::MonsterTypeName(type);
            EXPECT_EQ(entry->Data->AssetPath(), record) << path;
        }
    }
}

TEST_F(MonsterSpawnContent, TheFirstLevelBindsItsBossTrackToTheBossAndItsTracksFollowTheWaves) {
    Orvane::GameSceneManager& root = LoadLevel("Level_1");
    EXPECT_EQ(root.TimelineManager()->Player()->Asset()->Path(), "timelines/level_1");
    const Orvane::PhaseAlternation::PhaseManager& phases = *root.PhaseManager();
    // Also fatal: the clips 0, 1 and 2 are dereferenced straight after, so exactly three waves
    // must exist first.
    ASSERT_EQ(phases.InvasionPhaseCount(), 3);
    const engine::TimelineClip& first = *phases.GetCurrentInvasionClip(0);
    const engine::TimelineClip& second = *phases.GetCurrentInvasionClip(1);
    const engine::TimelineClip& last = *phases.GetCurrentInvasionClip(2);

    // Sums the counts of the spawn clips that start within the first wave, leaving out the Player
    // zone.
    int firstWave = 0;
    for (const SpawnClip& spawn : SpawnClipsOf(root)) {
        ExpectShippedSpawnRules(spawn);
        const double start = spawn.clip->Start();
        // Written as "not armoured, or late enough", so clips of other kinds pass at once. A start
        // exactly at the second wave's beginning is accepted.
        EXPECT_TRUE(spawn.type != MonsterType::ZombieArmored || start >= second.Start()) << "armoured from the second wave: " << start;
        // The wave is half-open: a boss clip may start on the wave's first instant but not on its
        // end.
        EXPECT_TRUE(spawn.type != MonsterType::MegaZombie || (start >= last.Start() && start < last.End()))
            << "boss in the last wave: " << start;
        const std::string& tag = spawn.behaviour->SpawnPortalTag();
        // The tag matters only for portal clips; those in other zones pass whatever tag they hold.
        EXPECT_TRUE(spawn.behaviour->SpawnZone() != SpawnZone::Portal || tag == "West" || tag == "East")
            << spawn.track->Name() << " " << tag;
        // The same half-open range decides which clips belong to the first wave. EnemyCount() is
        // added once per clip, so a clip that spawns repeatedly weighs no more here than a burst
        // of the same count.
        if (start >= first.Start() && start < first.End() && spawn.behaviour->SpawnZone() != SpawnZone::Player)
            firstWave += spawn.behaviour->EnemyCount();
    }
    // The accepted size of the first wave is 8 to 12 monsters, both ends included.
    EXPECT_GE(firstWave, 8);
    EXPECT_LE(firstWave, 12);
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

}  // namespace
}  // namespace gametest
