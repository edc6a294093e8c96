#pragma once
// A level run the way `orvane --headless` runs it, for the benchmarks: the engine with a fixed frame
// time, input (with an optional script), the interface, null audio and the render stage hook, over
// the null renderer or the offscreen one (the screenshot path), with a data folder of its own. Also makes a copy of the shipped
// assets whose first level is a larger square map with the same densities. By default it plays
// "Level_1" with the seed 3 at 0.0166 s a frame on a 1280 x 720 screen; HeadlessRun names another
// scene, seed, frame time, screen or script, as `--scene`, `--seed`, `--fixed-dt`, `--window` and
// `--input` do.

#include "src/core/GameRegistration.h"

#include "engine/app/EngineSetup.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Renderer.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <unistd.h>

namespace bench {

inline constexpr const char* k_digScript = ORVANE_SOURCE_DIR "/tests/scripts/dig.json";

// This thread's CPU time in seconds: what a benchmark's frames cost, whatever else the machine runs.
inline double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A folder of this process's own in the temporary folder (two benchmark runs at once must not
// share one), emptied now and removed when the process ends.
inline std::filesystem::path ScratchDir(std::string_view name) {
    namespace fs = std::filesystem;
    struct Remover {
        std::vector<fs::path> dirs;
        ~Remover() {
            std::error_code ignored;
            for (const fs::path& d : dirs) fs::remove_all(d, ignored);
        }
    };
    static Remover remover;
    const fs::path dir = fs::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    remover.dirs.push_back(dir);
    return dir;
}

// A copy of the shipped assets in the temporary folder whose "Level_1" is `side` cells square,
// every count of its generator scaled by the area; 0 gives the shipped folder itself.
inline std::string AssetsWithLevelSide(int side) {
    if (side == 0) return ORVANE_ASSET_DIR;
    namespace fs = std::filesystem;
    const fs::path dir = ScratchDir("orvane-bench-assets-" + std::to_string(side));
    fs::copy(ORVANE_ASSET_DIR, dir, fs::copy_options::recursive);
    const fs::path file = dir / "data/levels/Level_1/environment.json";
    nlohmann::json doc;
    std::ifstream(file) >> doc;
    auto& fields = doc["fields"];
    const double scale = static_cast<double>(side) * side / (fields["Width"].get<double>() * fields["Height"].get<double>());
    fields["Width"] = side;
    fields["Height"] = side;
    for (auto& [name, value] : fields.items()) {
        if (name.size() < 5 || name.compare(name.size() - 5, 5, "Count") != 0 || !value.is_object()) continue;
        for (const char* bound : {"min", "maxInclusive"})
            value[bound] = static_cast<int>(std::lround(value[bound].get<double>() * scale));
    }
    std::ofstream(file) << doc.dump(2);
    return dir.string();
}

// What a run starts with, beside its asset folder and renderer.
struct HeadlessRun {
    std::string scene = "Level_1";
    uint64_t seed = 3;
    double frameTime = 0.0166;
    engine::Vector2Int screen{engine::Renderer::k_defaultWidth, engine::Renderer::k_defaultHeight};
    std::optional<engine::InputScript> script;
};

class HeadlessLevel {
public:
    HeadlessLevel(const std::string& assets, bool offscreen, const std::string& script = {})
        : HeadlessLevel(assets, offscreen, WithScript(script)) {}

    HeadlessLevel(const std::string& assets, bool offscreen, HeadlessRun run) {
        engine::Log::SetLevel(engine::LogLevel::Error);
        engine::EngineOptions options = engine::HeadlessOptions(assets, run.frameTime, run.seed);
        options.offscreen = offscreen;
        options.screen = run.screen;
        options.registerGame = Orvane::RegisterGame;
        m_engine = engine::CreateEngine(options);
        m_renderHook = m_engine->AddStageHook(engine::FrameStage::Render, [this] {
            if (m_draw) engine::Renderer::RenderFrame();
            engine::Audio::Update();
        });
        if (run.script) engine::Input::PlayScript(std::move(*run.script));
        engine::SceneManager::LoadScene(run.scene);
    }

    ~HeadlessLevel() {
        m_renderHook.Reset();
        m_engine.reset();
        engine::Log::SetLevel(engine::LogLevel::Info);
    }

    HeadlessLevel(const HeadlessLevel&) = delete;
    HeadlessLevel& operator=(const HeadlessLevel&) = delete;

    void Step() { m_engine->Step(); }
    // Whether the render stage draws (a screenshot run draws only its last frame).
    void SetDrawing(bool draw) { m_draw = draw; }

private:
    static HeadlessRun WithScript(const std::string& script) {
        HeadlessRun run;
        if (!script.empty()) run.script = engine::InputScript::LoadFile(script);
        return run;
    }

    std::unique_ptr<engine::Engine> m_engine;
    engine::Subscription m_renderHook;
    bool m_draw = true;
};

}  // namespace bench
