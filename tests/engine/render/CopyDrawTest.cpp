// Offscreen drawing by texture copies: unrotated sprites, mirrored or not, inside the screen, cut
// by its edges or stretched far beyond it, show each texel on the pixels whose centres fall on it;
// tilemap chunks, cached at the screen's density or not, land where a sprite of their tile does;
// one texel stretched over the screen (a dimmer) blends as its triangles would.

#include "RenderFixture.h"

#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace rendertest {
namespace {

// Eight by eight texels at eight per unit inside a sheet with a border of one blue texel: the
// first column and the top row green, the rest red.
std::shared_ptr<const engine::Sprite> EdgeSprite() {
    std::vector<engine::Color32> pixels(100, engine::Color32{0, 0, 255, 255});
    for (int y = 1; y < 9; ++y)
        for (int x = 1; x < 9; ++x) pixels[static_cast<size_t>(y * 10 + x)] = x == 1 || y == 1 ? k_green : k_red;
    auto texture = engine::Texture::FromPixels("edge", 10, 10, pixels);
    return engine::Sprite::Create(texture, {1, 1, 8, 8}, {0.5f, 0.5f}, 8.0f, "edge");
}

char Letter(engine::Color32 c) {
    if (c.g > 100) return 'G';
    if (c.r > 100) return 'R';
    if (c.b > 200) return 'B';
    return '.';
}

// Letters that differ between two pictures of the same length.
int Differences(const std::string& a, const std::string& b) {
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

class CopyDrawTest : public RenderFixture {
protected:
    CopyDrawTest() : RenderFixture(true, {320, 180}) {}
    void SetUp() override { MakeCamera(); }

    // A fresh frame's middle row and middle column, as letters.
    std::string Cross(int column = 160, int row = 90) {
        engine::Renderer::RenderFrame();
        std::string s;
        for (int x = 0; x < 320; ++x) s += Letter(engine::Renderer::ReadPixel(x, row));
        s += '|';
        for (int y = 0; y < 180; ++y) s += Letter(engine::Renderer::ReadPixel(column, y));
        return s;
    }
};

struct SpriteCase {
    const char* name;
    engine::Vector2 position;
    float scale;
    bool flipX, flipY;
};

// What the middle row and column of an unrotated edge sprite must show: pixels whose centres lie
// inside it, each with the texel its centre falls on (screen coordinates from the bottom-left).
std::string ExpectedCross(float left, float right, float bottom, float top, bool flipX, bool flipY, int column, int row) {
    auto inside = [](float a, float b, float centre) { return centre > a && centre <= b; };
    auto texel = [](float from, float length, float centre, bool flip) {
        const int k = std::clamp(static_cast<int>(std::floor((centre - from) / (length / 8.0f))), 0, 7);
        return flip ? 7 - k : k;
    };
    const float cx = static_cast<float>(column) + 0.5f, cy = static_cast<float>(row) + 0.5f;
    std::string s;
    for (int x = 0; x < 320; ++x) {
        const float c = static_cast<float>(x) + 0.5f;
        if (!inside(left, right, c) || !inside(bottom, top, cy)) s += '.';
        else s += texel(left, right - left, c, flipX) == 0 || texel(bottom, top - bottom, cy, !flipY) == 0 ? 'G' : 'R';
    }
    s += '|';
    for (int y = 0; y < 180; ++y) {
        const float c = static_cast<float>(y) + 0.5f;
        if (!inside(bottom, top, c) || !inside(left, right, cx)) s += '.';
        else s += texel(left, right - left, cx, flipX) == 0 || texel(bottom, top - bottom, c, !flipY) == 0 ? 'G' : 'R';
    }
    return s;
}

TEST_F(CopyDrawTest, UnrotatedSpritesShowEachTexelWhereItsPixelCentresFall) {
    const SpriteCase cases[] = {
        {"centred", {0.0f, 0.0f}, 1.0f, false, false},
        {"off the pixel grid", {0.013f, 0.29f}, 1.0f, false, false},
        {"mirrored", {0.21f, -0.07f}, 1.0f, true, false},
        {"upside down", {-0.4f, 0.33f}, 1.0f, false, true},
        {"both", {0.1f, 0.1f}, 1.0f, true, true},
        {"cut by the left and bottom edges", {-3.3f, -1.7f}, 1.0f, false, false},
        {"cut by the right edge, mirrored", {3.4f, 0.2f}, 1.0f, true, false},
        {"stretched over the screen", {0.37f, -0.61f}, 9.0f, false, false},
        {"stretched and mirrored", {-0.52f, 0.18f}, 7.0f, true, true},
    };
    engine::SceneObject& o = scene.CreateObject("Edge");
    auto& sprite = o.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite(EdgeSprite());
    for (const SpriteCase& c : cases) {
        o.GetTransform().SetPosition({c.position.x, c.position.y, 0.0f});
        o.GetTransform().SetLocalScale({c.scale, c.scale, 1.0f});
        sprite.SetFlipX(c.flipX);
        sprite.SetFlipY(c.flipY);
        const engine::Vector3 at = engine::Camera::Main()->WorldToScreenPoint({c.position.x, c.position.y, 0.0f});
        const int column = std::clamp(static_cast<int>(at.x), 0, 319), row = std::clamp(static_cast<int>(at.y), 0, 179);
        const float half = 0.5f * c.scale;
        const engine::Vector3 lo = engine::Camera::Main()->WorldToScreenPoint({c.position.x - half, c.position.y - half, 0.0f});
        const engine::Vector3 hi = engine::Camera::Main()->WorldToScreenPoint({c.position.x + half, c.position.y + half, 0.0f});
        const std::string want = ExpectedCross(lo.x, hi.x, lo.y, hi.y, c.flipX, c.flipY, column, row);
        const std::string copied = Cross(column, row);
        EXPECT_NE(copied.find('G'), std::string::npos) << c.name;
        // A copy lands on whole pixels, so a texel edge may move by a pixel (one per edge crossed
        // at most); a texel too many or too few would move one by several.
        EXPECT_LE(Differences(copied, want), 4) << c.name << "\n" << copied << "\n" << want;
    }
}

TEST_F(CopyDrawTest, ChunksShowTheirTexelsWhereTheSpritesWould) {
    auto& map = MakeTilemap("Walls");
    map.SetTile({0, 0}, std::make_shared<engine::Tile>(EdgeSprite()));
    map.SetTile({-4, -2}, std::make_shared<engine::Tile>(EdgeSprite()));
    engine::SceneObject& o = scene.CreateObject("Edge");
    auto& sprite = o.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite(EdgeSprite());
    // 45 pixels per cell at this size: the chunk is cached at the screen's density; at 2.3 it is not.
    for (const float size : {2.0f, 2.3f}) {
        engine::Camera::Main()->SetOrthographicSize(size);
        for (const engine::Vector2 shift : {engine::Vector2{0.0f, 0.0f}, engine::Vector2{0.013f, 0.29f}, engine::Vector2{-0.37f, 0.11f}}) {
            map.GetTransform().SetPosition({shift.x, shift.y, 0.0f});
            for (const engine::Vector2Int cell : {engine::Vector2Int{0, 0}, engine::Vector2Int{-4, -2}}) {
                const engine::Vector2 centre = shift + cell.ToVector2() + engine::Vector2{0.5f, 0.5f};
                const engine::Vector3 at = engine::Camera::Main()->WorldToScreenPoint({centre.x, centre.y, 0.0f});
                const int column = std::clamp(static_cast<int>(at.x), 0, 319), row = std::clamp(static_cast<int>(at.y), 0, 179);
                o.GetTransform().SetPosition({centre.x, centre.y, 0.0f});
                o.GetTransform().SetRotation(0.001f);  // drawn as triangles
                o.SetActive(false);
                const std::string tiled = Cross(column, row);
                o.SetActive(true);
                map.GetObject().SetActive(false);
                const std::string drawn = Cross(column, row);
                map.GetObject().SetActive(true);
                EXPECT_LE(Differences(tiled, drawn), 2) << "size " << size << ", cell " << cell.x << ", " << cell.y << "\n"
                                                        << tiled << "\n" << drawn;
            }
        }
    }
}

TEST_F(CopyDrawTest, OneTexelStretchedOverTheScreenBlendsAsItsTrianglesWould) {
    auto& below = MakeSprite("Below", {0.0f, 0.0f}, k_green);
    below.GetTransform().SetLocalScale({20.0f, 20.0f, 1.0f});
    struct Case {
        const char* name;
        engine::Color32 texel;
        engine::Color tint;
    };
    const Case cases[] = {
        {"a white texel tinted a translucent dark", {255, 255, 255, 255}, {0.04f, 0.03f, 0.08f, 0.78f}},
        {"a half transparent texel", {200, 40, 90, 128}, {1.0f, 1.0f, 1.0f, 1.0f}},
        {"an opaque texel", {200, 40, 90, 255}, {1.0f, 1.0f, 1.0f, 1.0f}},
        {"a texel tinted invisible", {200, 40, 90, 255}, {1.0f, 1.0f, 1.0f, 0.0f}},
    };
    engine::SceneObject& o = scene.CreateObject("Dimmer");
    auto& dimmer = o.AddComponent<engine::SpriteRenderer>();
    dimmer.SetSortingOrder(1);
    o.GetTransform().SetLocalScale({30.0f, 30.0f, 1.0f});
    for (const Case& c : cases) {
        auto texture = engine::Texture::FromPixels(c.name, 1, 1, {c.texel});
        dimmer.SetSprite(engine::Sprite::Create(texture, {0, 0, 1, 1}, {0.5f, 0.5f}, 1.0f, c.name));
        dimmer.SetColor(c.tint);
        o.GetTransform().SetRotation(0.0f);
        const engine::Color32 copied = PixelAt({0.3f, -0.2f});
        o.GetTransform().SetRotation(0.001f);  // drawn as triangles
        const engine::Color32 drawn = PixelAt({0.3f, -0.2f});
        EXPECT_TRUE(Near(copied, drawn)) << c.name;
    }
}

}  // namespace
}  // namespace rendertest
