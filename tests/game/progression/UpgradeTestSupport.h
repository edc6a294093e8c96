#pragma once
// The upgrade tests run over an asset folder that shows the game's own folders (through links)
// and adds files written by the test: tower templates, damaged list records. Nothing is written
// into the game's assets.

#include "game/support/LevelFixture.h"

#include "src/actors/Monster.h"
#include "src/actors/PlayerCharacter.h"
#include "src/core/GameSceneManager.h"
#include "src/core/TimelineManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace gametest {

class UpgradeTest : public LevelTest {
protected:
    UpgradeTest() : LevelTest(GameAssets()) {}

    void SetUp() override {
        LevelTest::SetUp();
        namespace fs = std::filesystem;
        const fs::path game = GameAssets();
        // Each of the game's folders is a real folder here holding links to its entries, so a
        // file a test writes (even under "data/") lands in the temporary folder only.
        for (const auto& folder : fs::directory_iterator(game)) {
            if (!folder.is_directory()) continue;
            const fs::path mirror = m_assets.Path() / folder.path().filename();
            fs::create_directories(mirror);
            for (const auto& entry : fs::directory_iterator(folder.path()))
                fs::create_symlink(entry.path(), mirror / entry.path().filename());
        }
        engine::Assets::SetFolder(m_assets.Path().string());
    }

    // The first level with nothing moving of its own: the timeline paused, the monsters it placed
    // put away and the miner's pickaxes too, so that a test places what it needs.
    Orvane::GameSceneManager& LoadQuietLevel() {
        Orvane::GameSceneManager& root = LoadLevel("Level_1");
        root.TimelineManager()->PauseTimeline();
        for (Orvane::Entity::Monster* m : engine::SceneManager::FindObjectsByType<Orvane::Entity::Monster>())
            m->GetObject().SetActive(false);
        if (engine::SceneObject* ring = root.Player()->GetObject().FindChild("PickaxesHolder")) ring->SetActive(false);
        return root;
    }

    // Writes <assets>/<path>.json in place of the game's file of that name, if any. A folder on the
    // way that is a link into the game's assets would take the write there: refused.
    void WriteAsset(const std::string& path, const std::string& json) const {
        namespace fs = std::filesystem;
        const fs::path file = m_assets.Path() / (path + ".json");
        for (fs::path dir = file.parent_path(); dir != m_assets.Path() && !dir.empty(); dir = dir.parent_path())
            if (fs::is_symlink(dir)) throw std::runtime_error("WriteAsset: " + path + " lies in a linked game folder");
        fs::create_directories(file.parent_path());
        fs::remove(file);
        std::ofstream(file) << json;
    }

    TempFolder m_assets;
};

}  // namespace gametest
