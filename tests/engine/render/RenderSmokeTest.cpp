// Offscreen frames read back pixel by pixel: sprites, tilemaps, the chunk cache, cell transforms and
// the hit-flash material.

#include "RenderFixture.h"

#include "engine/render/Material.h"
#include "engine/render/SortingLayers.h"

namespace rendertest {
namespace {

class OffscreenTest : public RenderFixture {
protected:
    explicit OffscreenTest(engine::Vector2Int screen = {320, 180}) : RenderFixture(true, screen) {}
    void SetUp() override { MakeCamera(); }
};

// A unit is 80 pixels here, and the view reaches only 1.125 units to each side.
class PortraitOffscreenTest : public OffscreenTest {
protected:
    PortraitOffscreenTest() : OffscreenTest({180, 320}) {}
};

class WideOffscreenTest : public OffscreenTest {
protected:
    WideOffscreenTest() : OffscreenTest({1280, 720}) {}
};

TEST_F(OffscreenTest, SpriteAndTilesDrawWhereTheyAreAndBackgroundElsewhere) {
    MakeSprite("Red", {1.5f, 0.5f}, k_red);
    auto& map = MakeTilemap("Walls");
    auto tile = std::make_shared<engine::Tile>(SolidSprite(k_green, "wall"));
    // A cell's coordinates name its lower left corner: this one covers x from -2 to -1 and y from
    // -1 to 0, so its centre is (-1.5, -0.5).
    map.SetTile({-2, -1}, tile);
    map.SetTile({-1, -1}, tile);

    EXPECT_TRUE(Near(PixelAt({1.5f, 0.5f}), k_red));
    EXPECT_TRUE(Near(PixelAt({-1.5f, -0.5f}), k_green));
    EXPECT_TRUE(Near(PixelAt({-0.5f, -0.5f}), k_green));
    EXPECT_TRUE(Near(PixelAt({0.5f, 1.5f}), k_background));
    // This point mirrors the red sprite across the x axis, so a picture drawn upside down would
    // fail here.
    EXPECT_TRUE(Near(PixelAt({1.5f, -0.5f}), k_background));

    // Clearing a cell has to refresh the cached chunk without losing the neighbouring tile.
    map.SetTile({-1, -1}, nullptr);
    EXPECT_TRUE(Near(PixelAt({-0.5f, -0.5f}), k_background));
    EXPECT_TRUE(Near(PixelAt({-1.5f, -0.5f}), k_green));
}

TEST_F(OffscreenTest, UnchangedTilesAreDrawnFromTheirCachedChunk) {
    auto& map = MakeTilemap("Walls");
    auto tile = std::make_shared<engine::Tile>(SolidSprite(k_green, "wall"));
    // The block spans x from -3 to 3 and y from -2 to 2, so all of it is in view and no chunk is
    // culled.
    for (int x = -3; x < 3; ++x)
        for (int y = -2; y < 2; ++y) map.SetTile({x, y}, tile);

    engine::Renderer::RenderFrame();
    const engine::FrameStats first = engine::Renderer::LastFrameStats();
    engine::Renderer::RenderFrame();
    const engine::FrameStats second = engine::Renderer::LastFrameStats();
    // 24 cells over four chunks (the origin is a chunk corner): four quads, rebuilt once.
    EXPECT_EQ(first.chunkDraws, 4);
    EXPECT_EQ(first.chunkRebuilds, 4);
    EXPECT_EQ(second.chunkRebuilds, 0);
    EXPECT_EQ(second.drawCalls, 4);

    // Only the chunk that holds the changed cell may be rebuilt; the other three keep their
    // textures.
    map.SetTile({1, 1}, nullptr);
    engine::Renderer::RenderFrame();
    EXPECT_EQ(engine::Renderer::LastFrameStats().chunkRebuilds, 1);
}

// A chunk out of view long enough lets its texture go and is rebuilt when it comes back; one in
// view all along is never rebuilt.
TEST_F(OffscreenTest, ChunksLongOutOfViewAreLetGoAndRebuiltOnReturn) {
    auto& map = MakeTilemap("Walls");
    auto tile = std::make_shared<engine::Tile>(SolidSprite(k_green, "wall"));
    map.SetTile({0, 0}, tile);
    // This cell lies far outside the first view, so the first frame builds one chunk and not two.
    map.SetTile({-40, 0}, tile);
    engine::Transform& camera = engine::Camera::Main()->GetTransform();
    engine::Renderer::RenderFrame();
    EXPECT_EQ(engine::Renderer::LastFrameStats().chunkRebuilds, 1);
    camera.SetPosition({-40.0f, 0.0f, -10.0f});
    // The count only has to exceed the time an unseen chunk keeps its texture. The chunk now in
    // view is built in the first of these frames and must outlast them all.
    for (int i = 0; i < 1000; ++i) engine::Renderer::RenderFrame();
    EXPECT_TRUE(Near(PixelAt({-39.5f, 0.5f}), k_green));
    EXPECT_EQ(engine::Renderer::LastFrameStats().chunkRebuilds, 0);  // the chunk there stayed
    camera.SetPosition({0.0f, 0.0f, -10.0f});
    EXPECT_TRUE(Near(PixelAt({0.5f, 0.5f}), k_green));
    // PixelAt has just drawn the first frame after the return, the one that rebuilds. Another
    // frame before this check would reset the count to 0.
    EXPECT_EQ(engine::Renderer::LastFrameStats().chunkRebuilds, 1);  // the chunk here came back
}

TEST_F(OffscreenTest, CellTransformMovesTheTileAndRestoringItPutsItBack) {
    auto& map = MakeTilemap("Walls");
    map.SetTile({-2, -1}, std::make_shared<engine::Tile>(SolidSprite(k_green, "wall")));

    // The shift moves the tile from x -2..-1 to -1.5..-0.5, so -1.8 is uncovered and -0.7 is newly
    // covered. A tile with its own transform is drawn by itself, not as part of its chunk.
    map.SetTransformMatrix({-2, -1}, engine::Matrix2D::TRS({0.5f, 0.0f}, 0.0f, {1.0f, 1.0f}));
    EXPECT_TRUE(Near(PixelAt({-1.8f, -0.5f}), k_background));
    EXPECT_TRUE(Near(PixelAt({-0.7f, -0.5f}), k_green));
    EXPECT_EQ(engine::Renderer::LastFrameStats().tilesDrawnSingly, 1);

    // Scaled to half size about the cell centre.
    map.SetTransformMatrix({-2, -1}, engine::Matrix2D::TRS({}, 0.0f, {0.5f, 0.5f}));
    // At half size the tile covers x from -1.75 to -1.25 and y from -0.75 to -0.25, which leaves
    // the corner at (-1.9, -0.9) bare.
    EXPECT_TRUE(Near(PixelAt({-1.5f, -0.5f}), k_green));
    EXPECT_TRUE(Near(PixelAt({-1.9f, -0.9f}), k_background));

    map.SetTransformMatrix({-2, -1}, engine::Matrix2D{});
    EXPECT_TRUE(Near(PixelAt({-1.9f, -0.9f}), k_green));
    EXPECT_TRUE(Near(PixelAt({-1.5f, -0.5f}), k_green));
    EXPECT_TRUE(Near(PixelAt({-0.7f, -0.5f}), k_background));
    // With the identity matrix the tile is part of its chunk again.
    EXPECT_EQ(engine::Renderer::LastFrameStats().tilesDrawnSingly, 0);
}

TEST_F(OffscreenTest, HitFlagWhitensOnlyTheRendererThatOwnsTheMaterialCopy) {
    auto& hit = MakeSprite("Hit", {1.5f, 0.5f}, k_red);
    MakeSprite("Other", {-1.5f, 0.5f}, k_red);

    // GetMaterial gives this renderer a copy of its own. Writing to the shared default instead
    // would whiten the other sprite too, which the checks below rule out.
    hit.GetMaterial().SetFloat(engine::Material::k_isHit, 1.0f);
    EXPECT_TRUE(Near(PixelAt({1.5f, 0.5f}), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(PixelAt({-1.5f, 0.5f}), k_red));
    EXPECT_EQ(engine::Material::Default()->GetFloat(engine::Material::k_isHit), 0.0f);

    hit.GetMaterial().SetFloat(engine::Material::k_isHit, 0.0f);
    EXPECT_TRUE(Near(PixelAt({1.5f, 0.5f}), k_red));
}

TEST_F(OffscreenTest, BurntDarkensAndGreyRemovesTheColour) {
    auto& sprite = MakeSprite("Sprite", {1.5f, 0.5f}, k_red);
    sprite.GetMaterial().SetFloat(engine::Material::k_isBurnt, 1.0f);
    const engine::Color32 burnt = PixelAt({1.5f, 0.5f});
    EXPECT_LT(burnt.r, k_red.r / 2);
    // Burnt is switched off first so that the grey effect is measured alone.
    sprite.GetMaterial().SetFloat(engine::Material::k_isBurnt, 0.0f);
    sprite.GetMaterial().SetFloat(engine::Material::k_grey, 1.0f);
    const engine::Color32 grey = PixelAt({1.5f, 0.5f});
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
}

TEST_F(OffscreenTest, SortingOrderDecidesWhichSpriteIsOnTop) {
    auto& below = MakeSprite("Below", {0.5f, 0.5f}, k_red);
    auto& above = MakeSprite("Above", {0.5f, 0.5f}, k_green);
    // Both sprites cover the same square, so only the order decides. The first round goes against
    // the names and the order of creation, so neither can be what puts red on top.
    below.SetSortingOrder(5);
    above.SetSortingOrder(4);
    EXPECT_TRUE(Near(PixelAt({0.5f, 0.5f}), k_red));
    above.SetSortingOrder(6);
    EXPECT_TRUE(Near(PixelAt({0.5f, 0.5f}), k_green));
    above.SetEnabled(false);
    EXPECT_TRUE(Near(PixelAt({0.5f, 0.5f}), k_red));
}

TEST_F(OffscreenTest, SortingLayersFollowTheTableAndTheNameFromFrameToFrame) {
    auto& red = MakeSprite("Red", {0.5f, 0.5f}, k_red);
    auto& green = MakeSprite("Green", {0.5f, 0.5f}, k_green);
    // Later names in the table draw over earlier ones.
    engine::SortingLayers::SetNames({"Back", "Front"});
    ASSERT_TRUE(red.SetSortingLayerName("Front"));
    ASSERT_TRUE(green.SetSortingLayerName("Back"));
    EXPECT_TRUE(Near(PixelAt({0.5f, 0.5f}), k_red));
    // Only the table changes here, not the renderers, so a position in the table remembered from
    // the last frame would leave red on top.
    engine::SortingLayers::SetNames({"Front", "Back"});
    EXPECT_TRUE(Near(PixelAt({0.5f, 0.5f}), k_green));
    ASSERT_TRUE(red.SetSortingLayerName("Back"));
    ASSERT_TRUE(green.SetSortingLayerName("Front"));
    EXPECT_TRUE(Near(PixelAt({0.5f, 0.5f}), k_red));
    // A layer the new table lacks draws with Default, under every named layer.
    engine::SortingLayers::SetNames({"Front"});
    EXPECT_TRUE(Near(PixelAt({0.5f, 0.5f}), k_green));
    // The table is set through a static call and not through this scene, so it is emptied again
    // for whatever runs next.
    engine::SortingLayers::SetNames({});
}

TEST_F(PortraitOffscreenTest, ScreenshotIsWrittenAndAPortraitOutputWorks) {
    MakeSprite("Red", {0.0f, 0.0f}, k_red);
    const std::string path = ::testing::TempDir() + "/orvane_render_shot.png";
    ASSERT_TRUE(engine::Renderer::SaveScreenshot(path));
    // A path that cannot be written is reported by the return value, not by an exception.
    EXPECT_FALSE(engine::Renderer::SaveScreenshot("/nonexistent-folder/shot.png"));

    EXPECT_EQ(engine::Renderer::ScreenSize(), (engine::Vector2Int{180, 320}));
    EXPECT_TRUE(Near(PixelAt({0.0f, 0.0f}), k_red));
    EXPECT_TRUE(Near(PixelAt({0.0f, 1.5f}), k_background));
}

TEST_F(WideOffscreenTest, AtlasCellStretchedFarBeyondTheScreenStillCoversIt) {
    // A one-unit cell far from its atlas's origin, stretched over a whole level as a floor is.
    std::vector<engine::Color32> pixels(256 * 256, k_green);
    // The red block fills exactly the cell the sprite is cut from, and everything around it is
    // green. Sampling even one texel outside the cell would therefore show.
    for (int y = 205; y < 213; ++y)
        for (int x = 137; x < 145; ++x) pixels[static_cast<size_t>(y * 256 + x)] = k_red;
    auto atlas = engine::Texture::FromPixels("atlas", 256, 256, std::move(pixels));
    auto& floor = MakeSprite("Floor", {10.0f, 15.0f}, k_red);
    floor.SetSprite(engine::Sprite::Create(atlas, {137, 205, 8, 8}, {0.5f, 0.5f}, 8.0f, "floor"));
    // The sprite now spans x from -10 to 30 and y from -15 to 45. At 180 pixels per unit that is
    // 7200 by 10800 pixels, with each texel 900 wide and 1350 high, so a small error in cutting it
    // to the screen shifts the picture a long way.
    floor.GetTransform().SetLocalScale({40.0f, 60.0f, 1.0f});

    // The centre and two opposite corners of the view are read, since a cut that goes wrong may
    // spoil only one side.
    EXPECT_TRUE(Near(PixelAt({0.0f, 0.0f}), k_red));
    EXPECT_TRUE(Near(PixelAt({-3.5f, -1.9f}), k_red));
    EXPECT_TRUE(Near(PixelAt({3.5f, 1.9f}), k_red));
}

TEST_F(RenderFixture, NullRendererKeepsTheDrawListAndHasNoPixels) {
    MakeCamera();
    MakeSprite("Seen", {0.0f, 0.0f}, k_red);
    MakeSprite("Far", {100.0f, 0.0f}, k_red);
    engine::Renderer::RenderFrame();
    EXPECT_EQ(engine::Renderer::LastFrameStats().renderersVisible, 1);
    EXPECT_EQ(engine::Renderer::LastFrameStats().renderersCulled, 1);
    // Asking for a pixel without a picture is a caller's mistake and throws, while a screenshot
    // merely returns false.
    EXPECT_THROW(engine::Renderer::ReadPixel(0, 0), std::logic_error);
    EXPECT_FALSE(engine::Renderer::SaveScreenshot(::testing::TempDir() + "/never.png"));
}

// The null renderer builds its list only when it is read: what it reads is what the last frame
// holds, and a renderer destroyed since that frame leaves nothing behind to read.
TEST_F(RenderFixture, NullRendererBuildsTheListWhenItIsRead) {
    MakeCamera();
    auto& map = MakeTilemap("Walls");
    map.SetTile({0, 0}, std::make_shared<engine::Tile>(SolidSprite(k_green, "wall")));
    MakeSprite("Seen", {0.0f, 0.0f}, k_red);
    EXPECT_EQ(engine::Renderer::LastFrame().commands.size(), 0u);  // nothing rendered yet
    engine.Step();
    engine::Renderer::RenderFrame();
    EXPECT_EQ(engine::Renderer::LastFrameStats().renderersVisible, 2);
    EXPECT_EQ(engine::Renderer::LastFrameStats().chunkDraws, 1);

    map.GetObject().Destroy();
    engine.Step();
    engine::Renderer::RenderFrame();
    EXPECT_EQ(engine::Renderer::LastFrameStats().renderersVisible, 1);
    EXPECT_EQ(engine::Renderer::LastFrameStats().chunkDraws, 0);
    // Reading the list builds it, so this is where a tilemap left over from the earlier frame
    // would be touched. Sprite commands carry a null tilemap.
    for (const engine::DrawCommand& c : engine::Renderer::LastFrame().commands) EXPECT_EQ(c.tilemap, nullptr);
}

// A pooled copy is switched off and on again and again: it is drawn once while on, never while
// off, and its turns leave the other renderers alone.
TEST_F(RenderFixture, ARendererSwitchedOffAndOnIsListedOnceWhileOn) {
    MakeCamera();
    auto& pooled = MakeSprite("Pooled", {0.0f, 0.0f}, k_red);
    MakeSprite("Other", {1.0f, 0.0f}, k_red);
    // Several turns are needed because a renderer listed again on each switch would add up: the
    // count would grow past 2.
    for (int turn = 0; turn < 3; ++turn) {
        pooled.GetObject().SetActive(false);
        engine::Renderer::RenderFrame();
        EXPECT_EQ(engine::Renderer::LastFrameStats().renderersVisible, 1);
        pooled.GetObject().SetActive(true);
        // The renderer is already enabled, so this call must not list it a second time.
        pooled.SetEnabled(true);
        engine::Renderer::RenderFrame();
        EXPECT_EQ(engine::Renderer::LastFrameStats().renderersVisible, 2);
    }
    // The object stays active here, so disabling the component alone must be enough to take it off
    // the list.
    pooled.SetEnabled(false);
    engine::Renderer::RenderFrame();
    EXPECT_EQ(engine::Renderer::LastFrameStats().renderersVisible, 1);
}

}  // namespace
}  // namespace rendertest
