// Tile rendering: the wall tile's parity pattern, the tile lists' load check, painting a layer
// (and the wall collision that follows it), and the bump and pulse animations stepped frame by
// frame.

#include "game/support/LevelFixture.h"

#include "src/world/SimpleTile.h"
#include "src/world/TileListSO.h"
#include "src/world/TilemapViewer.h"
#include "src/world/WallLayer.h"
#include "src/world/WallTile.h"

#include "engine/assets/AssetError.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Tilemap.h"
#include "support/ParamNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace gametest {
namespace {

using Orvane::Environment::EnvironmentGeneratorSO;
using Orvane::Environment::TileListSO;
using Orvane::Environment::TilemapViewer;
using Orvane::Environment::WallLayer;
using Orvane::Environment::WallTile;
using Orvane::Environment::WallType;

// The part before the # is the sheet's asset path and the part after it a sprite in that sheet.
// The lookup goes through the engine's assets, so an engine set on the game's asset folder must
// exist before the call.
std::shared_ptr<const engine::Sprite> TileSprite(const std::string& name) {
    return engine::SpriteAssets::GetSprite("sprites/tiles#" + name);
}

// ---------------------------------------------------------------------------------------------
// WallTile

struct ParityCase {
    int x, y;
    // An index into the sprites in the order they are passed to SetSprites.
    int expected;  // 0 top left, 1 top right, 2 bottom left, 3 bottom right
};

void PrintTo(const ParityCase& c, std::ostream* os) { *os << "(" << c.x << ", " << c.y << ")"; }

class WallTileParity : public ::testing::TestWithParam<ParityCase> {};

// The index works out as 2 for an odd x plus 1 for an odd y: (5, 6) gives 2 + 0 = 2 and (4, 7)
// gives 0 + 1 = 1. The negative cells matter because -1 % 2 is -1 in C++, so a parity test written
// as "% 2 == 1" would take x = -1 for even and fail on (-1, -2).
TEST_P(WallTileParity, XPicksTheTopOrBottomPairAndYTheSide) {
    // This suite has no level fixture, so it makes its own engine, which has to outlive the sprite
    // lookups below.
    const std::unique_ptr<engine::Engine> owner = engine::CreateEngine(engine::HeadlessOptions(GameAssets()));
    const std::vector<std::shared_ptr<const engine::Sprite>> sprites = {TileSprite("dirt_0"), TileSprite("dirt_1"),
                                                                         TileSprite("dirt_2"), TileSprite("dirt_3")};
    WallTile tile;
    tile.SetSprites(sprites[0], sprites[1], sprites[2], sprites[3]);
    // Comparing shared pointers checks that the tile hands back the very sprite object it was
    // given, not a similar one.
    EXPECT_EQ(tile.GetSprite({GetParam().x, GetParam().y}), sprites[static_cast<size_t>(GetParam().expected)]);
}

INSTANTIATE_TEST_SUITE_P(Cells, WallTileParity,
                         ::testing::Values(ParityCase{4, 7, 1}, ParityCase{5, 7, 3}, ParityCase{4, 6, 0},
                                           ParityCase{5, 6, 2}, ParityCase{-1, -2, 2}, ParityCase{-2, -1, 1}),
                         [](const ::testing::TestParamInfo<ParityCase>& info) {
                             // GoogleTest accepts letters, digits and underscores in a parameter
                             // name, so a minus sign cannot go in as it is.
                             return "AtX" + testsupport::NumberName(info.param.x) + "Y" + testsupport::NumberName(info.param.y);
                         });

// ---------------------------------------------------------------------------------------------
// Tile lists

class TileListLoad : public LevelTest {
protected:
    // A tile list file in a scratch asset folder, loaded from there.
    std::shared_ptr<const TileListSO> LoadList(const std::string& layer, int entries) {
        std::filesystem::create_directories(m_assets.Path() / "data");
        std::filesystem::create_directories(m_assets.Path() / "config");
        // The asset folder is about to be switched to the scratch one, so the layer configuration
        // has to be there too. The helper runs several times in one folder, and copy_file reports
        // an error for an existing target unless it may overwrite it.
        std::filesystem::copy_file(std::filesystem::path(GameAssets()) / "config" / "layers.json",
                                   m_assets.Path() / "config" / "layers.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // Opening the stream truncates the file, so each call replaces the list of the call before
        // it.
        std::ofstream file(m_assets.Path() / "data" / "list.json");
        file << R"({"kind": "record", "type": "TileListSO", "fields": {"Layer": ")" << layer << R"(", "Tiles": [)";
        // Null entries count towards the length: 3 entries write "null, null, null".
        for (int i = 0; i < entries; ++i) file << (i ? ", null" : "null");
        file << "]}}";
        // Closing flushes the text to disk; without it the load below could read a partial file.
        file.close();
        engine::Assets::SetFolder(m_assets.Path().string());
        return engine::Assets::Load<TileListSO>("data/list");
    }
    TempFolder m_assets;
};

TEST_F(TileListLoad, AListShorterThanItsLayerIsRefusedNamingTheFileAndField) {
    // Each layer is tried at its exact limit: the needed length loads and one entry fewer is
    // refused, so a check that is off by one in either direction fails here.
    for (const auto& [layer, needed] : std::vector<std::pair<std::string, int>>{{"Wall", 8}, {"Perspective", 8}, {"Shadow", 6}}) {
        // Both loads use the same asset name, so a list left in the cache could be returned in
        // place of the file just written.
        engine::Assets::ClearCache();
        EXPECT_EQ(LoadList(layer, needed)->Tiles.size(), static_cast<size_t>(needed)) << layer;
        engine::Assets::ClearCache();
        try {
            LoadList(layer, needed - 1);
            // Reached when the load did not throw; an exception of another type leaves the test
            // and fails it as well.
            ADD_FAILURE() << layer << ": a short list loaded";
        } catch (const engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find("list.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Tiles"), std::string::npos) << e.what();
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Painting and animations on a small grid

class TilemapViewerTest : public LevelTest {
protected:
    TilemapViewerTest() : LevelTest(GameAssets()) {}

    // At this step a 0.2 s bump lasts four frames and a 1 s pulse twenty; the frame counts in the
    // tests below depend on it.
    static constexpr double k_dt = 0.05;

    void SetUp() override {
        LevelTest::SetUp();
        auto data = std::make_shared<EnvironmentGeneratorSO>();
        data->Width = 6;
        data->Height = 5;
        data->SpawnSize = {2, 2};
        // GenerateLayer is not called, so the two dirt blocks set further down are the whole
        // picture and the tests can count on exactly two tiles.
        m_walls = std::make_unique<WallLayer>(data);

        engine::Scene& scene = engine::SceneManager::CreateScene("Tiles");
        engine::SceneObject& object = scene.CreateObject("Walls");
        m_tilemap = &object.AddComponent<engine::Tilemap>();
        object.AddComponent<engine::TilemapCollider2D>();
        m_viewer = &object.AddComponent<TilemapViewer>();
        m_viewer->SetTilemap(m_tilemap);

        // Dirt carries a transform of its own, which an animation must give back.
        auto dirt = std::make_shared<SimpleTile>();
        dirt->SetSprite(TileSprite("dirt_0"));
        // A quarter turn at half scale puts about 0 in a and d and 0.5 in size in b and c, so an
        // animation that ended on the identity matrix, with 1 in a and d, would not pass for a
        // restored one.
        dirt->SetTransform(engine::Matrix2D::TRS({0.0f, 0.0f}, 90.0f, {0.5f, 0.5f}));
        m_dirt = dirt;
        // The list is indexed by wall value. Its other entries stay null, and a value of 8 or more
        // lies past its end.
        std::vector<std::shared_ptr<const engine::Tile>> tiles(8);
        tiles[static_cast<size_t>(WallType::Dirt)] = m_dirt;
        m_viewer->SetTiles(tiles);

        m_walls->SetBlock(2, 2, static_cast<uint8_t>(WallType::Dirt));
        m_walls->SetBlock(3, 2, static_cast<uint8_t>(WallType::Dirt));
        m_viewer->PaintAllTiles(*m_walls);
        StepDt();
    }

    void StepDt(int frames = 1) {
        for (int i = 0; i < frames; ++i) m_engine->Step(k_dt);
    }

    // The dirt tile's own transform has no translation, so whatever this returns comes from the
    // animation.
    engine::Vector2 Offset(engine::Vector2Int cell) const {
        const engine::Matrix2D m = m_tilemap->GetTransformMatrix(cell);
        return {m.tx, m.ty};
    }

    static void ExpectMatrix(const engine::Matrix2D& got, const engine::Matrix2D& want) {
        EXPECT_NEAR(got.a, want.a, 1e-5f);
        EXPECT_NEAR(got.b, want.b, 1e-5f);
        EXPECT_NEAR(got.c, want.c, 1e-5f);
        EXPECT_NEAR(got.d, want.d, 1e-5f);
        EXPECT_NEAR(got.tx, want.tx, 1e-5f);
        EXPECT_NEAR(got.ty, want.ty, 1e-5f);
    }

    std::unique_ptr<WallLayer> m_walls;
    // The scene object owns both components; these pointers do not keep them alive.
    engine::Tilemap* m_tilemap = nullptr;
    TilemapViewer* m_viewer = nullptr;
    std::shared_ptr<const engine::Tile> m_dirt;
};

TEST_F(TilemapViewerTest, PaintsTheTileOfEveryValueAndLeavesEmptyEntriesClear) {
    EXPECT_EQ(m_tilemap->TileCount(), 2u);
    EXPECT_EQ(m_tilemap->GetTile({2, 2}), m_dirt);
    EXPECT_FALSE(m_tilemap->HasTile({0, 0}));

    // A value the list has no entry for clears the cell and says so once.
    m_walls->SetBlock(0, 0, 9);
    m_viewer->PaintAllTiles(*m_walls);
    m_viewer->PaintSingleTile(*m_walls, {0, 0});
    EXPECT_FALSE(m_tilemap->HasTile({0, 0}));
    EXPECT_EQ(ErrorCount(m_log), 1u);

    m_viewer->Clear();
    EXPECT_EQ(m_tilemap->TileCount(), 0u);
}

TEST_F(TilemapViewerTest, AClearedWallCellIsPassableForTheNextQuery) {
    const engine::Vector2 centre{2.5f, 2.5f};
    // The point must be blocked at first, or the null result expected after the clearing would
    // prove nothing.
    ASSERT_NE(engine::Physics2D::OverlapPoint(centre), nullptr);
    m_walls->SetBlock(2, 2, static_cast<uint8_t>(WallType::None));
    m_viewer->PaintSingleTile(*m_walls, {2, 2});
    // No frame is stepped between the repaint and this query, so the collider may not wait for the
    // next update to follow the tilemap. The neighbour at (3.5, 2.5) shows that the rest of the
    // collision is still there.
    EXPECT_EQ(engine::Physics2D::OverlapPoint(centre), nullptr);
    EXPECT_NE(engine::Physics2D::OverlapPoint({3.5f, 2.5f}), nullptr);
}

struct SnapCase {
    engine::Vector3 direction;
    engine::Vector3 expected;
};

void PrintTo(const SnapCase& c, std::ostream* os) { *os << "(" << c.direction.x << ", " << c.direction.y << ")"; }

class SnapToCardinal : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SnapToCardinal, PicksTheClosestAxisAndTheVerticalOnADiagonal) {
    const engine::Vector3 got = TilemapViewer::SnapToCardinalDirection(GetParam().direction);
    EXPECT_EQ(got, GetParam().expected) << got.x << ", " << got.y;
}

// The result has unit length whatever the input's: (0.1, -5) gives (0, -1). A tie in size goes to
// the vertical, keeping its sign, and 1e-6 counts as no direction at all.
INSTANTIATE_TEST_SUITE_P(Directions, SnapToCardinal,
                         ::testing::Values(SnapCase{{0.3f, 0.9f, 0}, {0, 1, 0}}, SnapCase{{-0.9f, 0.3f, 0}, {-1, 0, 0}},
                                           SnapCase{{0.9f, -0.2f, 0}, {1, 0, 0}}, SnapCase{{0.1f, -5, 0}, {0, -1, 0}},
                                           SnapCase{{1, 1, 0}, {0, 1, 0}}, SnapCase{{-1, 1, 0}, {0, 1, 0}},
                                           SnapCase{{1, -1, 0}, {0, -1, 0}}, SnapCase{{-1, -1, 0}, {0, -1, 0}},
                                           SnapCase{{0, 0, 0}, {0, 0, 0}}, SnapCase{{1e-6f, 0, 0}, {0, 0, 0}}),
                         [](const ::testing::TestParamInfo<SnapCase>& info) {
                             return "TowardsX" + testsupport::NumberName(info.param.direction.x) + "Y" +
                                    testsupport::NumberName(info.param.direction.y);
                         });

TEST_F(TilemapViewerTest, ABumpMovesTheTileAwayAndBackThenRestoresItsTransform) {
    const engine::Matrix2D saved = m_tilemap->GetTransformMatrix({2, 2});
    // The hitter stands below-left: the tile jumps up, the axis nearest to the push.
    m_viewer->BumpTile({2, 2}, {0.4f, 0.9f, 0.0f}, 0.25f, 0.2f);
    EXPECT_TRUE(m_viewer->IsInHitAnimation({2, 2}));

    float peak = 0.0f;
    // These frames fall at 0.05, 0.10 and 0.15 s of a 0.2 s bump. The second is half-way, which is
    // why the full height of 0.25 can be expected exactly.
    for (int frame = 1; frame <= 3; ++frame) {
        StepDt();
        const engine::Vector2 offset = Offset({2, 2});
        EXPECT_FLOAT_EQ(offset.x, 0.0f) << "frame " << frame;
        EXPECT_GE(offset.y, 0.0f);
        EXPECT_LE(offset.y, 0.25f);
        peak = std::max(peak, offset.y);
        EXPECT_TRUE(m_viewer->IsInHitAnimation({2, 2})) << "still moving at frame " << frame;
    }
    EXPECT_FLOAT_EQ(peak, 0.25f);

    StepDt();  // 0.2 s after the hit
    EXPECT_FALSE(m_viewer->IsInHitAnimation({2, 2}));
    ExpectMatrix(m_tilemap->GetTransformMatrix({2, 2}), saved);
}

// The flags are read right after the calls, and a frame is then stepped to catch a movement that
// would begin late.
TEST_F(TilemapViewerTest, AZeroDirectionOrAnEmptyCellGivesNoBump) {
    m_viewer->BumpTile({2, 2}, {0.0f, 0.0f, 0.0f}, 0.25f, 0.2f);
    m_viewer->BumpTile({0, 0}, {1.0f, 0.0f, 0.0f}, 0.25f, 0.2f);
    EXPECT_FALSE(m_viewer->IsInHitAnimation({2, 2}));
    EXPECT_FALSE(m_viewer->IsInHitAnimation({0, 0}));
    StepDt();
    EXPECT_FLOAT_EQ(Offset({2, 2}).y, 0.0f);
}

// No frame is stepped, so BumpTile itself has to end the animation and put the transform back.
TEST_F(TilemapViewerTest, ABumpOfDurationZeroEndsWithinTheCall) {
    const engine::Matrix2D saved = m_tilemap->GetTransformMatrix({2, 2});
    m_viewer->BumpTile({2, 2}, {1.0f, 0.0f, 0.0f}, 0.25f, 0.0f);
    EXPECT_FALSE(m_viewer->IsInHitAnimation({2, 2}));
    ExpectMatrix(m_tilemap->GetTransformMatrix({2, 2}), saved);
}

TEST_F(TilemapViewerTest, ASecondBumpDuringTheFirstIsIgnoredAndOneAfterItStartsNormally) {
    m_viewer->BumpTile({2, 2}, {0.0f, 1.0f, 0.0f}, 0.25f, 0.2f);
    StepDt();
    m_viewer->BumpTile({2, 2}, {1.0f, 0.0f, 0.0f}, 0.25f, 0.2f);
    StepDt();
    EXPECT_FLOAT_EQ(Offset({2, 2}).x, 0.0f) << "the first bump goes on, upwards";
    EXPECT_GT(Offset({2, 2}).y, 0.0f);
    // This brings the first bump to 0.2 s. Had the second call restarted the animation at 0.05 s,
    // it would be 0.15 s in and still moving, and the next check would fail.
    StepDt(2);
    ASSERT_FALSE(m_viewer->IsInHitAnimation({2, 2}));

    m_viewer->BumpTile({2, 2}, {1.0f, 0.0f, 0.0f}, 0.25f, 0.2f);
    StepDt();
    EXPECT_GT(Offset({2, 2}).x, 0.0f);
}

TEST_F(TilemapViewerTest, BumpsStandStillWhileThePauseLasts) {
    m_viewer->BumpTile({2, 2}, {-1.0f, 0.0f, 0.0f}, 0.25f, 0.2f);
    engine::Time::SetTimeScale(0.0f);
    // The first paused frame still shows the time counted before the pause.
    StepDt(2);
    const engine::Vector2 before = Offset({2, 2});
    // Twenty frames are 1 s of unscaled time, five times the bump's length, so a bump that ignored
    // the time scale would be over by now.
    StepDt(20);
    EXPECT_TRUE(m_viewer->IsInHitAnimation({2, 2}));
    EXPECT_FLOAT_EQ(Offset({2, 2}).x, before.x);
    engine::Time::SetTimeScale(1.0f);
    StepDt(4);
    EXPECT_FALSE(m_viewer->IsInHitAnimation({2, 2}));
}

TEST_F(TilemapViewerTest, ABlockBrokenDuringItsBumpStaysEmptyAndTheBumpEnds) {
    m_viewer->BumpTile({2, 2}, {0.0f, -1.0f, 0.0f}, 0.25f, 0.2f);
    StepDt();
    m_walls->SetBlock(2, 2, static_cast<uint8_t>(WallType::None));
    m_viewer->PaintSingleTile(*m_walls, {2, 2});
    // The bump's clock passes its end here, at 0.25 s. Restoring the saved transform at that point
    // must neither bring the tile back nor log an error for the empty cell.
    StepDt(4);
    EXPECT_FALSE(m_viewer->IsInHitAnimation({2, 2}));
    EXPECT_FALSE(m_tilemap->HasTile({2, 2}));
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

TEST_F(TilemapViewerTest, APulseSwellsAboutTheCellCentreAndShrinksBack) {
    const engine::Matrix2D saved = m_tilemap->GetTransformMatrix({3, 2});
    m_viewer->PulseTile({3, 2}, 1.2f, 1.0f);
    float peak = 0.0f;
    // Nineteen frames reach 0.95 s, just short of the end, and pass the half-way point at frame
    // 10, where the peak is due.
    for (int frame = 0; frame < 19; ++frame) {
        StepDt();
        const engine::Matrix2D m = m_tilemap->GetTransformMatrix({3, 2});
        EXPECT_FLOAT_EQ(m.tx, 0.0f) << "the tile stays centred on its cell";
        EXPECT_FLOAT_EQ(m.ty, 0.0f);
        EXPECT_FLOAT_EQ(m.a, m.d);
        peak = std::max(peak, m.a);
    }
    // The pulse's scale stands in for the tile's own transform while it runs: multiplied with the
    // quarter turn and half scale, a would stay near 0 and never reach 1.2.
    EXPECT_NEAR(peak, 1.2f, 1e-5f);
    EXPECT_TRUE(m_viewer->IsInHitAnimation({3, 2}));
    // Two frames go to 1.05 s, so the end does not hang on twenty additions of 0.05 summing to
    // exactly 1.
    StepDt(2);
    EXPECT_FALSE(m_viewer->IsInHitAnimation({3, 2}));
    ExpectMatrix(m_tilemap->GetTransformMatrix({3, 2}), saved);
}

}  // namespace
}  // namespace gametest
