/*
 * Paints tilemaps from JSON templates and checks which cell each character lands in and which
 * field a bad painting is blamed on. The fixture builds a small asset folder of its own, and
 * Instantiate writes a template there, points the asset loader at the folder and creates the
 * object in the scene. The folder setting is shared by the whole process, so Instantiate sets it
 * before it loads.
 */
#include "RenderFixture.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Hand-painted tilemap cells, read from a template next to a copy of the real tile sheet.
class TilemapPainting : public rendertest::RenderFixture {
protected:
    // m_dir is declared further down but is already set when this body runs. The folders come
    // first, as copy_file does not create them.
    TilemapPainting() {
        fs::create_directories(m_dir / "config");
        fs::create_directories(m_dir / "templates");
        fs::create_directories(m_dir / "sprites");
        fs::copy_file(fs::path(ORVANE_TEST_FIXTURES) / "assets/config/layers.json", m_dir / "config/layers.json",
                      fs::copy_options::overwrite_existing);
        // Sprite names used in the tests must therefore exist in the real sheet.
        fs::copy_file(fs::path(ORVANE_ASSET_DIR) / "sprites/tiles.json", m_dir / "sprites/tiles.json",
                      fs::copy_options::overwrite_existing);
    }
    ~TilemapPainting() override { fs::remove_all(m_dir); }

    engine::Tilemap& Instantiate(const std::string& fields) {
        engine::Assets::SetFolder(m_dir.string());
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before it is loaded.
        std::ofstream(m_dir / "templates/ground.json")
            << R"({"kind": "template", "name": "Ground", "components": [{"type": "Tilemap", "fields": )" << fields << "}]}";
        return *engine::Assets::LoadTemplate("templates/ground")->Instantiate(scene).GetComponent<engine::Tilemap>();
    }

    // The test name and process id keep tests that run in parallel out of each other's folders.
    fs::path m_dir = fs::temp_directory_path() /
                     (std::string("orvane-tilemap-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                   "-" + std::to_string(::getpid()));
};

// The last row is y = 0, so "d s" fills y = 1 and its space leaves cell 1, 1 empty. A leading @ in
// the palette is accepted.
TEST_F(TilemapPainting, RowsPaintFromTheTopDownAndSpacesStayEmpty) {
    auto& map = Instantiate(R"({"palette": {"d": "sprites/tiles#dirt_0", "s": "@sprites/tiles#stone_1"},
                                "rows": ["d s", "ss"]})");
    EXPECT_EQ(map.TileCount(), 4u);
    EXPECT_EQ(map.GetSprite({0, 1})->Name(), "dirt_0");
    EXPECT_FALSE(map.HasTile({1, 1}));
    EXPECT_EQ(map.GetSprite({2, 1})->Name(), "stone_1");
    EXPECT_EQ(map.GetSprite({0, 0})->Name(), "stone_1");
    EXPECT_EQ(map.GetSprite({1, 0})->Name(), "stone_1");
    EXPECT_FALSE(map.HasTile({2, 0}));
}

TEST_F(TilemapPainting, BadPaintingNamesTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"palette": {"d": "sprites/tiles#dirt_0"}})", "fields.rows"},
        {R"({"rows": ["d"]})", "fields.palette"},
        {R"({"palette": {"dd": "sprites/tiles#dirt_0"}, "rows": ["d"]})", "fields.palette"},
        {R"({"palette": {"d": "sprites/tiles#nothing"}, "rows": ["d"]})", "fields.palette"},
        {R"({"palette": {"d": "sprites/tiles#dirt_0"}, "rows": ["dx"]})", "fields.rows"},
    };
    for (const auto& [fields, field] : cases) {
        try {
            Instantiate(fields);
            // Unlike FAIL, this does not return, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << fields;
        } catch (const engine::AssetError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("ground.json"), std::string::npos) << message;
            EXPECT_NE(message.find(field), std::string::npos) << message;
        }
    }
}

}  // namespace
