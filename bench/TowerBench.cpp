// The towers' frame: 20 towers of the three shipped kinds (7 single target, 7 splash, 6 spray) on
// the first level, each over its own crowd of 50 zombies. The towers are built in one frame with
// one interval (1 s in a copy of the assets), so they all fire in the same frames; one iteration
// steps untimed to the next of those frames and times that one whole headless engine frame, in
// which every tower fires (its hits, damage numbers and shot visuals included). Beside it, its
// reference: the same level, the same 1,000 zombies and the same cadence with no tower.
// The zombies stand (speed 0) and cannot die, so every crowd stays in its tower's range; the
// level timeline is paused and the miner and the elevator cannot die, so the run never ends. The
// counter "min_in_range" is the smallest crowd any tower found in its range after the run.

#include "bench/HeadlessLevel.h"

#include "src/actors/Damageable.h"
#include "src/actors/Monster.h"
#include "src/actors/MonsterSO.h"
#include "src/actors/MonsterSpawnerManager.h"
#include "src/actors/PlayerCharacter.h"
#include "src/core/GameSceneManager.h"
#include "src/core/LayerManager.h"
#include "src/core/TimelineManager.h"
#include "src/defences/AbstractTower.h"
#include "src/defences/Elevator.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics2D.h"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int k_towers = 20;
constexpr int k_crowd = 50;
constexpr float k_crowdRadius = 1.5f;
constexpr int k_warmVolleys = 4;
constexpr int k_volleyFrames = 61;  // 1 s at the headless frame time of 0.0166 s

void Patch(const std::filesystem::path& file, const nlohmann::json& fields) {
    nlohmann::json doc;
    std::ifstream(file) >> doc;
    doc["fields"].merge_patch(fields);
    std::ofstream(file) << doc.dump(2);
}

// A copy of the shipped assets with towers that fire every frame and zombies that neither walk
// nor die.
const std::string& TowerAssets() {
    static const std::string dir = [] {
        namespace fs = std::filesystem;
        const fs::path out = bench::ScratchDir("orvane-bench-towers");
        fs::copy(ORVANE_ASSET_DIR, out, fs::copy_options::recursive);
        for (const char* data : {"SingleTargetTowerData", "SplashAoETowerData", "SprayAoETowerData"})
            Patch(out / "data/towers" / (std::string(data) + ".json"), {{"FireRate", 1.0}});
        Patch(out / "data/monsters/zombie.json", {{"MovementSpeed", 0.0}, {"Life", 1e6}});
        return out.string();
    }();
    return dir;
}

