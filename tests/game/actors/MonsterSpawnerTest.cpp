// The spawner: the lines of the spawn box, the ring just outside the view (flyers anywhere on it,
// walkers only where the target can be reached), the weighted choice of a line, the portals by tag
// with their counts and bumps, and what a missing record, template or tag gives.

#include "game/support/LevelFixture.h"

#include "src/actors/MonsterSO.h"
#include "src/actors/MonsterSpawnerManager.h"
#include "src/actors/SpawnLines.h"
#include "src/actors/SpawnPortal.h"
#include "src/core/CameraManager.h"
#include "src/core/PhaseManager.h"
#include "src/core/PoolSystem.h"
#include "src/data/EnvironmentGeneratorSO.h"
#include "src/world/LayerNavigation.h"

#include "engine/assets/Assets.h"
#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace gametest {
namespace {

using Orvane::MonsterSpawnerManager;
using Orvane::SpawnPortal;
using Orvane::Entity::MonsterSO;
using Orvane::PhaseAlternation::Phase;
using SpawnBorder = MonsterSpawnerManager::SpawnBorder;

std::shared_ptr<const MonsterSO> Monster(const std::string& name) {
    return engine::Assets::Load<MonsterSO>("data/monsters/" + name);
}

std::shared_ptr<Orvane::Environment::EnvironmentGeneratorSO> Box(int width, int height, engine::Vector2Int spawn) {
    auto data = std::make_shared<Orvane::Environment::EnvironmentGeneratorSO>();
    data->Width = width;
    data->Height = height;
    data->SpawnSize = spawn;
    return data;
}

class MonsterSpawnerTest : public LevelTest {
protected:
    // A spawner alone in a scene: what needs no level.
    MonsterSpawnerManager& LoneSpawner() {
        return engine::SceneManager::CreateScene("Spawner").CreateObject("Spawner").AddComponent<MonsterSpawnerManager>();
    }

    static SpawnPortal& Portal(const std::string& name) {
        for (SpawnPortal* portal : engine::SceneManager::FindObjectsByType<SpawnPortal>())
            if (portal->GetObject().Name() == name) return *portal;
        throw std::runtime_error("no portal " + name);
    }
};

struct BoxCase {
    int width, height;
    engine::Vector2Int spawn;
    int left, right, bottom, top;
};

TEST_F(MonsterSpawnerTest, TheBoxLinesRunThroughTheCentresOfTheSpawnAreasBorderCells) {
    for (const BoxCase c : {BoxCase{64, 64, {6, 6}, 29, 34, 29, 34}, BoxCase{20, 20, {5, 4}, 8, 12, 8, 11},
                            BoxCase{40, 60, {6, 6}, 17, 22, 27, 32}, BoxCase{21, 9, {3, 1}, 9, 11, 4, 4}}) {
        MonsterSpawnerManager& spawner = LoneSpawner();
        spawner.SetSpawnLineAroundSpawn(*Box(c.width, c.height, c.spawn));
        const float l = c.left + 0.5f, r = c.right + 0.5f, b = c.bottom + 0.5f, t = c.top + 0.5f;
        const std::string label = std::to_string(c.width) + " x " + std::to_string(c.height);
        EXPECT_EQ(spawner.SpawnBorderTop().From, engine::Vector3(l, t, 0.5f)) << label;
        EXPECT_EQ(spawner.SpawnBorderTop().To, engine::Vector3(r, t, 0.5f)) << label;
        EXPECT_EQ(spawner.SpawnBorderBottom().From, engine::Vector3(l, b, 0.5f)) << label;
        EXPECT_EQ(spawner.SpawnBorderBottom().To, engine::Vector3(r, b, 0.5f)) << label;
        EXPECT_EQ(spawner.SpawnBorderLeft().From, engine::Vector3(l, b, 0.5f)) << label;
        EXPECT_EQ(spawner.SpawnBorderLeft().To, engine::Vector3(l, t, 0.5f)) << label;
        EXPECT_EQ(spawner.SpawnBorderRight().From, engine::Vector3(r, b, 0.5f)) << label;
        EXPECT_EQ(spawner.SpawnBorderRight().To, engine::Vector3(r, t, 0.5f)) << label;
    }
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Info, "Spawn lines set around the 5 x 4 spawn area: columns 8 to 12, rows 8 to 11"));
}

