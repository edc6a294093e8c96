// One headless frame of the shipped "Level_1" while the miner digs: the whole frame (the miner,
// its orbiting pickaxes with their cell queries and every DamageBlock they cause, loot spawns,
// tile repaints and bumps, and everything else of the level). The miner is carried one cell every
// four frames along a serpentine path through the rock, so its pickaxes always meet fresh blocks;
// when the path is used up, the underground is put back as generated (outside the timing).
// One iteration is one engine frame: the reported time is the time per frame.

#include "bench/HeadlessLevel.h"

#include "src/actors/PlayerCharacter.h"
#include "src/core/GameRegistration.h"
#include "src/core/GameSceneManager.h"
#include "src/world/BlockLifeLayer.h"
#include "src/world/EnvironmentGenerator.h"
#include "src/world/WallLayer.h"

#include "engine/app/EngineSetup.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr int k_framesPerCell = 4;

void MiningFrame(benchmark::State& state) {
    const std::filesystem::path data = bench::ScratchDir("orvane-mining-bench");
    std::filesystem::create_directories(data);
    engine::EngineOptions options = engine::HeadlessOptions(ORVANE_ASSET_DIR);
    options.config.dataDir = data.string();
    options.registerGame = Orvane::RegisterGame;
    const std::unique_ptr<engine::Engine> owner = engine::CreateEngine(options);
    engine::Engine& engine = *owner;
    engine::Log::SetLevel(engine::LogLevel::Error);

    engine::SceneManager::LoadScene("Level_1");
    engine.Step();
    Orvane::GameSceneManager* root = Orvane::GameSceneManager::Instance();
    if (!root || !root->Environment() || !root->Player()) {
        state.SkipWithError("Level_1 has no root, environment or miner");
        return;
    }
    Orvane::Environment::EnvironmentGenerator& environment = *root->Environment();
    auto& walls = *environment.WallLayer();
    auto& lives = *environment.BlockLifeLayer();
    std::vector<uint8_t> savedWalls(walls.Length());
    std::vector<uint8_t> savedLives(lives.Length());
    for (int i = 0; i < walls.Length(); ++i) {
        savedWalls[i] = walls.GetBlock(i);
        savedLives[i] = lives.GetBlock(i);
    }

    // Rows two cells apart inside the bedrock border, left to right then right to left.
    std::vector<engine::Vector2Int> path;
    for (int y = 3, row = 0; y < walls.Height() - 3; y += 2, ++row)
        for (int i = 3; i < walls.Width() - 3; ++i) path.push_back({row % 2 == 0 ? i : walls.Width() - 1 - i, y});

    engine::SceneObject& miner = root->Player()->GetObject();
    size_t step = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        if (frames % k_framesPerCell == 0) {
            if (step == path.size()) {
                state.PauseTiming();
                for (int i = 0; i < walls.Length(); ++i) {
                    walls.SetBlock(i, savedWalls[i]);
                    lives.SetBlock(i, savedLives[i]);
                }
                step = 0;
                state.ResumeTiming();
            }
            const engine::Vector2Int cell = path[step++];
            miner.GetTransform().SetPosition({cell.x + 0.5f, cell.y + 0.5f, 0.0f});
        }
        engine.Step();
        ++frames;
    }
    state.counters["frames"] = static_cast<double>(frames);
    engine::Log::SetLevel(engine::LogLevel::Info);
}

}  // namespace

BENCHMARK(MiningFrame)->Unit(benchmark::kMicrosecond);
