// The monsters' frame: walking monsters of the shipped zombie template in a 256 x 256 level, each
// frame steering down the navigation heatmap, querying its neighbours for the separation, casting
// its box against the walls and checking for the miner or the elevator in reach. Two layouts:
//   Spread: 1,000 zombies on random open cells of a level opened into 3-row corridors joined by
//           vertical passages (about three cells in four open), walking to the miner;
//   Crowd:  300 zombies within 5 units of the elevator, all pressing into the spawn area.
// One iteration is one whole headless engine frame (the level's interface, timeline and world
// included). Beside each figure, its reference: the same level and frame with no monster. The
// counter "physics_share" is the part of the frame spent inside physics queries, measured in a
// second pass with the query timer on (the timer itself costs a little, so the frame figure comes
// from the first pass). The level timeline is paused (no spawn clip, no phase change) and the
// miner and the elevator are made unkillable and the miner's pickaxes are put away (no kill, no
// level-up cards pausing the game), so every measured frame plays.
// Spread1000/BurningAndFrozen is Spread with every zombie carrying a burn and an ice slow-down for
// the whole run (a long slow-down and a faint burn, so that none ends and none dies).

#include "bench/HeadlessLevel.h"

#include "src/actors/Damageable.h"
#include "src/actors/Monster.h"
#include "src/actors/MonsterSO.h"
#include "src/actors/MonsterSpawnerManager.h"
#include "src/actors/PickaxesHolder.h"
#include "src/actors/PlayerCharacter.h"
#include "src/core/GameSceneManager.h"
#include "src/core/TimelineManager.h"
#include "src/defences/ElementalBaseStatsSO.h"
#include "src/defences/ElementalEffectManager.h"
#include "src/defences/ElementalEffectsList.h"
#include "src/defences/Elevator.h"
#include "src/world/EnvironmentGenerator.h"
#include "src/world/WallLayer.h"

#include "engine/assets/Assets.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int k_side = 256;
constexpr int k_settleFrames = 30;
constexpr int k_timedFrames = 120;

// The 256 x 256 copy of the assets whose Level_1 scene also carries the corridor overrides.
const std::string& CorridorAssets() {
    static const std::string dir = [] {
        const std::string assets = bench::AssetsWithLevelSide(k_side);
        const std::string file = assets + "/scenes/Level_1.json";
        nlohmann::json scene;
        std::ifstream(file) >> scene;
        // The shipped scene places the miner, the elevator and the portals around the centre of its
        // 40 x 60 map: move them to the centre of this one.
        const float dx = k_side / 2.0f - 20.0f, dy = k_side / 2.0f - 30.0f;
        for (auto& object : scene["objects"])
            if (object.contains("position")) {
                object["position"][0] = object["position"][0].get<float>() + dx;
                object["position"][1] = object["position"][1].get<float>() + dy;
            }
        int n = 0;
        const auto open = [&](float x0, float y0, float x1, float y1) {
            const std::string name = "Open" + std::to_string(n++);
            scene["objects"].push_back({
                {"name", name},
                {"position", {(x0 + x1) / 2, (y0 + y1) / 2}},
                {"components",
                 {{{"type", "BoxCollider2D"}, {"fields", {{"size", {x1 - x0, y1 - y0}}, {"isTrigger", true}}}},
                  {{"type", "BlockOverride"},
                   {"fields", {{"m_surface", {{"component", name}, {"type", "BoxCollider2D"}}}, {"m_wallType", "None"}}}}}},
            });
        };
        for (int y = 3; y + 3 < k_side - 2; y += 4) open(3, static_cast<float>(y), k_side - 3, static_cast<float>(y + 3));
        for (int x = 8; x + 2 < k_side - 3; x += 16) open(static_cast<float>(x), 3, static_cast<float>(x + 2), k_side - 3);
        std::ofstream(file) << scene.dump(1);
        return assets;
    }();
    return dir;
}

enum class Layout { None, Spread, Crowd };