// Lines of 12 and 4 cells: weights 144 and 16, nine in ten on the longer one.
TEST_F(MonsterSpawnerTest, ALineIsChosenByItsSquaredLength) {
    MonsterSpawnerManager& spawner = LoneSpawner();
    spawner.SetSpawnLineAroundSpawn(*Box(40, 40, {13, 5}));
    const float top = spawner.SpawnBorderTop().From.y, left = spawner.SpawnBorderLeft().From.x;
    ASSERT_FLOAT_EQ(spawner.SpawnBorderTop().Lenght(), 12.0f);
    ASSERT_FLOAT_EQ(spawner.SpawnBorderLeft().Lenght(), 4.0f);

    const int count = 2000;
    const auto monsters = spawner.SpawnMonstersAroundElevator(Monster("walker").get(), SpawnBorder::Top | SpawnBorder::Left, count);
    ASSERT_EQ(monsters.size(), static_cast<size_t>(count));
    int onTop = 0;
    for (const engine::SceneObject* m : monsters) {
        const engine::Vector3 p = m->GetTransform().Position();
        EXPECT_EQ(p.z, 0.0f);
        if (p.y == top && p.x != left) ++onTop;
        else EXPECT_EQ(p.x, left);
    }
    EXPECT_NEAR(static_cast<double>(onTop) / count, 0.9, 0.03);
}

TEST_F(MonsterSpawnerTest, TopAndLeftOutsideTheViewAreTwoLinesMeetingAtTheTopLeftCorner) {
    Orvane::GameSceneManager& root = LoadLevel("Level_Test");
    engine::Vector3 topLeft, topRight, bottomLeft, bottomRight;
    root.CameraManager()->GetSpawnBounds(topLeft, topRight, bottomLeft, bottomRight);

    // Flyers are never filtered: the whole ring is used, inside the map or not.
    const int count = 300;
    const auto monsters = root.MonsterSpawnerManager()->SpawnMonstersOutsideCameraBounds(
        Monster("flyer").get(), SpawnBorder::Top | SpawnBorder::Left, count);
    ASSERT_EQ(monsters.size(), static_cast<size_t>(count));
    int onTop = 0, onLeft = 0;
    for (const engine::SceneObject* m : monsters) {
        const engine::Vector3 p = m->GetTransform().Position();
        const bool top = p.y == topLeft.y && p.x >= topLeft.x && p.x <= topRight.x;
        const bool left = p.x == topLeft.x && p.y >= bottomLeft.y && p.y <= topLeft.y;
        EXPECT_TRUE(top || left) << p.x << ", " << p.y;
        onTop += top;
        onLeft += left;
    }
    EXPECT_GT(onTop, 0);
    EXPECT_GT(onLeft, 0);
}

