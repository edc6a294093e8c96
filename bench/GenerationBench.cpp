// The whole wall generation (overrides, base fill, caves, coal, stone and redstone veins) on a
// 64 x 64, a 128 x 128 and a 256 x 256 map, with the shipped level's densities: about 3 % coal,
// 12 % stone and 1 % redstone of the cells, one cave per 500 cells from two templates. One
// iteration is one generation of a fresh layer; the "cell" counter is the time per generated cell.
// Beside each size, the reference: a plain breadth-first flood of the same grid from its centre,
// the cheapest whole-map pass a generator could make, so the ratio shows what the generation adds.

#include "src/data/CaveSO.h"
#include "src/data/EnvironmentGeneratorSO.h"
#include "src/world/WallLayer.h"

#include "engine/core/Random.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using Orvane::Environment::BoolGrid;
using Orvane::Environment::CaveSO;
using Orvane::Environment::EnvironmentGeneratorSO;
using Orvane::Environment::WallLayer;
using Orvane::Utils::Range2Int;

std::shared_ptr<CaveSO> Cave(std::vector<std::string> rows) {
    auto cave = std::make_shared<CaveSO>();
    cave->Cave = BoolGrid::FromRows(rows);
    cave->Diamonds = {{0, 0}};
    cave->Golds = {{static_cast<int>(rows[0].size()) - 1, static_cast<int>(rows.size()) - 1}};
    return cave;
}

engine::AnimationCurve Rising() {
    engine::Keyframe low;
    low.time = 0.0f;
    low.value = 0.2f;
    engine::Keyframe high;
    high.time = 1.0f;
    high.value = 1.0f;
    return engine::AnimationCurve({low, high});
}

std::shared_ptr<EnvironmentGeneratorSO> Map(int side) {
    auto data = std::make_shared<EnvironmentGeneratorSO>();
    data->Width = data->Height = side;
    data->SpawnSize = {6, 6};
    const int cells = side * side;
    data->CoalCount = Range2Int(cells * 3 / 100, cells * 3 / 100);
    data->CoalVeinLength = Range2Int(2, 5);
    data->StoneCount = Range2Int(cells * 12 / 100, cells * 12 / 100);
    data->StoneVeinLength = Range2Int(3, 8);
    data->StoneRepartition = Rising();
    data->RedstoneCount = Range2Int(cells / 100, cells / 100);
    data->RedstoneVeinLength = Range2Int(1, 3);
    data->RedstoneRepartition = Rising();
    data->CaveCount = Range2Int(cells / 500, cells / 500);
    data->CavesCollection = {Cave({"##..##", "#....#", "......", "#....#", "##..##"}),
                             Cave({"###...###", "#.......#", ".........", "##.....##"})};
    return data;
}

void BM_WallGeneration(benchmark::State& state) {
    const auto data = Map(static_cast<int>(state.range(0)));
    engine::Random::InitState(1);
    for (auto _ : state) {
        WallLayer walls(data);
        walls.GenerateLayer({});
        benchmark::DoNotOptimize(walls.GetBlock(0));
    }
    state.counters["cell"] = benchmark::Counter(static_cast<double>(data->Width) * data->Height,
                                                benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PlainBfs(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const int cells = side * side;
    std::vector<uint8_t> seen(static_cast<size_t>(cells));
    std::vector<int> queue(static_cast<size_t>(cells));
    for (auto _ : state) {
        std::fill(seen.begin(), seen.end(), uint8_t{0});
        int head = 0;
        int tail = 0;
        const int start = (side / 2) * side + side / 2;
        seen[static_cast<size_t>(start)] = 1;
        queue[static_cast<size_t>(tail++)] = start;
        while (head < tail) {
            const int cell = queue[static_cast<size_t>(head++)];
            const int x = cell % side;
            const int y = cell / side;
            const int next[4] = {y + 1 < side ? cell + side : -1, x + 1 < side ? cell + 1 : -1, y > 0 ? cell - side : -1,
                                 x > 0 ? cell - 1 : -1};
            for (const int n : next) {
                if (n < 0 || seen[static_cast<size_t>(n)]) continue;
                seen[static_cast<size_t>(n)] = 1;
                queue[static_cast<size_t>(tail++)] = n;
            }
        }
        benchmark::DoNotOptimize(tail);
    }
    state.counters["cell"] =
        benchmark::Counter(static_cast<double>(cells), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Each size's generation first, then its reference, so the two print side by side.
BENCHMARK(BM_WallGeneration)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainBfs)->Name("BM_WallGeneration/PlainBfsReference")->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WallGeneration)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainBfs)->Name("BM_WallGeneration/PlainBfsReference")->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WallGeneration)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainBfs)->Name("BM_WallGeneration/PlainBfsReference")->Arg(256)->Unit(benchmark::kMillisecond);

}  // namespace
