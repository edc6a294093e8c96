// The navigation heatmap's search on a 256 x 256 and a 512 x 512 map, open (every cell empty) and
// maze-like (one-cell corridors between walls, a perfect maze from a fixed seed), from the map's
// centre. One iteration is one whole build, its returned array included; the "cell" counter is the
// time per cell of the map. Beside each map, the reference: a plain breadth-first search with the
// standard library's queue, a distance array and a bounds test per neighbour, as one would write
// it first. Target: at most 5 ns per cell on the open 256 x 256 map.

#include "src/world/HeatmapSearch.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>
#include <queue>
#include <random>
#include <utility>
#include <vector>

namespace {

using Orvane::Environment::HeatmapSearch;

struct Map {
    int side = 0;
    std::vector<uint8_t> cells;
    engine::Vector2Int start;
};

// Open: all empty. Maze: the cells of odd coordinates are rooms, joined by a randomised
// depth-first walk that opens the wall between two rooms; everything else stays wall.
Map MakeMap(int side, bool maze) {
    Map map{side, std::vector<uint8_t>(static_cast<size_t>(side) * side, maze ? 1 : 0), {side / 2, side / 2}};
    if (!maze) return map;
    auto at = [&](int x, int y) -> uint8_t& { return map.cells[static_cast<size_t>(x + y * side)]; };
    std::mt19937 random(7);
    std::vector<std::pair<int, int>> stack{{1, 1}};
    at(1, 1) = 0;
    constexpr int k_steps[4][2] = {{0, 2}, {2, 0}, {0, -2}, {-2, 0}};
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        int open[4];
        int count = 0;
        for (int d = 0; d < 4; ++d) {
            const int nx = x + k_steps[d][0];
            const int ny = y + k_steps[d][1];
            if (nx > 0 && ny > 0 && nx < side - 1 && ny < side - 1 && at(nx, ny) != 0) open[count++] = d;
        }
        if (count == 0) {
            stack.pop_back();
            continue;
        }
        const int d = open[random() % static_cast<unsigned>(count)];
        at(x + k_steps[d][0] / 2, y + k_steps[d][1] / 2) = 0;
        at(x + k_steps[d][0], y + k_steps[d][1]) = 0;
        stack.push_back({x + k_steps[d][0], y + k_steps[d][1]});
    }
    map.start = {side / 2 | 1, side / 2 | 1};
    return map;
}

std::vector<int32_t> PlainQueueBfs(const std::vector<uint8_t>& cells, int width, int height, engine::Vector2Int start) {
    std::vector<int32_t> distance(cells.size(), std::numeric_limits<int32_t>::max());
    std::queue<std::pair<int, int>> queue;
    distance[static_cast<size_t>(start.x + start.y * width)] = 0;
    queue.push({start.x, start.y});
    constexpr int k_steps[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    while (!queue.empty()) {
        const auto [x, y] = queue.front();
        queue.pop();
        const int32_t next = distance[static_cast<size_t>(x + y * width)] + 1;
        for (const auto& step : k_steps) {
            const int nx = x + step[0];
            const int ny = y + step[1];
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            const auto n = static_cast<size_t>(nx + ny * width);
            if (cells[n] != 0 || distance[n] != std::numeric_limits<int32_t>::max()) continue;
            distance[n] = next;
            queue.push({nx, ny});
        }
    }
    return distance;
}

void SetCellCounter(benchmark::State& state, const Map& map) {
    state.counters["cell"] = benchmark::Counter(static_cast<double>(map.cells.size()),
                                                benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_HeatmapSearch(benchmark::State& state, bool maze) {
    const Map map = MakeMap(static_cast<int>(state.range(0)), maze);
    for (auto _ : state) {
        std::vector<int32_t> heat = HeatmapSearch::Build(map.cells, map.side, map.side, map.start);
        benchmark::DoNotOptimize(heat.data());
    }
    SetCellCounter(state, map);
}

void BM_HeatmapPlainQueueBfs(benchmark::State& state, bool maze) {
    const Map map = MakeMap(static_cast<int>(state.range(0)), maze);
    for (auto _ : state) {
        std::vector<int32_t> heat = PlainQueueBfs(map.cells, map.side, map.side, map.start);
        benchmark::DoNotOptimize(heat.data());
    }
    SetCellCounter(state, map);
}

}  // namespace

// Each map beside its reference.
BENCHMARK_CAPTURE(BM_HeatmapSearch, Open, false)->Arg(256)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeatmapPlainQueueBfs, Open, false)->Name("BM_HeatmapSearch/Open/PlainQueueReference")->Arg(256)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeatmapSearch, Maze, true)->Arg(256)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeatmapPlainQueueBfs, Maze, true)->Name("BM_HeatmapSearch/Maze/PlainQueueReference")->Arg(256)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeatmapSearch, Open, false)->Arg(512)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeatmapPlainQueueBfs, Open, false)->Name("BM_HeatmapSearch/Open/PlainQueueReference")->Arg(512)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeatmapSearch, Maze, true)->Arg(512)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeatmapPlainQueueBfs, Maze, true)->Name("BM_HeatmapSearch/Maze/PlainQueueReference")->Arg(512)->Unit(benchmark::kMicrosecond);
