// Level_3's winning replay, played the way the `orvane_level_3_win` test plays it (`orvane
// --headless --scene Level_3 --seed 1 --frames 60000 --input tests/scripts/keep_moving_long.json`,
// 1/60 s a frame), once per benchmark run. Every frame's Step is timed on this thread's CPU clock.
// The last wave runs from the frame in which the last invasion phase starts to the frame in which
// the victory screen opens; a replay that should win and does not is an error, not a figure.
//
//   Level3Replay/logic               over the null renderer, on the script's 1280 x 720 screen
//   Level3Replay/offscreen1280x720   the same run drawing every frame offscreen (the screenshot
//                                    path's renderer): the winning game itself, drawn
//   Level3Replay/offscreen720x1280   drawing every frame offscreen at 720 x 1280, the same pixel
//                                    count on a portrait screen. The script was recorded on
//                                    1280 x 720; its taps here keep their offset from the centre,
//                                    but the card row is laid out for the shape and the run goes
//                                    otherwise from the start (its first choice offers other
//                                    cards), so this is another game, which loses; its "last wave"
//                                    is the last invasion up to the defeat, where the run stops,
//                                    and the label gives the frame of it.
//
// Counters: the last wave's mean and worst frame and how many of its frames exceed the target, the
// worst frame of the whole run and the worst after the load (frame 1), each worst with its frame
// number to profile it, the frame counts, beside `target_ms`; the process's peak resident set
// beside `target_MB`.
//
// The peak: the replays share one process, so before each one the freed heap is handed back and
// the kernel's high-water mark is reset (/proc/self/clear_refs, "5"); the peak read after the
// replay (VmHWM) is then that replay's own, over the process's base size. Where the kernel refuses
// the reset the mark covers everything the process did before, so the logic replay is registered
// first and the label says so.

#include "bench/HeadlessLevel.h"

#include "src/core/GameSceneManager.h"
#include "src/core/PhaseManager.h"
#include "src/ui/GameUIManager.h"

#include "engine/core/Math.h"
#include "engine/input/InputScript.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* k_script = ORVANE_SOURCE_DIR "/tests/scripts/keep_moving_long.json";
constexpr const char* k_scene = "Level_3";
constexpr uint64_t k_seed = 1;
constexpr int64_t k_frames = 60000;
constexpr double k_frameTime = 1.0 / 60.0;
// The screen the script was recorded on (the executable's default window).
constexpr engine::Vector2Int k_scriptScreen{1280, 720};
constexpr double k_logicTargetMs = 4.0;
constexpr double k_drawTargetMs = 16.0;
constexpr double k_targetMB = 150.0;

// A field of /proc/self/status in kB ("VmHWM", "VmRSS"), or -1 when absent.
long StatusKilobytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, field.size() + 1, field + ":") != 0) continue;
        std::istringstream value(line.substr(field.size() + 1));
        long kb = -1;
        value >> kb;
        return kb;
    }
    return -1;
}

// Hands freed heap back and restarts the peak from the current resident set; false when the
// kernel does not allow it.
bool ResetPeak() {
    malloc_trim(0);
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return clear.good();
}

// The recorded script on another screen: pointer positions keep their offset from the centre,
// where the card row sits on either shape of screen.
engine::InputScript ScriptFor(engine::Vector2Int screen) {
    std::ifstream in(k_script);
    nlohmann::json events;
    in >> events;
    const double dx = (screen.x - k_scriptScreen.x) / 2.0;
    const double dy = (screen.y - k_scriptScreen.y) / 2.0;
    for (auto& event : events)
        for (const char* kind : {"pointer_down", "pointer_move", "pointer_up"})
            if (event.contains(kind)) {
                auto& at = event[kind];
                at[0] = at[0].get<double>() + dx;
                at[1] = at[1].get<double>() + dy;
            }
    return engine::InputScript::Parse(events.dump(), k_script);
}

struct Replay {
    std::vector<double> frameSeconds;  // [i]: frame i + 1
    int64_t lastInvasionStart = 0;     // 1-based frame; 0: none seen
    int64_t victory = 0;               // 1-based frame of the victory screen; 0: not won
    int64_t defeat = 0;                // 1-based frame in which the run ended otherwise; 0: none
};