void TowerFrame(benchmark::State& state, bool towers) {
    bench::HeadlessLevel level(TowerAssets(), false);
    for (int i = 0; i < 3; ++i) level.Step();
    Orvane::GameSceneManager* root = Orvane::GameSceneManager::Instance();
    if (!root || !root->Player() || !root->Elevator() || !root->MonsterSpawnerManager() || !root->TimelineManager()) {
        state.SkipWithError("Level_1 did not start");
        return;
    }
    root->TimelineManager()->PauseTimeline();
    root->Player()->Damageable()->SetMaxLife(1e30f, true);
    root->Elevator()->Damageable()->SetMaxLife(1e30f, true);
    const auto zombie = std::dynamic_pointer_cast<const Orvane::Entity::MonsterSO>(engine::Assets::LoadRecord("data/monsters/zombie"));
    if (!zombie) {
        state.SkipWithError("no zombie record");
        return;
    }

    // A 5 x 4 grid of crowds over the 40 x 60 map.
    std::vector<engine::Vector2> centres;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column) centres.push_back({4.0f + 8.0f * column, 10.0f + 12.0f * row});
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    int placed = 0;
    std::vector<const Orvane::Entity::Monster*> monsters;
    for (const engine::Vector2 c : centres)
        for (int i = 0; i < k_crowd; ++i) {
            engine::Vector2 d{unit(rng), unit(rng)};
            if (d.SqrMagnitude() > 1.0f) d = d.Normalized() * 0.99f;
            if (engine::SceneObject* o = root->MonsterSpawnerManager()->SpawnMonsterAtPosition(zombie.get(), c + d * k_crowdRadius)) {
                ++placed;
                monsters.push_back(o->GetComponent<Orvane::Entity::Monster>());
            }
        }
    engine::Scene& scene = *root->GetObject().GetScene();
    std::vector<const Orvane::Construction::Tower::AbstractTower*> built;
    if (towers) {
        const char* kinds[] = {"single_target", "splash", "spray"};
        for (int i = 0; i < k_towers; ++i)
            built.push_back(engine::Assets::LoadTemplate(std::string("templates/towers/") + kinds[i % 3])
                                ->Instantiate({centres[static_cast<size_t>(i)].x, centres[static_cast<size_t>(i)].y, 0.0f}, scene)
                                .GetComponent<Orvane::Construction::Tower::AbstractTower>());
    }
    // Steps to the start of the next frame in which every tower fires (without towers, as many
    // frames as one interval takes).
    const auto stepToVolley = [&] {
        if (built.empty()) {
            for (int i = 0; i < k_volleyFrames; ++i) level.Step();
            return;
        }
        do level.Step();
        while (std::any_of(built.begin(), built.end(), [](const auto* t) { return t->ShotTimer() > 0.0f; }));
    };
    // The first volleys fill the pools of damage numbers and shot visuals.
    for (int i = 0; i < k_warmVolleys; ++i) {
        stepToVolley();
        level.Step();
    }

    double measured = 0.0, after = 0.0;
    int64_t frames = 0;
    std::vector<float> lives;
    int64_t hits = 0;
    for (auto _ : state) {
        stepToVolley();
        lives.clear();
        for (const auto* m : monsters) lives.push_back(m->Damageable()->Life());
        const auto begin = std::chrono::steady_clock::now();
        level.Step();
        const auto volleyEnd = std::chrono::steady_clock::now();
        measured += std::chrono::duration<double>(volleyEnd - begin).count();
        ++frames;
        for (size_t i = 0; i < monsters.size(); ++i) hits += monsters[i]->Damageable()->Life() < lives[i] ? 1 : 0;
        // The next frame has the volley's aftermath (damage numbers, shot visuals, pushes) without
        // a shot: timed apart, so that the shots' own share shows.
        level.Step();
        after += std::chrono::duration<double>(std::chrono::steady_clock::now() - volleyEnd).count();
    }
    const bool allFired = std::all_of(built.begin(), built.end(), [](const auto* t) { return t->ShotTimer() > 0.5f; });

    // The smallest range a shipped tower has is the spray's 3.5.
    size_t minInRange = SIZE_MAX;
    for (const engine::Vector2 c : centres)
        minInRange = std::min(minInRange, engine::Physics2D::OverlapCircleAll(c, 3.5f, root->LayerManager()->Monsters).size());
    state.counters["monsters"] = placed;
    state.counters["towers"] = towers ? k_towers : 0;
    state.counters["min_in_range"] = static_cast<double>(minInRange);
    state.counters["all_fired"] = allFired ? 1 : 0;
    state.counters["monsters_hit_per_volley"] = frames > 0 ? static_cast<double>(hits) / static_cast<double>(frames) : 0.0;
    state.counters["us_after_volley"] = frames > 0 ? after / static_cast<double>(frames) * 1e6 : 0.0;
    state.counters["us_per_frame"] = frames > 0 ? measured / static_cast<double>(frames) * 1e6 : 0.0;
}

}  // namespace

BENCHMARK_CAPTURE(TowerFrame, Towers, true)->Name("Towers/Twenty1000Monsters")->Iterations(20)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TowerFrame, Reference, false)->Name("Towers/Twenty1000Monsters/NoTowerReference")->Iterations(20)->Unit(benchmark::kMicrosecond);
