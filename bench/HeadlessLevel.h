#pragma once
// A level run the way `orvane --headless` runs it, for the benchmarks: the engine with a fixed frame
// time, input (with an optional script), the interface, null audio and the render stage hook, over
// the null renderer or the offscreen one (the screenshot path). Also makes a copy of the shipped
// assets whose first level is a larger square map with the same densities.

#include "src/core/GameRegistration.h"

#include "engine/app/EngineComponents.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UISystem.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace bench {

inline constexpr const char* k_digScript = ORVANE_SOURCE_DIR "/tests/scripts/dig.json";

// A copy of the shipped assets in the temporary folder whose "Level_1" is `side` cells square,
// every count of its generator scaled by the area; 0 gives the shipped folder itself.
inline std::string AssetsWithLevelSide(int side) {
    if (side == 0) return ORVANE_ASSET_DIR;
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("orvane-bench-assets-" + std::to_string(side));
    fs::remove_all(dir);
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

class HeadlessLevel {
public:
    HeadlessLevel(const std::string& assets, bool offscreen, const std::string& script = {}) {
        namespace fs = std::filesystem;
        const fs::path data = fs::temp_directory_path() / "orvane-bench-data";
        fs::create_directories(data);
        engine::Log::SetLevel(engine::LogLevel::Error);
        engine::EngineConfig config;
        config.fixedDeltaTime = 0.0166;
        config.seed = 3;
        config.assetDir = assets;
        config.dataDir = data.string();
        m_engine = std::make_unique<engine::Engine>(config);
        m_input = std::make_unique<engine::InputScope>();
        m_ui = std::make_unique<engine::UIScope>();
        if (offscreen) engine::Renderer::InitOffscreen(engine::Renderer::k_defaultWidth, engine::Renderer::k_defaultHeight);
        else engine::Renderer::InitNull(engine::Renderer::k_defaultWidth, engine::Renderer::k_defaultHeight);
        m_renderHook = m_engine->AddStageHook(engine::FrameStage::Render, [this] {
            if (m_draw) engine::Renderer::RenderFrame();
            engine::Audio::Update();
        });
        engine::Assets::Initialize(assets);
        engine::RegisterEngineComponents();
        engine::Audio::InitNull();
        Orvane::RegisterGame();
        if (!script.empty()) engine::Input::PlayScript(engine::InputScript::LoadFile(script));
        engine::SceneManager::LoadScene("Level_1");
    }

    ~HeadlessLevel() {
        m_renderHook.Reset();
        m_ui.reset();
        m_input.reset();
        m_engine.reset();  // the scenes go while audio and rendering still run
        engine::Audio::Shutdown();
        engine::Renderer::Shutdown();
        engine::Log::SetLevel(engine::LogLevel::Info);
    }

    HeadlessLevel(const HeadlessLevel&) = delete;
    HeadlessLevel& operator=(const HeadlessLevel&) = delete;

    void Step() { m_engine->Step(); }
    // Whether the render stage draws (a screenshot run draws only its last frame).
    void SetDrawing(bool draw) { m_draw = draw; }

private:
    std::unique_ptr<engine::Engine> m_engine;
    std::unique_ptr<engine::InputScope> m_input;
    std::unique_ptr<engine::UIScope> m_ui;
    engine::Subscription m_renderHook;
    bool m_draw = true;
};

}  // namespace bench