// The fixture's camera has no view, so the ring is the cells just around the camera's point; only
// the spawn area (columns and rows 8 to 11) is open, everything around it is rock.
TEST_F(MonsterSpawnerTest, WalkersArePlacedOnlyWhereTheRingLeadsToTheTarget) {
    Orvane::GameSceneManager& root = LoadLevel("Level_Test");
    Step(2);
    ASSERT_GT(root.Environment()->LayerNavigation()->StoredBuildCount(), 0);
    MonsterSpawnerManager& spawner = *root.MonsterSpawnerManager();
    engine::Transform& camera = root.CameraManager()->GetTransform();
    const MonsterSO* walker = Monster("walker").get();
    const SpawnBorder all = Orvane::CustomTrack::MonsterSpawn::k_allBorders;

    // The ring from (7.5, 9.5) to (8.5, 10.5): of its top line only the open cell (8, 10) is kept,
    // from its left edge plus the wall margin to the line's end; the left line is all rock.
    camera.SetPosition({8.0f, 10.0f, -10.0f});
    const auto monsters = spawner.SpawnMonstersOutsideCameraBounds(walker, SpawnBorder::Top | SpawnBorder::Left, 40);
    ASSERT_EQ(monsters.size(), 40u);
    for (const engine::SceneObject* m : monsters) {
        const engine::Vector3 p = m->GetTransform().Position();
        EXPECT_EQ(p.y, 10.5f);
        EXPECT_GE(p.x, 8.1f);
        EXPECT_LE(p.x, 8.5f);
    }

    // A ring in the rock of the map's corner, cut off from the miner: no walker at all; flyers
    // are never filtered, also outside the map.
    camera.SetPosition({0.5f, 0.5f, -10.0f});
    EXPECT_TRUE(spawner.SpawnMonstersOutsideCameraBounds(walker, all, 20).empty());
    const auto flyers = spawner.SpawnMonstersOutsideCameraBounds(Monster("flyer").get(), all, 20);
    EXPECT_EQ(flyers.size(), 20u);
    EXPECT_EQ(spawner.GetPool(walker->Prefab()).CountAll(), 60u);
}

TEST_F(MonsterSpawnerTest, AWalkerNeedsItsColliderAndItsWallMarginAlongALine) {
    const engine::Vector2 size = Orvane::SpawnLines::MonsterBoundsSize(*Monster("boxed"));
    EXPECT_FLOAT_EQ(size.x, 0.9f);
    EXPECT_FLOAT_EQ(size.y, 0.7f);
    // A template without a monster on it: the margin alone.
    const engine::Vector2 plain = Orvane::SpawnLines::MonsterBoundsSize(*Monster("walker"));
    EXPECT_FLOAT_EQ(plain.x, 0.1f);
    EXPECT_FLOAT_EQ(plain.y, 0.1f);
}

TEST_F(MonsterSpawnerTest, MissingRecordTemplateTagBorderOrCountPlacesNothing) {
    Orvane::GameSceneManager& root = LoadLevel("Level_Portals");
    MonsterSpawnerManager& spawner = *root.MonsterSpawnerManager();
    const MonsterSO* walker = Monster("walker").get();
    const MonsterSO* noPrefab = Monster("no_prefab").get();
    const SpawnBorder all = Orvane::CustomTrack::MonsterSpawn::k_allBorders;

    EXPECT_TRUE(spawner.SpawnMonstersOutsideCameraBounds(nullptr, all, 3).empty());
    EXPECT_TRUE(spawner.SpawnMonstersOutsideCameraBounds(noPrefab, all, 3).empty());
    EXPECT_TRUE(spawner.SpawnMonstersOutsideCameraBounds(Monster("flyer").get(), SpawnBorder::None, 3).empty());
    EXPECT_TRUE(spawner.SpawnMonstersOutsideCameraBounds(Monster("flyer").get(), all, 0).empty());
    EXPECT_TRUE(spawner.SpawnMonstersAroundElevator(nullptr, all, 3).empty());
    EXPECT_TRUE(spawner.SpawnMonstersAroundElevator(noPrefab, all, 3).empty());
    EXPECT_TRUE(spawner.SpawnMonstersAroundElevator(walker, SpawnBorder::None, 3).empty());
    EXPECT_TRUE(spawner.SpawnMonstersAroundElevator(walker, all, -2).empty());
    EXPECT_TRUE(spawner.SpawnMonstersAtPortal(nullptr, "West", 3).empty());
    EXPECT_TRUE(spawner.SpawnMonstersAtPortal(noPrefab, "West", 3).empty());
    EXPECT_TRUE(spawner.SpawnMonstersAtPortal(walker, "North", 3).empty());
    EXPECT_EQ(spawner.SpawnMonsterAtPosition(nullptr, {10.5f, 10.5f}), nullptr);
    EXPECT_EQ(spawner.SpawnMonsterAtPosition(noPrefab, {10.5f, 10.5f}), nullptr);
    EXPECT_EQ(spawner.GetPool(walker->Prefab()).CountAll(), 0u);

    // The cave monsters' call places one at the point, at depth 0.
    const engine::SceneObject* one = spawner.SpawnMonsterAtPosition(walker, {10.5f, 12.5f});
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->GetTransform().Position(), engine::Vector3(10.5f, 12.5f, 0.0f));
}