Replay Play(bool offscreen, engine::Vector2Int screen) {
    bench::HeadlessRun run;
    run.scene = k_scene;
    run.seed = k_seed;
    run.frameTime = k_frameTime;
    run.screen = screen;
    run.script = ScriptFor(screen);
    bench::HeadlessLevel level(ORVANE_ASSET_DIR, offscreen, std::move(run));
    Replay replay;
    replay.frameSeconds.reserve(k_frames);
    bool invading = false;
    for (int64_t frame = 1; frame <= k_frames; ++frame) {
        const double start = bench::ThreadSeconds();
        level.Step();
        replay.frameSeconds.push_back(bench::ThreadSeconds() - start);
        const Orvane::GameSceneManager* root = Orvane::GameSceneManager::Instance();
        if (!root || replay.victory || replay.defeat) continue;
        if (const auto* phases = root->PhaseManager()) {
            const bool now = phases->CurrentPhase() == Orvane::PhaseAlternation::Phase::InvasionPhase;
            if (now && !invading) replay.lastInvasionStart = frame;
            invading = now;
        }
        if (const auto* ui = root->GameUI(); ui && ui->IsVictoryScreenShown()) replay.victory = frame;
        else if (root->HasRunEnded()) {
            // Not the winning game: the frames left would only draw the defeat screen.
            replay.defeat = frame;
            break;
        }
    }
    return replay;
}

void Level3Replay(benchmark::State& state, bool offscreen, engine::Vector2Int screen, double targetMs, bool mustWin) {
    for (auto _ : state) {
        const bool peakReset = ResetPeak();
        const Replay replay = Play(offscreen, screen);
        const long peakKb = StatusKilobytes("VmHWM");
        if (mustWin && !replay.victory) {
            state.SkipWithError("the replay did not win Level_3 within its frames");
            return;
        }
        const int64_t end = replay.victory ? replay.victory : replay.defeat ? replay.defeat : k_frames;
        if (!replay.lastInvasionStart) {
            state.SkipWithError("no invasion started before the end of the run");
            return;
        }
        const auto& frames = replay.frameSeconds;
        const auto waveBegin = frames.begin() + (replay.lastInvasionStart - 1);
        const auto waveEnd = frames.begin() + end;
        double waveTotal = 0.0;
        for (auto it = waveBegin; it != waveEnd; ++it) waveTotal += *it;
        const auto runWorst = std::max_element(frames.begin(), frames.end());
        // Frame 1 loads the level; the worst of the frames played after it.
        const auto playWorst = std::max_element(frames.begin() + 1, frames.end());
        double total = 0.0;
        for (double s : frames) total += s;
        state.SetIterationTime(total);
        state.counters["wave_mean_ms"] = 1000.0 * waveTotal / static_cast<double>(waveEnd - waveBegin);
        const auto waveWorst = std::max_element(waveBegin, waveEnd);
        state.counters["wave_worst_ms"] = 1000.0 * *waveWorst;
        state.counters["wave_worst_frame"] = static_cast<double>(waveWorst - frames.begin() + 1);
        const auto overTarget = std::count_if(waveBegin, waveEnd, [&](double s) { return 1000.0 * s > targetMs; });
        state.counters["wave_over_target"] = static_cast<double>(overTarget);
        state.counters["run_worst_ms"] = 1000.0 * *runWorst;
        state.counters["run_worst_frame"] = static_cast<double>(runWorst - frames.begin() + 1);
        state.counters["play_worst_ms"] = 1000.0 * *playWorst;
        state.counters["play_worst_frame"] = static_cast<double>(playWorst - frames.begin() + 1);
        state.counters["target_ms"] = targetMs;
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["wave_first"] = static_cast<double>(replay.lastInvasionStart);
        state.counters["wave_last"] = static_cast<double>(end);
        if (peakKb >= 0) state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
        state.counters["target_MB"] = k_targetMB;
        std::string label = replay.victory ? "won" : replay.defeat ? "lost at frame " + std::to_string(replay.defeat) : "not ended";
        if (peakKb < 0) label += "; no peak: /proc/self/status has no VmHWM";
        else if (!peakReset) label += "; peak includes what ran before in this process";
        state.SetLabel(label);
    }
}

}  // namespace

// The logic replay first: without a peak reset, its mark then holds only what came before it.
BENCHMARK_CAPTURE(Level3Replay, logic, false, k_scriptScreen, k_logicTargetMs, true)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Level3Replay, offscreen1280x720, true, k_scriptScreen, k_drawTargetMs, true)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Level3Replay, offscreen720x1280, true, engine::Vector2Int{720, 1280}, k_drawTargetMs, false)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
