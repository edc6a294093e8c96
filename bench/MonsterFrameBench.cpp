// One headless frame of "Level_1" on a 256 x 256 copy of the map (the densities of the shipped
// one) with the timeline paused and many shipped zombies in play: heatmap steering, separation
// queries, wall casts and contact checks, with the miner's life made large enough that the run
// never ends. Two crowds:
//
//   MonsterFrame/Spread1000        1,000 zombies on random open cells of the whole map
//   MonsterFrame/Elevator300       300 zombies on open cells within 5 units of the elevator
//
// The reported time is the time per frame (aim: at most 2 ms on one core for both). "physics_us"
// is the time of the same physics queries a frame makes (per monster: two axis box casts, the
// separation circle and the attack box) issued alone at the monsters' final places, and
// "physicsShare" that time over the frame's.

#include "bench/HeadlessLevel.h"

#include "src/actors/Damageable.h"
#include "src/actors/Monster.h"
#include "src/actors/MonsterSO.h"
#include "src/actors/MonsterSpawnerManager.h"
#include "src/actors/PlayerCharacter.h"
#include "src/core/GameSceneManager.h"
#include "src/core/LayerManager.h"
#include "src/core/TimelineManager.h"
#include "src/defences/Elevator.h"
#include "src/world/EnvironmentGenerator.h"
#include "src/world/WallLayer.h"
#include "src/world/WallType.h"

#include "engine/assets/Assets.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int k_side = 256;
constexpr int k_warmFrames = 30;
constexpr int k_queryPasses = 20;

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The queries one frame of a walking monster makes, at its place now.
void QueryLikeAFrame(const std::vector<Orvane::Entity::Monster*>& monsters, const LayerManager& layers,
                     std::vector<engine::Collider2D*>& scratch) {
    for (const Orvane::Entity::Monster* m : monsters) {
        const engine::BoxCollider2D& box = *m->BoxCollider();
        const engine::Vector3 p = m->GetTransform().Position();
        const engine::Vector2 centre{p.x, p.y};
        benchmark::DoNotOptimize(
            engine::Physics2D::BoxCast(centre, box.Size(), 0.0f, {1.0f, 0.0f}, 0.15f, layers.WallsAndElevator));
        benchmark::DoNotOptimize(
            engine::Physics2D::BoxCast(centre, box.Size(), 0.0f, {0.0f, 1.0f}, 0.15f, layers.WallsAndElevator));
        engine::Physics2D::OverlapCircleAll(centre, 0.8f, layers.Monsters, scratch);
        benchmark::DoNotOptimize(scratch.data());
        benchmark::DoNotOptimize(
            engine::Physics2D::OverlapBox(centre, box.Size() + engine::Vector2{0.2f, 0.2f}, 0.0f, layers.PlayerAndElevator));
    }
}

void MonsterFrame(benchmark::State& state, int count, bool aroundElevator) {
    bench::HeadlessLevel level(bench::AssetsWithLevelSide(k_side), false);
    level.Step();  // the load and the cave content
    Orvane::GameSceneManager* root = Orvane::GameSceneManager::Instance();
    if (!root || !root->Player() || !root->Elevator()) throw std::runtime_error("Level_1 did not load");
    root->TimelineManager()->PauseTimeline();
    for (Orvane::Entity::Monster* m : engine::SceneManager::FindObjectsByType<Orvane::Entity::Monster>())
        m->GetObject().SetActive(false);
    root->Player()->Damageable()->SetMaxLife(1e30f, true);

    const auto zombie = engine::Assets::Load<Orvane::Entity::MonsterSO>("data/monsters/zombie");
    const Orvane::Environment::WallLayer& walls = *root->Environment()->WallLayer();
    const engine::Vector3 elevator = root->Elevator()->GetTransform().Position();
    std::vector<engine::Vector2Int> open;
    for (int y = 0; y < walls.Height(); ++y)
        for (int x = 0; x < walls.Width(); ++x) {
            if (walls.GetWall(x, y) != Orvane::Environment::WallType::None) continue;
            const float dx = x + 0.5f - elevator.x, dy = y + 0.5f - elevator.y;
            if (aroundElevator && dx * dx + dy * dy > 25.0f) continue;
            open.push_back({x, y});
        }
    std::mt19937 rng(23);
    std::uniform_int_distribution<size_t> pick(0, open.size() - 1);
    std::uniform_real_distribution<float> inCell(0.25f, 0.75f);
    std::vector<Orvane::Entity::Monster*> monsters;
    for (int i = 0; i < count; ++i) {
        const engine::Vector2Int c = open[pick(rng)];
        engine::SceneObject* o = root->MonsterSpawnerManager()->SpawnMonsterAtPosition(
            zombie.get(), {static_cast<float>(c.x) + inCell(rng), static_cast<float>(c.y) + inCell(rng)});
        if (!o) throw std::runtime_error("no zombie spawned");
        monsters.push_back(o->GetComponent<Orvane::Entity::Monster>());
    }
    for (int i = 0; i < k_warmFrames; ++i) level.Step();

    const double start = ThreadSeconds();
    for (auto _ : state) level.Step();
    const double perFrame = (ThreadSeconds() - start) / static_cast<double>(state.iterations());

    std::vector<engine::Collider2D*> scratch;
    const double queryStart = ThreadSeconds();
    for (int i = 0; i < k_queryPasses; ++i) QueryLikeAFrame(monsters, *root->LayerManager(), scratch);
    const double perPass = (ThreadSeconds() - queryStart) / k_queryPasses;
    state.counters["physics_us"] = perPass * 1e6;
    state.counters["physicsShare"] = perFrame > 0.0 ? perPass / perFrame : 0.0;
}

}  // namespace

BENCHMARK_CAPTURE(MonsterFrame, Spread1000, 1000, false)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MonsterFrame, Elevator300, 300, true)->Iterations(300)->Unit(benchmark::kMicrosecond);