TEST_F(MonsterSpawnerTest, TheFirstPortalOfATagServesAndTheOthersAreReported) {
    Orvane::GameSceneManager& root = LoadLevel("Level_Portals");
    EXPECT_EQ(CountWith(m_log, "Several portals have the tag: West"), 1u);
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Error, "Several portals have the tag: West"));
    EXPECT_EQ(ErrorCount(m_log), 1u);

    const auto monsters = root.MonsterSpawnerManager()->SpawnMonstersAtPortal(Monster("walker").get(), "West", 3);
    ASSERT_EQ(monsters.size(), 3u);
    for (const engine::SceneObject* m : monsters) EXPECT_EQ(m->GetTransform().Position(), engine::Vector3(3.5f, 10.5f, 0.0f));
}

TEST_F(MonsterSpawnerTest, APortalCountsDownAndBumpsOnlyDuringAnInvasion) {
    Orvane::GameSceneManager& root = LoadLevel("Level_Portals");
    MonsterSpawnerManager& spawner = *root.MonsterSpawnerManager();
    SpawnPortal& east = Portal("PortalEast");
    auto& animator = *east.GetObject().GetComponent<engine::Animator>();
    auto& count = *east.GetObject().FindChild("Count")->GetComponent<engine::TextLabel>();

    // The first mining phase forecast nothing for it: closed, "0"; the editor label is hidden.
    EXPECT_EQ(east.MonsterLeft(), 0);
    EXPECT_FALSE(animator.GetBool("b_open"));
    EXPECT_EQ(count.Text(), "0");
    EXPECT_FALSE(east.GetObject().FindChild("Label")->GetComponent<engine::TextLabel>()->Enabled());

    // Mining: the monsters come out, the portal is left alone.
    ASSERT_EQ(spawner.SpawnMonstersAtPortal(Monster("walker").get(), "East", 4).size(), 4u);
    EXPECT_EQ(east.MonsterLeft(), 0);
    EXPECT_FALSE(animator.IsTriggerSet("t_bump"));

    // Invasion: four down (below the forecast of 0) and a bump.
    root.PhaseManager()->StartPhase(Phase::InvasionPhase);
    const auto monsters = spawner.SpawnMonstersAtPortal(Monster("walker").get(), "East", 4);
    ASSERT_EQ(monsters.size(), 4u);
    for (const engine::SceneObject* m : monsters) EXPECT_EQ(m->GetTransform().Position(), engine::Vector3(16.5f, 10.5f, 0.0f));
    EXPECT_EQ(east.MonsterLeft(), -4);
    EXPECT_EQ(count.Text(), "-4");
    EXPECT_TRUE(animator.IsTriggerSet("t_bump"));
    EXPECT_EQ(Portal("PortalWest").MonsterLeft(), 0);
    EXPECT_EQ(spawner.GetPool(Monster("walker")->Prefab()).CountAll(), 8u);

    // Each monster is one bump, each shown.
    east.MonsterSpawn();
    EXPECT_EQ(count.Text(), "-5");

    // The next mining phase sets the forecast again.
    root.PhaseManager()->StartPhase(Phase::MiningPhase);
    EXPECT_EQ(east.MonsterLeft(), 0);
    EXPECT_EQ(count.Text(), "0");
    EXPECT_FALSE(animator.GetBool("b_open"));
}

TEST_F(MonsterSpawnerTest, ADestroyedPortalReleasesNothing) {
    Orvane::GameSceneManager& root = LoadLevel("Level_Portals");
    Portal("PortalEast").GetObject().Destroy();
    Step();
    EXPECT_TRUE(root.MonsterSpawnerManager()->SpawnMonstersAtPortal(Monster("walker").get(), "East", 2).empty());
}

