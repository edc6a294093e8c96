#include "PhysicsFixture.h"

#include "engine/core/Layers.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

namespace {

using engine::BoxCollider2D;
using engine::Collider2D;
using engine::Layers;
using engine::LayerMask;
using engine::Physics2D;
using engine::Vector2;
using orvane_test::PhysicsFixture;
using orvane_test::TestTileGrid;

constexpr int k_actorLayer = 1;
constexpr int k_wallLayer = 2;
const LayerMask k_walls = Layers::Bit(k_wallLayer);

// Moves a wall-colliding actor as the movers do: the horizontal part, then the vertical part, each
// cast over its length plus the gap the actor keeps to walls, stopping that gap short of a hit.
void Move(BoxCollider2D& body, Vector2 step, float gap) {
    engine::Transform& t = body.GetTransform();
    Vector2 centre = t.Position().XY() + body.Offset();
    const auto axis = [&](Vector2 dir, float length) {
        if (length == 0.0f) return;
        const auto hit = Physics2D::BoxCast(centre, body.Size(), 0.0f, dir, length + gap, k_walls);
        centre += dir * (hit ? std::max(hit.distance - gap, 0.0f) : length);
    };
    axis({step.x > 0.0f ? 1.0f : -1.0f, 0.0f}, std::fabs(step.x));
    axis({0.0f, step.y > 0.0f ? 1.0f : -1.0f}, std::fabs(step.y));
    t.SetPosition({centre.x - body.Offset().x, centre.y - body.Offset().y, 0.0f});
}

TEST_F(PhysicsFixture, ActorSlidesAlongATileWall) {
    TestTileGrid* grid = nullptr;
    Tilemap("Walls", grid, k_wallLayer);
    for (int y = -5; y < 10; ++y) grid->Paint({3, y});  // a wall face at x = 3, made of cells
    BoxCollider2D& body = Box("Actor", {1.5f, 0.0f}, {0.8f, 0.8f}, k_actorLayer);

    Move(body, {2.0f, 1.0f}, 0.1f);  // diagonally into the wall: stops 0.1 short, keeps rising
    EXPECT_EQ(body.GetTransform().Position().XY(), Vector2(2.5f, 1.0f));
    Move(body, {2.0f, 1.0f}, 0.1f);  // pressed against it: slides up past the cells' seams
    EXPECT_EQ(body.GetTransform().Position().XY(), Vector2(2.5f, 2.0f));
    Move(body, {-1.0f, 0.0f}, 0.1f);  // and leaves it freely
    EXPECT_EQ(body.GetTransform().Position().XY(), Vector2(1.5f, 2.0f));
}

struct StartCase {
    const char* name;
    bool tileWall;
    Vector2 direction;
    bool hit;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class StartOverlapRule : public PhysicsFixture, public ::testing::WithParamInterface<StartCase> {};

// A unit box whose right face touches a wall face at x = 3.
TEST_P(StartOverlapRule, OnlyMovingIntoATouchedWallIsBlocked) {
    const StartCase& c = GetParam();
    Collider2D* wall = nullptr;
    if (c.tileWall) {
        TestTileGrid* grid = nullptr;
        wall = &Tilemap("Walls", grid, k_wallLayer);
        for (int y = -3; y < 3; ++y) grid->Paint({3, y});
    } else {
        wall = &Box("Wall", {3.5f, 0.0f}, {1.0f, 6.0f}, k_wallLayer);
    }
    const auto hit = Physics2D::BoxCast({2.5f, 0.0f}, {1.0f, 1.0f}, 0.0f, c.direction, 1.0f, k_walls);
    ASSERT_EQ(static_cast<bool>(hit), c.hit);
    if (!c.hit) return;
    EXPECT_EQ(hit.collider, wall);
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.normal, Vector2(-1.0f, 0.0f));
}

INSTANTIATE_TEST_SUITE_P(Cases, StartOverlapRule,
                         ::testing::Values(StartCase{"box_into", false, {1.0f, 0.0f}, true},
                                           StartCase{"box_away", false, {-1.0f, 0.0f}, false},
                                           StartCase{"box_along", false, {0.0f, 1.0f}, false},
                                           StartCase{"tiles_into", true, {1.0f, 0.0f}, true},
                                           StartCase{"tiles_away", true, {-1.0f, 0.0f}, false},
                                           StartCase{"tiles_along", true, {0.0f, -1.0f}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsFixture, NearestCastHitWinsAndTiesGoToTheEarlierCollider) {
    BoxCollider2D& far = Box("Far", {6.0f, 0.0f});
    BoxCollider2D& first = Box("First", {4.0f, 0.0f});
    Box("Second", {4.0f, 0.0f});
    const auto hit = Physics2D::BoxCast({0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, {2.0f, 0.0f}, 10.0f);
    EXPECT_EQ(hit.collider, &first);
    EXPECT_FLOAT_EQ(hit.distance, 3.0f);
    EXPECT_EQ(hit.point, Vector2(3.5f, 0.0f));
    EXPECT_EQ(Physics2D::BoxCast({8.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, {-1.0f, 0.0f}, 10.0f).collider, &far);
    EXPECT_FALSE(Physics2D::BoxCast({0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, {0.0f, 0.0f}, 10.0f));
}

TEST_F(PhysicsFixture, TileSolidityFollowsPaintingAtOnce) {
    TestTileGrid* grid = nullptr;
    engine::TilemapCollider2D& tiles = Tilemap("Walls", grid);
    const auto cast = [] { return Physics2D::BoxCast({2.5f, 4.5f}, {1.0f, 1.0f}, 0.0f, {1.0f, 0.0f}, 5.0f); };

    EXPECT_EQ(Physics2D::OverlapPoint({4.5f, 4.5f}), nullptr);
    grid->Paint({4, 4});
    EXPECT_EQ(Physics2D::OverlapPoint({4.5f, 4.5f}), &tiles);
    EXPECT_EQ(Physics2D::OverlapBox({4.5f, 4.5f}, {0.5f, 0.5f}, 0.0f), &tiles);
    EXPECT_EQ(Physics2D::OverlapCircle({3.9f, 4.5f}, 0.2f), &tiles);
    EXPECT_EQ(Physics2D::OverlapBox({3.5f, 4.5f}, {1.0f, 1.0f}, 0.0f), nullptr);  // only touches the cell
    ASSERT_TRUE(cast());
    EXPECT_FLOAT_EQ(cast().distance, 1.0f);
    EXPECT_TRUE(tiles.OverlapPoint({4.0f, 4.0f}));
    EXPECT_FALSE(tiles.OverlapPoint({5.0f, 4.5f}));  // the upper edge belongs to the next cell

    grid->Clear({4, 4});
    EXPECT_EQ(Physics2D::OverlapPoint({4.5f, 4.5f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapBox({4.5f, 4.5f}, {0.5f, 0.5f}, 0.0f), nullptr);
    EXPECT_FALSE(cast());

    // The grid's origin is its object's placement.
    grid->Paint({4, 4});
    tiles.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    EXPECT_EQ(Physics2D::OverlapPoint({4.5f, 4.5f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({14.5f, 4.5f}), &tiles);
}

TEST_F(PhysicsFixture, ResultsComeInRegistrationOrder) {
    // Registered far apart and out of spatial order, so the broad phase meets them in another order.
    BoxCollider2D& a = Box("A", {90.0f, 0.0f});
    BoxCollider2D& b = Box("B", {-40.0f, 30.0f});
    TestTileGrid* grid = nullptr;
    engine::TilemapCollider2D& tiles = Tilemap("Tiles", grid);
    grid->Paint({0, 0});
    engine::CircleCollider2D& c = Circle("C", {10.0f, -10.0f}, 1.0f);

    using List = std::vector<Collider2D*>;
    EXPECT_EQ(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 200.0f), (List{&a, &b, &tiles, &c}));
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, 200.0f), &a);

    // Leaving and joining again puts a collider at the end.
    a.SetEnabled(false);
    a.SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapBoxAll({0.0f, 0.0f}, {400.0f, 400.0f}, 0.0f), (List{&b, &tiles, &c, &a}));
    EXPECT_EQ(Physics2D::OverlapBox({0.0f, 0.0f}, {400.0f, 400.0f}, 0.0f), &b);
}

TEST_F(PhysicsFixture, OwnShapeOverlapOfATurnedBox) {
    TestTileGrid* grid = nullptr;
    engine::TilemapCollider2D& tiles = Tilemap("Tiles", grid);
    grid->Paint({-2, -1});                                       // touches the left face
    BoxCollider2D& right = Box("Right", {2.0f, 0.0f}, {2.0f, 2.0f}, 5);  // touches the right face, other layer
    engine::CircleCollider2D& above = Circle("Above", {0.0f, 2.3f}, 1.0f);  // 0.3 above the top face
    BoxCollider2D& trigger = Box("Trigger", {0.0f, -1.2f}, {1.0f, 1.0f});
    trigger.SetIsTrigger(true);
    BoxCollider2D& pick = Box("Pick", {0.0f, 0.0f}, {2.0f, 2.0f});

    std::vector<Collider2D*> found;
    EXPECT_EQ(pick.Overlap(found), 0u);

    // Turned by 45 degrees its corners reach 1.41 from the centre: into all three neighbours.
    pick.GetTransform().SetRotation(45.0f);
    EXPECT_EQ(pick.Overlap(found), 3u);
    EXPECT_EQ(found, (std::vector<Collider2D*>{&tiles, &right, &above}));

    // The trigger is seen by mask queries, not by the own-shape overlap.
    EXPECT_EQ(Physics2D::OverlapBox({0.0f, -1.2f}, {0.5f, 0.5f}, 0.0f, Layers::Bit(0)), &trigger);
    EXPECT_EQ(Physics2D::OverlapBox({0.0f, 0.0f}, {2.0f, 2.0f}, 45.0f, Layers::Bit(5)), &right);
    EXPECT_EQ(Physics2D::OverlapBox({0.0f, 0.0f}, {2.0f, 2.0f}, 45.0f, Layers::Bit(7)), nullptr);
}

}  // namespace

namespace {

TEST_F(PhysicsFixture, TheQueryTimerCountsQueriesOnlyWhileOn) {
    Box("Actor", {0.0f, 0.0f}, {1.0f, 1.0f}, k_actorLayer);
    Physics2D::ResetQueryTiming();
    Physics2D::OverlapCircle({0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(Physics2D::QueryTimingTotals().queries, 0u);

    Physics2D::SetQueryTiming(true);
    Physics2D::OverlapCircle({0.0f, 0.0f}, 1.0f);
    std::vector<Collider2D*> found;
    Physics2D::OverlapBoxAll({0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, Layers::k_all, found);
    Physics2D::BoxCast({-3.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, {1.0f, 0.0f}, 5.0f);
    Physics2D::SetQueryTiming(false);
    Physics2D::OverlapPoint({0.0f, 0.0f});

    const Physics2D::QueryTiming totals = Physics2D::QueryTimingTotals();
    EXPECT_EQ(totals.queries, 3u);
    EXPECT_GE(totals.seconds, 0.0);
    Physics2D::ResetQueryTiming();
    EXPECT_EQ(Physics2D::QueryTimingTotals().queries, 0u);
}

}  // namespace
