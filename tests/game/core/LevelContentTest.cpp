// The shipped second and third levels load clean and keep the shape of a level: a bigger ground
// than the first, more waves, the boss (and only it) in the last wave, every portal clip naming a
// portal of the scene, no walker before the first heatmap, and tower slots inside the spawn area
// close to the elevator.

#include "game/support/LevelFixture.h"
#include "game/support/SpawnClips.h"

#include "src/actors/MonsterSpawnTrack.h"
#include "src/actors/SpawnPortal.h"
#include "src/core/PhaseManager.h"
#include "src/core/TimelineManager.h"
#include "src/data/EnvironmentGeneratorSO.h"
#include "src/defences/Elevator.h"
#include "src/defences/TowerSlot.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelinePlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>

namespace gametest {
namespace {

using Orvane::CustomTrack::MonsterSpawn::SpawnZone;
using Orvane::Entity::MonsterType;

struct LevelShape {
    const char* scene;
    const char* timeline;
    int waves;
    int portals;
    int slots;
    int bosses;
};

void PrintTo(const LevelShape& shape, std::ostream* os) { *os << shape.scene; }

class LevelContent : public LevelTest, public ::testing::WithParamInterface<LevelShape> {
protected:
    LevelContent() : LevelTest(GameAssets()) {}
};

TEST_P(LevelContent, LoadsCleanWithItsWavesPortalsSlotsAndTheBossInTheLastWave) {
    const LevelShape& shape = GetParam();
    Orvane::GameSceneManager& root = LoadLevel(shape.scene);
    EXPECT_EQ(root.TimelineManager()->Player()->Asset()->Path(), shape.timeline);

    const Orvane::PhaseAlternation::PhaseManager& phases = *root.PhaseManager();
    ASSERT_EQ(phases.InvasionPhaseCount(), shape.waves);
    const engine::TimelineClip* last = phases.GetCurrentInvasionClip(shape.waves - 1);
    ASSERT_NE(last, nullptr);

    std::set<std::string> tags;
    for (const auto* portal : engine::SceneManager::FindObjectsByType<Orvane::SpawnPortal>())
        tags.insert(portal->PortalTag());
    EXPECT_EQ(static_cast<int>(tags.size()), shape.portals);

    int bosses = 0;
    std::set<std::string> used;
    for (const SpawnClip& spawn : SpawnClipsOf(root)) {
        ExpectShippedSpawnRules(spawn);
        const double start = spawn.clip->Start();
        if (spawn.type == MonsterType::MegaZombie) {
            EXPECT_GE(start, last->Start()) << "boss before the last wave";
            EXPECT_LT(start, last->End()) << "boss after the last wave";
            bosses += spawn.behaviour->EnemyCount();
        }
        if (spawn.behaviour->SpawnZone() != SpawnZone::Portal) continue;
        EXPECT_EQ(tags.count(spawn.behaviour->SpawnPortalTag()), 1u) << spawn.track->Name() << " " << spawn.behaviour->SpawnPortalTag();
        used.insert(spawn.behaviour->SpawnPortalTag());
    }
    EXPECT_EQ(bosses, shape.bosses);
    EXPECT_EQ(used, tags) << "a portal no clip uses";

    // Slots stand inside the spawn area (the one room with no rock at the start), within reach
    // of the elevator; the ground is larger than the first level's 40 x 60.
    const Orvane::Environment::EnvironmentGeneratorSO& ground = *root.EnvironmentData();
    EXPECT_GT(ground.Width * ground.Height, 40 * 60);
    const float left = static_cast<float>(ground.Width / 2 - ground.SpawnSize.x / 2);
    const float bottom = static_cast<float>(ground.Height / 2 - ground.SpawnSize.y / 2);
    ASSERT_NE(root.Elevator(), nullptr);
    const engine::Vector3 elevator = root.Elevator()->GetTransform().Position();
    int slots = 0;
    for (const auto* slot : engine::SceneManager::FindObjectsByType<Orvane::Construction::Tower::TowerSlot>()) {
        const engine::Vector3 p = slot->GetTransform().Position();
        const std::string& name = slot->GetObject().Name();
        EXPECT_GE(p.x - 0.8f, left) << name;
        EXPECT_LE(p.x + 0.8f, left + static_cast<float>(ground.SpawnSize.x)) << name;
        EXPECT_GE(p.y - 0.8f, bottom) << name;
        EXPECT_LE(p.y + 0.8f, bottom + static_cast<float>(ground.SpawnSize.y)) << name;
        EXPECT_LE(std::hypot(p.x - elevator.x, p.y - elevator.y), 4.0f) << name;
        ++slots;
    }
    EXPECT_EQ(slots, shape.slots);
    EXPECT_EQ(ErrorCount(m_log), 0u);
    EXPECT_EQ(m_log.Count(engine::LogLevel::Warning), 0u);
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelContent,
                         ::testing::Values(LevelShape{"Level_2", "timelines/level_2", 4, 3, 3, 1},
                                           LevelShape{"Level_3", "timelines/level_3", 5, 4, 4, 2}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace gametest