class ShippedPortalTest : public MonsterSpawnerTest {
protected:
    ShippedPortalTest() { m_assetDir = GameAssets(); }
};

// Level_1's portals sit in tunnels carved to the spawn area: walkers that come out of them can
// walk to the miner there during mining and to the elevator during an invasion.
TEST_F(ShippedPortalTest, TheFirstLevelsPortalsOpenOntoTheSpawnArea) {
    Orvane::GameSceneManager& root = LoadLevel("Level_1");
    const Orvane::Environment::LayerNavigation& navigation = *root.Environment()->LayerNavigation();
    std::vector<std::string> tags;
    std::vector<engine::Vector2Int> cells;
    for (const SpawnPortal* portal : engine::SceneManager::FindObjectsByType<SpawnPortal>()) {
        tags.push_back(portal->PortalTag());
        cells.push_back(engine::Vector2Int::FloorToInt(portal->GetTransform().Position().XY()));
        // Open, showing the first wave's forecast.
        const int forecast = root.PhaseManager()->GetMonsterCountInPhase(portal->PortalTag());
        EXPECT_GT(forecast, 0) << portal->PortalTag();
        EXPECT_EQ(portal->MonsterLeft(), forecast);
        EXPECT_EQ(portal->GetObject().FindChild("Portal")->FindChild("Count")->GetComponent<engine::TextLabel>()->Text(),
                  std::to_string(forecast));
    }
    EXPECT_EQ(tags, (std::vector<std::string>{"West", "East"}));

    auto connected = [&] {
        std::vector<bool> out;
        for (const engine::Vector2Int cell : cells) out.push_back(navigation.IsTileConnectedToPlayer(cell));
        return out;
    };
    const int64_t builds = navigation.StoredBuildCount();
    Step(2);
    ASSERT_GT(navigation.StoredBuildCount(), builds);
    EXPECT_EQ(connected(), (std::vector<bool>{true, true})) << "to the miner";

    root.PhaseManager()->StartPhase(Phase::InvasionPhase);
    const int64_t before = navigation.StoredBuildCount();
    for (int i = 0; i < 8 && navigation.StoredBuildCount() < before + 2; ++i) Step();
    ASSERT_GE(navigation.StoredBuildCount(), before + 2);
    EXPECT_EQ(connected(), (std::vector<bool>{true, true})) << "to the elevator";
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

// The portal's look: closed, open, and a bump that comes back to whichever it was.
TEST_F(ShippedPortalTest, ThePortalOpensClosesAndBumps) {
    LoadLevel("Level_1");
    engine::SceneObject& look = *Portal("PortalWest").GetObject().FindChild("Portal");
    engine::Animator& animator = *look.GetComponent<engine::Animator>();
    const engine::SpriteRenderer& sprite = *look.FindChild("Look")->GetComponent<engine::SpriteRenderer>();
    auto shown = [&] { return sprite.GetSprite() ? sprite.GetSprite()->Name() : std::string(); };
    animator.SetBool("b_open", false);  // the first wave's forecast opened it
    Step();
    EXPECT_TRUE(animator.IsInState("Closed"));
    EXPECT_EQ(shown(), "portal_closed");

    animator.SetBool("b_open", true);
    Step();
    EXPECT_TRUE(animator.IsInState("Open"));
    EXPECT_EQ(shown(), "portal_open");
    animator.SetTrigger("t_bump");
    Step();
    EXPECT_TRUE(animator.IsInState("Bump"));
    Step(2);
    EXPECT_TRUE(animator.IsInState("Open"));

    animator.SetBool("b_open", false);
    Step();
    EXPECT_TRUE(animator.IsInState("Closed"));
    animator.SetTrigger("t_bump");
    Step();
    EXPECT_TRUE(animator.IsInState("Bump"));
    Step(2);
    EXPECT_TRUE(animator.IsInState("Closed"));
    EXPECT_EQ(shown(), "portal_closed");
    EXPECT_EQ(m_log.Count(engine::LogLevel::Warning), 0u);
}

}  // namespace
}  // namespace gametest
