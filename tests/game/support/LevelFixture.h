#pragma once
// Shared by the game tests: a headless engine over an asset folder (the game's own or the test
// fixtures under tests/game/fixtures/assets), a temporary data folder, the game's registration,
// a log capture, and two test components that the fixture templates and scenes name:
//   OrderRecorder  writes "order: created <label>" and "order: first frame <label>" to the log
//   TestLevelScript writes "script: start" and "script: end win|lose" to the log

#include "src/core/GameLevelScript.h"
#include "src/core/GameRegistration.h"
#include "src/core/GameSceneManager.h"
#include "src/world/EnvironmentGenerator.h"
#include "src/world/PerspectiveLayer.h"
#include "src/world/ShadowLayer.h"
#include "src/world/TilemapViewer.h"
#include "src/world/WallLayer.h"
#include "src/save/PlayerSaveManager.h"

#include "engine/app/EngineSetup.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldReader.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace gametest {

inline std::string FixtureAssets() { return (std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures" / "assets").string(); }
inline std::string GameAssets() { return ORVANE_ASSET_DIR; }

class OrderRecorder : public engine::Component {
public:
    void LoadFields(const engine::FieldReader& f) override { f.ReadRequired("label", m_label); }

protected:
    void OnCreated() override { engine::Log::Info("order: created {}", m_label); }
    void OnFirstFrame() override { engine::Log::Info("order: first frame {}", m_label); }

private:
    std::string m_label;
};

class TestLevelScript : public Orvane::LevelScript::GameLevelScript {
public:
    void GameEnd(bool win) override { engine::Log::Info("script: end {}", win ? "win" : "lose"); }

protected:
    void GameStart_Internal() override { engine::Log::Info("script: start"); }
};

using TempFolder = testsupport::TempFolder;

// The lines of the capture that contain one of the fragments, in order.
inline std::vector<std::string> LinesWith(const engine::LogCapture& log, const std::vector<std::string>& fragments) {
    std::vector<std::string> out;
    for (const engine::LogLine& line : log.Lines())
        for (const std::string& f : fragments)
            if (line.text.find(f) != std::string::npos) {
                out.push_back(line.text);
                break;
            }
    return out;
}

inline size_t CountWith(const engine::LogCapture& log, std::string_view fragment) {
    return static_cast<size_t>(std::count_if(log.Lines().begin(), log.Lines().end(), [&](const engine::LogLine& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

inline size_t ErrorCount(const engine::LogCapture& log) { return log.Count(engine::LogLevel::Error); }

// An asset folder whose scenes a test may change: every entry of `source` but its "scenes" is a
// link, and "scenes" is a folder of its own holding a link to each scene of `sceneDirs`. Returns
// the folder's path.
inline std::string AssetsWithOwnScenes(const TempFolder& folder, const std::filesystem::path& source,
                                       const std::vector<std::filesystem::path>& sceneDirs) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(source))
        if (entry.path().filename() != "scenes") fs::create_directory_symlink(entry.path(), folder.Path() / entry.path().filename());
    fs::create_directory(folder.Path() / "scenes");
    for (const fs::path& dir : sceneDirs)
        for (const auto& entry : fs::directory_iterator(dir))
            fs::create_symlink(entry.path(), folder.Path() / "scenes" / entry.path().filename());
    return folder.Path().string();
}

// Writes <folder>/scenes/<name>.json in place of the link to a scene of that name, if any: writing
// through the link would change the scene it points at.
inline void WriteOwnScene(const TempFolder& folder, const std::string& name, const std::string& json) {
    const std::filesystem::path file = folder.Path() / "scenes" / (name + ".json");
    std::filesystem::remove(file);
    std::ofstream(file) << json;
}

// `source` with scenes of its own and a "MainMenu" of one empty object, so that leaving a level
// has somewhere to go. Returns the folder's path.
inline std::string AssetsWithStubMenu(const TempFolder& folder, const std::filesystem::path& source) {
    const std::string path = AssetsWithOwnScenes(folder, source, {source / "scenes"});
    WriteOwnScene(folder, "MainMenu", R"({ "kind": "scene", "objects": [ { "name": "Menu" } ] })");
    return path;
}

// A headless engine for the game tests: the asset folder, a data folder, the game's sound groups
// (recorded by the null audio), the game registered and then `registerTests`.
inline engine::EngineOptions GameEngineOptions(const std::string& assetDir, const std::filesystem::path& dataDir,
                                               double frameTime, std::function<void()> registerTests = {}) {
    engine::EngineOptions options = engine::HeadlessOptions(assetDir, frameTime, 1);
    options.config.dataDir = dataDir.string();
    options.soundBank = engine::SoundBank::LoadFile(std::filesystem::path(GameAssets()) / "sounds" / "groups.json");
    options.registerGame = [registerTests = std::move(registerTests)] {
        Orvane::RegisterGame();
        if (registerTests) registerTests();
    };
    return options;
}

// After a test has rewritten cells of the wall layer: the projection and shadow of every cell are
// recomputed and all three tilemaps repainted, so that what is drawn and what collides agree
// with the layers again.
inline void RedrawLevel(Orvane::Environment::EnvironmentGenerator& environment) {
    const Orvane::Environment::WallLayer& walls = *environment.WallLayer();
    for (int x = 0; x < walls.Width(); ++x)
        for (int y = 0; y < walls.Height(); ++y) {
            environment.PerspectiveLayer()->UpdateProjection(x, y);
            environment.ShadowLayer()->UpdateShadow(x, y);
        }
    environment.WallViewer()->PaintAllTiles(walls);
    environment.PerspectiveViewer()->PaintAllTiles(*environment.PerspectiveLayer());
    environment.ShadowViewer()->PaintAllTiles(*environment.ShadowLayer());
}

// A headless engine with a fixed frame time of 0.25 s (exact in binary, so real-time waits end on
// a known frame), the asset folder, the game registered, sounds recorded, and the save record of
// a first launch.
class LevelTest : public ::testing::Test {
protected:
    static constexpr double k_frameTime = 0.25;

    explicit LevelTest(std::string assetDir = FixtureAssets()) : m_assetDir(std::move(assetDir)) {}

    void SetUp() override {
        m_engine = engine::CreateEngine(GameEngineOptions(m_assetDir, m_data.Path(), k_frameTime, [] {
            engine::ComponentRegistry::Register<OrderRecorder>("OrderRecorder");
            engine::ComponentRegistry::Register<TestLevelScript>("TestLevelScript");
        }));
        Orvane::PlayerSave::PlayerSaveManager::Instance().Reset();
    }

    // Leaves the save record of a first launch for the next test.
    void TearDown() override {
        m_engine.reset();
        Orvane::PlayerSave::PlayerSaveManager::Instance().Reset();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) m_engine->Step();
    }

    // Loads the scene as the only scene and runs its first frame.
    Orvane::GameSceneManager& LoadLevel(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        Step();
        Orvane::GameSceneManager* root = Orvane::GameSceneManager::Instance();
        if (!root) throw std::runtime_error("no level root after loading " + scene);
        return *root;
    }

    static Orvane::PlayerSave::PlayerSaveManager& Save() { return Orvane::PlayerSave::PlayerSaveManager::Instance(); }

    engine::LogCapture m_log;
    TempFolder m_data;
    std::string m_assetDir;
    std::unique_ptr<engine::Engine> m_engine;
};

}  // namespace gametest
