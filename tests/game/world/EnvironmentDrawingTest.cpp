// The shipped first level drawn at its start: the three tilemaps show what the layers hold, the
// background covers the map, the wall collision follows the painted walls, and a phone held
// upright sees about ten cells across.

#include "game/support/LevelFixture.h"

#include "src/core/CameraManager.h"
#include "src/world/EnvironmentGenerator.h"
#include "src/world/PerspectiveLayer.h"
#include "src/world/ShadowLayer.h"
#include "src/world/TilemapViewer.h"
#include "src/world/WallLayer.h"

#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Tilemap.h"

#include <gtest/gtest.h>

namespace gametest {
namespace {

using Orvane::Environment::EnvironmentGenerator;
using Orvane::Environment::EnvironmentLayer;
using Orvane::Environment::TilemapViewer;
using Orvane::Environment::WallType;

// Loads Level_1 with the game assets and holds what the engine ends up with against the
// environment layers behind it. ExpectPainted walks a layer cell by cell and compares the viewer's
// tilemap with it; the other tests probe the collision with points and work out the visible width
// from the camera. The layers serve as the reference for the tiles, so repainting walls in the
// level leaves that comparison valid, while the background test is tied to a map of 40 x 60 cells.
class EnvironmentDrawing : public LevelTest {
protected:
    EnvironmentDrawing() : LevelTest(GameAssets()) {}

    // Every cell shows the tile of its value, and a cell of value 0 shows nothing in all three
    // layers (no wall, no front face, no shadow).
    static void ExpectPainted(const TilemapViewer& viewer, const EnvironmentLayer& layer, const char* what) {
        const engine::Tilemap* tilemap = viewer.Tilemap();
        ASSERT_NE(tilemap, nullptr) << what;
        size_t painted = 0;
        for (int x = 0; x < layer.Width(); ++x)
            for (int y = 0; y < layer.Height(); ++y) {
                const uint8_t value = layer.GetBlock(x, y);
                // Guards the table lookup on the next line, which a value without a tile would
                // take past the end of Tiles(). An ASSERT here leaves this helper only, so the
                // calling test still goes on to its next layer.
                ASSERT_LT(value, viewer.Tiles().size()) << what;
                EXPECT_EQ(tilemap->GetTile({x, y}), viewer.Tiles()[value]) << what << " at " << x << ", " << y;
                if (value != 0) {
                    ASSERT_NE(tilemap->GetSprite({x, y}), nullptr) << what << " value " << int(value);
                    ++painted;
                }
            }
        // The loop visits the layer's own cells, so this total is what catches stray tiles outside
        // its width and height.
        EXPECT_EQ(tilemap->TileCount(), painted) << what;
        // Without this, a layer of zeros and a blank tilemap would agree and pass.
        EXPECT_GT(painted, 0u) << what;
    }
};

TEST_F(EnvironmentDrawing, Level1ShowsItsLayersOverABackgroundCoveringTheMap) {
    Orvane::GameSceneManager& root = LoadLevel("Level_1");
    const EnvironmentGenerator* environment = root.Environment();
    ASSERT_NE(environment, nullptr);
    ASSERT_NE(environment->WallViewer(), nullptr);
    ASSERT_NE(environment->PerspectiveViewer(), nullptr);
    ASSERT_NE(environment->ShadowViewer(), nullptr);
    ExpectPainted(*environment->WallViewer(), *environment->WallLayer(), "walls");
    ExpectPainted(*environment->PerspectiveViewer(), *environment->PerspectiveLayer(), "front faces");
    ExpectPainted(*environment->ShadowViewer(), *environment->ShadowLayer(), "shadows");

    const engine::SceneObject* background = environment->Background();
    ASSERT_NE(background, nullptr);
    // A centre of (20, 30) with a scale of 40 x 60 spans x 0..40 and y 0..60 for a sprite one unit
    // in size.
    EXPECT_EQ(background->GetTransform().Position(), (engine::Vector3{20.0f, 30.0f, 0.0f}));
    EXPECT_EQ(background->GetTransform().LocalScale(), (engine::Vector3{40.0f, 60.0f, 1.0f}));
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

TEST_F(EnvironmentDrawing, TheWallCollisionFollowsThePaintedWalls) {
    Orvane::GameSceneManager& root = LoadLevel("Level_1");
    const auto* walls = root.Environment()->WallLayer();
    const auto spawn = walls->SpawnBounds();
    EXPECT_NE(engine::Physics2D::OverlapPoint({0.5f, 0.5f}), nullptr) << "the border";
    // A cell covers one unit from its own coordinates, so + 1.5 is the centre of the second cell
    // in from the corner, clear of the walls around the area.
    EXPECT_EQ(engine::Physics2D::OverlapPoint({spawn.x + 1.5f, spawn.y + 1.5f}), nullptr) << "the spawn area";
}

TEST_F(EnvironmentDrawing, APhoneHeldUprightSeesAboutTenCellsAcross) {
    // Set before the level loads, so that a camera size worked out during loading already sees the
    // upright screen.
    engine::Renderer::SetScreenSize(720, 1280);
    Orvane::GameSceneManager& root = LoadLevel("Level_1");
    const engine::Camera* camera = root.CameraManager()->Camera();
    ASSERT_NE(camera, nullptr);
    // OrthographicSize is half the visible height. At 720 / 1280 = 0.5625, ten cells across need a
    // size of about 8.9.
    const float across = 2.0f * camera->OrthographicSize() * camera->Aspect();
    EXPECT_GE(across, 9.0f);
    EXPECT_LE(across, 11.0f);
}

}  // namespace
}  // namespace gametest
