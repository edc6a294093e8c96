// The headless sound log over a long run: a million plays of the shipped sound groups, each with
// one of its variations, sent to the null audio backend. The counter `logBytes` is the heap the
// backend holds afterwards (its recent window and per-group counts); `keepAllBytes` beside it is
// what keeping every play in one array costs for the same plays, the yardstick the window replaces.
// The time is per play.
//
//   SoundLog/1000000   a million plays

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundBank.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr int k_plays = 1000000;

// Allocated bytes, the large blocks that malloc maps on their own included.
double HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

// Every shipped group with each of its variations, in turn (the plays name into the bank, which
// stays).
std::vector<engine::SoundPlay> ShippedPlays() {
    static const engine::SoundBank bank = engine::SoundBank::LoadFile(std::filesystem::path(ORVANE_ASSET_DIR) / "sounds/groups.json");
    std::vector<engine::SoundPlay> plays;
    for (const auto& [name, group] : bank.Groups())
        for (const std::string& file : group.files) plays.push_back(engine::SoundPlay{name, file, 0.5f, 1.0f, true});
    return plays;
}

void SoundLog(benchmark::State& state) {
    const std::vector<engine::SoundPlay> plays = ShippedPlays();
    double logBytes = 0.0;
    for (auto _ : state) {
        const double before = HeapInUse();
        auto backend = std::make_unique<engine::NullAudioBackend>();
        for (int i = 0; i < k_plays; ++i) backend->PlaySound(plays[static_cast<std::size_t>(i) % plays.size()]);
        logBytes = HeapInUse() - before;
        benchmark::DoNotOptimize(backend->TotalPlayed());
    }
    const double before = HeapInUse();
    std::vector<engine::PlayedSound> keepAll;
    for (int i = 0; i < k_plays; ++i) {
        const engine::SoundPlay& play = plays[static_cast<std::size_t>(i) % plays.size()];
        keepAll.push_back(engine::PlayedSound{std::string(play.group), std::string(play.file), play.volume, play.pitch, play.audible, 0});
    }
    const double keepAllBytes = HeapInUse() - before;
    state.counters["logBytes"] = logBytes;
    state.counters["keepAllBytes"] = keepAllBytes;
    state.counters["plays"] = k_plays;
    state.SetItemsProcessed(state.iterations() * k_plays);
}

}  // namespace

BENCHMARK(SoundLog)->Name("SoundLog/1000000")->Iterations(1)->Unit(benchmark::kMillisecond);
