// Tilemap cells: tiles that pick their sprite from the cell, set / has / clear, grid geometry, the
// painted range kept up to date as cells fill and empty, and the tilemap collider following the
// painted tiles.

#include "RenderFixture.h"

#include "engine/physics/Physics2D.h"
#include "engine/physics/TilemapCollider2D.h"

namespace rendertest {
namespace {

// Alternates four sprites over the grid, x parity choosing the pair and y parity the sprite.
class ParityTile : public engine::Tile {
public:
    std::shared_ptr<const engine::Sprite> sprites[4];
    std::shared_ptr<const engine::Sprite> GetSprite(engine::Vector2Int cell) const override {
        const bool oddX = (cell.x & 1) != 0, oddY = (cell.y & 1) != 0;
        return sprites[(oddX ? 2 : 0) + (oddY ? 1 : 0)];
    }
};

TEST_F(RenderFixture, TileComputesItsSpriteFromTheCell) {
    auto& map = MakeTilemap("Walls");
    auto tile = std::make_shared<ParityTile>();
    for (int i = 0; i < 4; ++i) tile->sprites[i] = SolidSprite(k_red, "s" + std::to_string(i));
    struct Case {
        engine::Vector2Int cell;
        int sprite;
    };
    for (const Case c : {Case{{4, 7}, 1}, Case{{5, 7}, 3}, Case{{0, 0}, 0}, Case{{-1, 0}, 2}, Case{{-3, -2}, 2}}) {
        map.SetTile(c.cell, tile);
        EXPECT_EQ(map.GetSprite(c.cell), tile->sprites[c.sprite]) << c.cell.x << "," << c.cell.y;
    }
}

TEST_F(RenderFixture, SetHasClearAndTheCellsTransform) {
    auto& map = MakeTilemap("Walls");
    map.GetTransform().SetPosition({10.0f, 20.0f, 0.0f});
    auto tile = std::make_shared<engine::Tile>(SolidSprite(k_green));
    const engine::Matrix2D moved = engine::Matrix2D::TRS({0.25f, 0.0f}, 0.0f, {1.0f, 1.0f});

    map.SetTransformMatrix({1, 1}, moved);  // an empty cell keeps no transform
    map.SetTile({1, 1}, tile);
    EXPECT_TRUE(map.HasTile({1, 1}));
    EXPECT_FALSE(map.HasTile({1, 2}));
    EXPECT_FLOAT_EQ(map.GetTransformMatrix({1, 1}).tx, 0.0f);
    map.SetTransformMatrix({1, 1}, moved);
    EXPECT_FLOAT_EQ(map.GetTransformMatrix({1, 1}).tx, 0.25f);
    map.SetTile({1, 1}, tile);  // painting again takes the tile's transform
    EXPECT_FLOAT_EQ(map.GetTransformMatrix({1, 1}).tx, 0.0f);

    map.SetTile({-20, 3}, tile);
    EXPECT_EQ(map.TileCount(), 2u);
    const engine::CellRange r = map.CellBounds();
    EXPECT_EQ(r.min, (engine::Vector2Int{-20, 1}));
    EXPECT_EQ(r.max, (engine::Vector2Int{2, 4}));

    EXPECT_EQ(map.CellToWorld({1, 1}), (engine::Vector3{11.0f, 21.0f, 0.0f}));
    EXPECT_EQ(map.GetCellCenterWorld({1, 1}), (engine::Vector3{11.5f, 21.5f, 0.0f}));
    EXPECT_EQ(map.WorldToCell({9.5f, 20.5f, 0.0f}), (engine::Vector2Int{-1, 0}));

    map.SetTile({1, 1}, nullptr);
    EXPECT_FALSE(map.HasTile({1, 1}));
    map.ClearAllTiles();
    EXPECT_EQ(map.TileCount(), 0u);
    EXPECT_TRUE(map.CellBounds().IsEmpty());
}

// Lookups that go back and forth between chunks, and across a clear, read each cell's own tile.
TEST_F(RenderFixture, TileLookupsAcrossChunksAndAClearReadTheirOwnCells) {
    auto& map = scene.CreateObject("Map").AddComponent<engine::Tilemap>();
    const auto green = std::make_shared<engine::Tile>(SolidSprite(k_green));
    const engine::Vector2Int a{1, 1}, b{40, -3};  // two chunks apart
    map.SetTile(a, green);
    EXPECT_TRUE(map.HasTile(a));
    EXPECT_FALSE(map.HasTile(b));
    map.SetTile(b, green);
    EXPECT_TRUE(map.HasTile(b));
    EXPECT_TRUE(map.HasTile(a));
    EXPECT_FALSE(map.HasTile({2, 1}));
    map.ClearAllTiles();
    EXPECT_FALSE(map.HasTile(a));
    EXPECT_FALSE(map.HasTile(b));
    map.SetTile(b, green);
    EXPECT_TRUE(map.HasTile(b));
    EXPECT_FALSE(map.HasTile(a));
}

TEST_F(RenderFixture, TilemapColliderFollowsThePaintedTiles) {
    engine::SceneObject& o = scene.CreateObject("Walls");
    auto& map = o.AddComponent<engine::Tilemap>();
    o.AddComponent<engine::TilemapCollider2D>();
    map.SetTile({2, 3}, std::make_shared<engine::Tile>(SolidSprite(k_green)));
    EXPECT_NE(engine::Physics2D::OverlapPoint({2.5f, 3.5f}), nullptr);
    map.SetTile({2, 3}, nullptr);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({2.5f, 3.5f}), nullptr);
}

// The range follows every fill and every emptying, against a plain scan of the painted cells, on
// a map that spans several chunks on both sides of the origin.
TEST_F(RenderFixture, PaintedRangeFollowsEveryFillAndEveryEmptying) {
    auto& map = MakeTilemap("Walls");
    auto tile = std::make_shared<engine::Tile>(SolidSprite(k_green, "wall"));
    auto scan = [&] {
        engine::CellRange r{};
        bool first = true;
        for (int y = -40; y < 40; ++y)
            for (int x = -40; x < 40; ++x) {
                if (!map.HasTile({x, y})) continue;
                if (first) r = {{x, y}, {x + 1, y + 1}};
                r.min = {std::min(r.min.x, x), std::min(r.min.y, y)};
                r.max = {std::max(r.max.x, x + 1), std::max(r.max.y, y + 1)};
                first = false;
            }
        return r;
    };
    auto same = [&](const char* step) {
        const engine::CellRange want = scan(), got = map.CellBounds();
        if (want.IsEmpty()) {
            EXPECT_TRUE(got.IsEmpty()) << step;
            return;
        }
        EXPECT_EQ(got.min, want.min) << step;
        EXPECT_EQ(got.max, want.max) << step;
    };
    struct Step {
        engine::Vector2Int cell;
        bool fill;
    };
    const Step steps[] = {
        {{3, 3}, true},     {{-20, 5}, true},  {{30, -17}, true}, {{0, 0}, true},    {{0, 0}, false},  // inner
        {{30, -17}, false},                                                                           // a corner
        {{-20, 5}, false},  {{-21, 5}, false},                                                         // the edge, then nothing
        {{-33, 38}, true},  {{-33, -39}, true}, {{-33, 38}, false}, {{-33, -39}, false},             // one column
        {{3, 3}, false},                                                                               // the last one
        {{15, 16}, true},   {{16, 15}, true},   {{15, 16}, false},                                     // chunk corners
    };
    for (const Step& s : steps) {
        map.SetTile(s.cell, s.fill ? tile : nullptr);
        same(s.fill ? "after a fill" : "after an emptying");
    }
    map.ClearAllTiles();
    same("after clearing");
    map.SetTile({-7, 9}, tile);
    same("after the first fill of a cleared map");
}

}  // namespace
}  // namespace rendertest
