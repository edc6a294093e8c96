#pragma once
// The upgrade tests run over an asset folder that shows the game's own folders (through links)
// and adds files written by the test: tower templates, damaged list records. Nothing is written
// into the game's assets.

#include "game/support/LevelFixture.h"

#include "engine/assets/Assets.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace gametest {

class UpgradeTest : public LevelTest {
protected:
    UpgradeTest() : LevelTest(GameAssets()) {}

    void SetUp() override {
        LevelTest::SetUp();
        namespace fs = std::filesystem;
        const fs::path game = GameAssets();
        // Every folder of the game's assets but the templates, which tests may add to.
        for (const auto& entry : fs::directory_iterator(game))
            if (entry.is_directory() && entry.path().filename() != "templates")
                fs::create_directory_symlink(entry.path(), m_assets.Path() / entry.path().filename());
        fs::create_directories(m_assets.Path() / "templates");
        for (const auto& entry : fs::directory_iterator(game / "templates"))
            fs::create_directory_symlink(entry.path(), m_assets.Path() / "templates" / entry.path().filename());
        engine::Assets::Initialize(m_assets.Path().string());
    }

    // Writes <assets>/<path>.json.
    void WriteAsset(const std::string& path, const std::string& json) const {
        const std::filesystem::path file = m_assets.Path() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }

    TempFolder m_assets;
};

}  // namespace gametest
