// One headless frame of "Level_1" under the scripted dig of the end-to-end test
// (tests/scripts/dig.json), started the way `orvane --headless` starts it. The shipped 40 x 60
// level runs beside a 256 x 256 copy of it with the same densities, to show whether a frame costs
// what the view holds or what the map holds. One benchmark run plays the script's 3000 frames once
// (the first one loads the level); the reported time is the time per frame.
//
//   HeadlessFrame/40x60     the level as shipped
//   HeadlessFrame/256x256   the same level on a 256 x 256 map

#include "bench/HeadlessLevel.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int k_frames = 3000;

void HeadlessFrame(benchmark::State& state, int side) {
    const std::string assets = bench::AssetsWithLevelSide(side);
    bench::HeadlessLevel level(assets, false, bench::k_digScript);
    level.Step();  // the load, before the timing starts
    for (auto _ : state) level.Step();
}

}  // namespace

BENCHMARK_CAPTURE(HeadlessFrame, 40x60, 0)->Iterations(k_frames - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(HeadlessFrame, 256x256, 256)->Iterations(k_frames - 1)->Unit(benchmark::kMicrosecond);