void MonsterFrame(benchmark::State& state, Layout layout, int count, bool elements = false) {
    bench::HeadlessLevel level(CorridorAssets(), false);
    for (int i = 0; i < 3; ++i) level.Step();
    Orvane::GameSceneManager* root = Orvane::GameSceneManager::Instance();
    if (!root || !root->Player() || !root->Elevator() || !root->Environment() || !root->MonsterSpawnerManager() ||
        !root->TimelineManager()) {
        state.SkipWithError("Level_1 did not start");
        return;
    }
    root->TimelineManager()->PauseTimeline();  // no spawn clip and no phase change while measured
    root->Player()->Damageable()->SetMaxLife(1e30f, true);
    root->Elevator()->Damageable()->SetMaxLife(1e30f, true);
    // No kill, so no level-up whose cards would pause the game in the measured frames.
    if (auto* pickaxes = root->Player()->GetComponentInChildren<Orvane::Entity::Player::Pickaxe::PickaxesHolder>())
        pickaxes->GetObject().SetActive(false);

    const auto zombie = std::dynamic_pointer_cast<const Orvane::Entity::MonsterSO>(engine::Assets::LoadRecord("data/monsters/zombie"));
    if (layout != Layout::None && (!zombie || !zombie->Prefab())) {
        state.SkipWithError("no zombie record with a template");
        return;
    }

    const Orvane::Environment::WallLayer& walls = *root->Environment()->WallLayer();
    const engine::Vector3 elevator = root->Elevator()->GetTransform().Position();
    std::mt19937 rng(11);
    std::vector<engine::Vector2Int> open;
    for (int y = 1; y < k_side - 1; ++y)
        for (int x = 1; x < k_side - 1; ++x) {
            if (walls.GetWall(x, y) != Orvane::Environment::WallType::None) continue;
            const float dx = x + 0.5f - elevator.x, dy = y + 0.5f - elevator.y;
            if (layout == Layout::Crowd && dx * dx + dy * dy > 25.0f) continue;
            open.push_back({x, y});
        }
    std::uniform_int_distribution<size_t> pick(0, open.empty() ? 0 : open.size() - 1);
    std::uniform_real_distribution<float> jitter(0.2f, 0.8f);
    int placed = 0;
    if (elements && root->ElementalEffectManager()) {
        auto stats = std::make_shared<Orvane::Environment::ElementalBaseStatsSO>();
        stats->SpeedLooseDuration = 1e6f;
        stats->DamagePerSeconds = 1e-4f;
        root->ElementalEffectManager()->SetBaseStats(stats);
        root->ElementalEffectManager()->Initialize();
    }
    const auto fireAndIce = std::make_shared<Orvane::Elements::ElementalEffectsList>(Orvane::Elements::ElementalEffectsList::Effects{
        std::make_shared<Orvane::Elements::FireEffect>(), std::make_shared<Orvane::Elements::IceEffect>()});
    for (int i = 0; layout != Layout::None && i < count && !open.empty(); ++i) {
        const engine::Vector2Int c = open[pick(rng)];
        engine::SceneObject* o =
            root->MonsterSpawnerManager()->SpawnMonsterAtPosition(zombie.get(), {c.x + jitter(rng), c.y + jitter(rng)});
        if (!o) continue;
        ++placed;
        if (auto* monster = elements ? o->GetComponent<Orvane::Entity::Monster>() : nullptr)
            monster->TakeDamage(0.0f, static_cast<Orvane::Entity::Entity*>(nullptr), engine::Vector2{}, 0.0f, fireAndIce->Clone(monster));
    }
    for (int i = 0; i < k_settleFrames; ++i) level.Step();

    double measured = 0.0;
    int64_t frames = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        for (int i = 0; i < k_timedFrames; ++i) level.Step();
        measured += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        frames += k_timedFrames;
    }

    // Second pass, with the query timer on, for the share of the frame spent in physics.
    engine::Physics2D::ResetQueryTiming();
    engine::Physics2D::SetQueryTiming(true);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < k_timedFrames; ++i) level.Step();
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    engine::Physics2D::SetQueryTiming(false);
    const engine::Physics2D::QueryTiming physics = engine::Physics2D::QueryTimingTotals();

    state.counters["monsters"] = placed;
    if (elements) {
        int carrying = 0;
        for (const Orvane::Entity::Monster* m : engine::SceneManager::FindObjectsByType<Orvane::Entity::Monster>())
            carrying += m->CurrentEffects().size() == 2 ? 1 : 0;
        state.counters["burning_and_frozen"] = carrying;
    }
    state.counters["time_scale"] = engine::Time::TimeScale();
    state.counters["physics_share"] = total > 0 ? physics.seconds / total : 0.0;
    state.counters["queries_per_frame"] = static_cast<double>(physics.queries) / k_timedFrames;
    state.counters["us_per_frame"] = frames > 0 ? measured / static_cast<double>(frames) * 1e6 : 0.0;
}

}  // namespace

BENCHMARK_CAPTURE(MonsterFrame, Spread, Layout::Spread, 1000)->Name("Monsters/Spread1000")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MonsterFrame, SpreadElements, Layout::Spread, 1000, true)->Name("Monsters/Spread1000/BurningAndFrozen")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MonsterFrame, SpreadReference, Layout::None, 0)->Name("Monsters/Spread1000/NoMonsterReference")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MonsterFrame, Crowd, Layout::Crowd, 300)->Name("Monsters/Crowd300")->Iterations(3)->Unit(benchmark::kMillisecond);
