// The actors' movement step: 125 to 2,000 wall-colliding movers (the walker of the actor tests: box
// 0.8 x 0.8, wall gap 0.1, speed 2) each stepping one frame in a 256 x 256 tile grid whose border
// is solid and whose inner cells are solid with probability 0.3. Every mover steers, so each frame
// does its two axis casts; the directions turn every 64 frames, so the movers keep running into
// walls and sliding along them instead of resting in corners. One iteration is one engine frame;
// "per_mover" is the frame time divided by the number of movers; the runs side by side show how
// the cost per mover grows with the number of moving colliders.

#include "tests/game/actors/ActorTestSupport.h"

#include "src/core/GameRegistration.h"

#include "engine/app/EngineSetup.h"
#include "engine/assets/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/ITileGrid.h"
#include "engine/physics/TilemapCollider2D.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int k_grid = 256;
constexpr int k_turnEvery = 64;

class MoverBenchGrid : public engine::Component, public engine::ITileGrid {
public:
    std::vector<uint8_t> Cells = std::vector<uint8_t>(k_grid * k_grid, 0);
    bool Solid(int x, int y) const { return Cells[x + y * k_grid] != 0; }
    bool HasTile(engine::Vector2Int c) const override { return Solid(c.x, c.y); }
    engine::CellRange CellBounds() const override { return {{0, 0}, {k_grid, k_grid}}; }
};

void WallCollidingMovers(benchmark::State& state) {
    const int moverCount = static_cast<int>(state.range(0));
    engine::EngineOptions options = engine::HeadlessOptions(actortest::ActorFixtureAssets());
    options.registerGame = [] {
        Orvane::RegisterGame();
        actortest::RegisterActorTestTypes();
    };
    const std::unique_ptr<engine::Engine> owner = engine::CreateEngine(options);
    engine::Engine& engine = *owner;
    engine::Scene& scene = engine::SceneManager::CreateScene("MoverBench");

    std::mt19937 rng(17);
    engine::SceneObject& walls = scene.CreateObject("Walls");
    walls.SetLayer(engine::Layers::NameToLayer("Walls"));
    auto& grid = walls.AddComponent<MoverBenchGrid>();
    std::bernoulli_distribution solid(0.3);
    for (int y = 0; y < k_grid; ++y)
        for (int x = 0; x < k_grid; ++x) {
            const bool border = x == 0 || y == 0 || x == k_grid - 1 || y == k_grid - 1;
            grid.Cells[x + y * k_grid] = border || solid(rng) ? 1 : 0;
        }
    walls.AddComponent<engine::TilemapCollider2D>();

    auto walker = engine::Assets::LoadTemplate("templates/actors/walker");
    std::uniform_int_distribution<int> cell(1, k_grid - 2);
    std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
    std::vector<actortest::TestController*> movers;
    std::vector<float> headings;
    while (static_cast<int>(movers.size()) < moverCount) {
        const int x = cell(rng), y = cell(rng);
        if (grid.Solid(x, y)) continue;
        engine::SceneObject& o = walker->Instantiate({x + 0.5f, y + 0.4f, 0.0f}, scene);
        movers.push_back(o.GetComponent<actortest::TestController>());
        headings.push_back(angle(rng));
    }
    const auto steer = [&](int turn) {
        for (size_t i = 0; i < movers.size(); ++i) {
            const float a = headings[i] + static_cast<float>(turn) * 2.1f;
            movers[i]->Direction = {std::cos(a), std::sin(a)};
        }
    };
    steer(0);
    engine.Step();  // first frames: life set, nothing measured yet

    int64_t frame = 0;
    for (auto _ : state) {
        if (++frame % k_turnEvery == 0) steer(static_cast<int>(frame / k_turnEvery));
        engine.Step();
    }
    state.counters["per_mover"] = benchmark::Counter(static_cast<double>(moverCount),
                                                     benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(WallCollidingMovers)->Name("Mover/WallColliding")->Arg(125)->Arg(250)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
