// One headless frame of "Level_1" under the scripted dig of the end-to-end test
// (tests/scripts/dig.json), started the way `orvane --headless` starts it. The shipped 40 x 60
// level runs beside a 256 x 256 copy of it with the same densities, to show whether a frame costs
// what the view holds or what the map holds: the large map's line shows, as `vsShipped`, its CPU
// time per frame over the shipped level's (the aim: at most 1.5). One benchmark run plays the script's 3000 frames once
// (the first one loads the level); the reported time is the time per frame.
//
//   HeadlessFrame/40x60     the level as shipped
//   HeadlessFrame/256x256   the same level on a 256 x 256 map

#include "bench/HeadlessLevel.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int k_frames = 3000;

double g_shippedFrameSeconds = 0.0;  // the shipped level's CPU time per frame, measured first

void HeadlessFrame(benchmark::State& state, int side) {
    const std::string assets = bench::AssetsWithLevelSide(side);
    bench::HeadlessLevel level(assets, false, bench::k_digScript);
    level.Step();  // the load, before the timing starts
    const double start = bench::ThreadSeconds();
    for (auto _ : state) level.Step();
    const double perFrame = (bench::ThreadSeconds() - start) / static_cast<double>(state.iterations());
    if (side == 0) g_shippedFrameSeconds = perFrame;
    else if (g_shippedFrameSeconds > 0.0) state.counters["vsShipped"] = perFrame / g_shippedFrameSeconds;
}

}  // namespace

BENCHMARK_CAPTURE(HeadlessFrame, 40x60, 0)->Iterations(k_frames - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(HeadlessFrame, 256x256, 256)->Iterations(k_frames - 1)->Unit(benchmark::kMicrosecond);
