/*
 * Checks the plain shape functions of Geometry2D with hand-computed numbers: overlap, point
 * containment and casts between quads and circles. No scene or physics world is involved; most
 * quad tests run against one shared wall. A rule runs through them: shapes that merely touch do
 * not overlap, a point on the boundary is contained, and a cast that starts in contact hits only
 * when it moves further in.
 */
#include "engine/physics/Geometry2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

using engine::Circle2D;
using engine::Geometry2D;
using engine::Quad2D;
using engine::Vector2;

// A wall one unit thick standing on x in [1, 2].
const Quad2D k_wall = Geometry2D::Rectangle({1.0f, -5.0f}, {2.0f, 5.0f});

struct OverlapCase {
    std::string name;
    Quad2D box;
    bool expected;
};

void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

class QuadOverlap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(QuadOverlap, AgainstWall) {
    const OverlapCase& c = GetParam();
    EXPECT_EQ(Geometry2D::Overlap(c.box, k_wall), c.expected);
    // The answer must not depend on which shape comes first.
    EXPECT_EQ(Geometry2D::Overlap(k_wall, c.box), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuadOverlap,
    ::testing::Values(OverlapCase{"touching", Geometry2D::Box({0.5f, 0.0f}, {1.0f, 1.0f}, 0.0f), false},
                      OverlapCase{"apart", Geometry2D::Box({0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f), false},
                      OverlapCase{"into_by_a_hundredth", Geometry2D::Box({0.51f, 0.0f}, {1.0f, 1.0f}, 0.0f), true},
                      // Turned by 45 degrees the corner reaches 0.5 + 0.707 past the wall face.
                      OverlapCase{"touching_box_turned", Geometry2D::Box({0.5f, 0.0f}, {1.0f, 1.0f}, 45.0f), true},
                      OverlapCase{"mirrored_transform",
                                  Geometry2D::Transformed(engine::Matrix2D::TRS({1.2f, 0.0f}, 0.0f, {-1.0f, 1.0f}),
                                                          Geometry2D::Rectangle({-0.5f, -0.5f}, {0.5f, 0.5f})),
                                  true}),
    [](const auto& info) { return info.param.name; });

// Both pairs of contact cases stand on the limit: 0.5 + 0.5 ends at the wall face, and two radii
// of 1 equal the centre distance of 2.
TEST(CircleOverlap, TouchingIsNotOverlapping) {
    EXPECT_FALSE(Geometry2D::Overlap(Circle2D{{0.5f, 0.0f}, 0.5f}, k_wall));
    EXPECT_TRUE(Geometry2D::Overlap(Circle2D{{0.6f, 0.0f}, 0.5f}, k_wall));
    EXPECT_TRUE(Geometry2D::Overlap(Circle2D{{1.5f, 0.0f}, 0.1f}, k_wall));  // centre inside
    EXPECT_FALSE(Geometry2D::Overlap(Circle2D{{0.0f, 0.0f}, 1.0f}, Circle2D{{2.0f, 0.0f}, 1.0f}));
    EXPECT_TRUE(Geometry2D::Overlap(Circle2D{{0.0f, 0.0f}, 1.0f}, Circle2D{{1.9f, 0.0f}, 1.0f}));
}

// Upright boxes have a quicker circle test; the same box skewed by one float step takes the general
// one. Both must give the expected answer on either side of touching, at the sides and the corners.
TEST(CircleOverlap, UprightBoxAgreesWithTheGeneralTest) {
    struct Case {
        Vector2 centre;
        float radius;
        bool expected;
    };
    // An overlap has to be deeper than this tolerance. The rows are set just around it: a radius
    // of 0.5 + t - 1e-5 still counts as touching, while 0.5 + t + 1e-4 counts as overlap.
    const float t = Geometry2D::k_touchTolerance;
    // One over the square root of two, so the centre (2 + d, 5 + d) lies one unit from the corner.
    // The corner rows then compare their radius with 1.
    const float d = 0.7071068f;  // towards the corner (2, 5), diagonally
    const Case cases[] = {
        {{2.5f, 0.0f}, 0.5f, false},                  // touching the right side
        {{2.5f, 0.0f}, 0.5f + t + 1e-4f, true},       // just into it
        {{2.5f, 0.0f}, 0.5f + t - 1e-5f, false},      // just short of the tolerance
        {{0.0f, 0.0f}, 1.0f + 2e-4f, true},           // from the left
        {{1.5f, 5.3f}, 0.3f - 1e-4f, false},          // above the top
        {{2.0f + d, 5.0f + d}, 1.0f - 1e-4f, false},  // short of the corner
        {{2.0f + d, 5.0f + d}, 1.0f + 1e-3f, true},   // over the corner
        {{1.5f, 0.0f}, 0.01f, true},                  // centre inside
        {{1.5f, 0.0f}, 0.0f, true},                   // no radius, inside
        {{101.0f, 0.0f}, 99.0f + 1e-2f, true},        // far, large
    };
    Quad2D skewed = k_wall;
    // The shift is about 1e-7, far below the smallest margin of 1e-5 in the table, so the same
    // expected values hold for both boxes.
    skewed.points[0].x = std::nextafter(skewed.points[0].x, -10.0f);
    for (const Case& c : cases) {
        const Circle2D circle{c.centre, c.radius};
        EXPECT_EQ(Geometry2D::Overlap(k_wall, circle), c.expected) << c.centre.x << ", " << c.centre.y << " r " << c.radius;
        EXPECT_EQ(Geometry2D::Overlap(skewed, circle), c.expected) << c.centre.x << ", " << c.centre.y << " r " << c.radius;
    }
}

// A box without size has edges of length zero, which give no direction to test along. The circle
// at (0.9, 0.9) tells a real distance test from one per axis: each axis is 0.9 apart, less than
// the radius, yet the distance is about 1.27.
TEST(CircleOverlap, BoxCollapsedToAPointMeetsOnlyCirclesAroundIt) {
    const Quad2D point = Geometry2D::Box({0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f);
    EXPECT_FALSE(Geometry2D::Overlap(point, Circle2D{{0.9f, 0.9f}, 1.0f}));
    EXPECT_TRUE(Geometry2D::Overlap(point, Circle2D{{0.5f, 0.0f}, 1.0f}));
    EXPECT_TRUE(Geometry2D::Contains(point, {0.0f, 0.0f}));
    EXPECT_FALSE(Geometry2D::Contains(point, {0.5f, 0.5f}));
}

// Unlike Overlap, containment includes the edge: (1, 5) is a corner of the wall.
TEST(PointContainment, BoundaryIsInside) {
    EXPECT_TRUE(Geometry2D::Contains(k_wall, {1.0f, 5.0f}));
    EXPECT_TRUE(Geometry2D::Contains(k_wall, {1.5f, 0.0f}));
    EXPECT_FALSE(Geometry2D::Contains(k_wall, {0.99f, 0.0f}));
    EXPECT_TRUE(Geometry2D::Contains(Circle2D{{0.0f, 0.0f}, 1.0f}, {0.0f, 1.0f}));
}

// The last two fields are compared only when a hit is expected; in the other rows they are
// fillers.
struct CastCase {
    std::string name;
    Vector2 centre;
    Vector2 direction;
    float distance;
    bool hit;
    float hitDistance;
    Vector2 normal;
};

void PrintTo(const CastCase& c, std::ostream* os) { *os << c.name; }

class BoxCastAgainstWall : public ::testing::TestWithParam<CastCase> {};

TEST_P(BoxCastAgainstWall, FollowsTheStartOverlapRule) {
    const CastCase& c = GetParam();
    const Quad2D box = Geometry2D::Box(c.centre, {1.0f, 1.0f}, 0.0f);
    // The direction is normalized first, so distances are in world units along the path. In
    // "diagonal" the gap of 0.5 in x takes 0.5 * sqrt(2) = 0.7071 of travel.
    const auto r = Geometry2D::Cast(box, c.direction.Normalized(), c.distance, k_wall);
    ASSERT_EQ(r.hit, c.hit);
    if (!c.hit) return;
    EXPECT_NEAR(r.distance, c.hitDistance, 1e-5f);
    EXPECT_EQ(r.normal, c.normal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoxCastAgainstWall,
    ::testing::Values(CastCase{"gap_then_wall", {0.0f, 0.0f}, {1.0f, 0.0f}, 1.0f, true, 0.5f, {-1.0f, 0.0f}},
                      CastCase{"stops_short", {0.0f, 0.0f}, {1.0f, 0.0f}, 0.4f, false, 0.0f, {}},
                      CastCase{"diagonal", {0.0f, 0.0f}, {1.0f, 1.0f}, 2.0f, true, 0.70710678f, {-1.0f, 0.0f}},
                      CastCase{"touching_moving_in", {0.5f, 0.0f}, {1.0f, 0.0f}, 1.0f, true, 0.0f, {-1.0f, 0.0f}},
                      CastCase{"touching_moving_away", {0.5f, 0.0f}, {-1.0f, 0.0f}, 1.0f, false, 0.0f, {}},
                      CastCase{"touching_sliding_along", {0.5f, 0.0f}, {0.0f, 1.0f}, 1.0f, false, 0.0f, {}},
                      CastCase{"inside_moving_deeper", {1.2f, 0.0f}, {1.0f, 0.0f}, 1.0f, true, 0.0f, {-1.0f, 0.0f}},
                      CastCase{"inside_moving_out", {1.2f, 0.0f}, {-1.0f, 0.0f}, 1.0f, false, 0.0f, {}},
                      CastCase{"moving_away_from_gap", {0.0f, 0.0f}, {-1.0f, 0.0f}, 5.0f, false, 0.0f, {}}),
    [](const auto& info) { return info.param.name; });

TEST(BoxCastAgainstCircle, MeetsTheFaceOrTheCorner) {
    const Quad2D box = Geometry2D::Box({0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f);
    const auto face = Geometry2D::Cast(box, {1.0f, 0.0f}, 5.0f, Circle2D{{2.0f, 0.0f}, 0.5f});
    ASSERT_TRUE(face.hit);
    // The box face starts at 0.5 and the circle's nearest point is at 2 - 0.5 = 1.5, which is also
    // the contact point.
    EXPECT_NEAR(face.distance, 1.0f, 1e-5f);
    EXPECT_EQ(face.normal, Vector2(-1.0f, 0.0f));
    EXPECT_EQ(face.point, Vector2(1.5f, 0.0f));

    // The upper right corner runs along y = 0.5 and meets the circle 0.3 before its centre's x.
    const auto corner = Geometry2D::Cast(box, {1.0f, 0.0f}, 5.0f, Circle2D{{2.0f, 0.9f}, 0.5f});
    ASSERT_TRUE(corner.hit);
    // The corner is 0.4 below the centre, and sqrt(0.5² - 0.4²) = 0.3. Contact is at x = 1.7, a
    // travel of 1.2 from 0.5. The normal runs from the centre to the contact, (-0.3, -0.4) / 0.5 =
    // (-0.6, -0.8).
    EXPECT_NEAR(corner.distance, 1.2f, 1e-5f);
    EXPECT_NEAR(corner.normal.x, -0.6f, 1e-5f);
    EXPECT_NEAR(corner.normal.y, -0.8f, 1e-5f);

    // The circle's lowest point is y = 0.5, level with the top of the box, so the path only
    // touches it.
    EXPECT_FALSE(Geometry2D::Cast(box, {1.0f, 0.0f}, 5.0f, Circle2D{{2.0f, 1.0f}, 0.5f}).hit);  // grazes
    EXPECT_FALSE(Geometry2D::Cast(box, {-1.0f, 0.0f}, 5.0f, Circle2D{{0.9f, 0.0f}, 0.5f}).hit);  // inside, leaving
    EXPECT_TRUE(Geometry2D::Cast(box, {1.0f, 0.0f}, 5.0f, Circle2D{{0.9f, 0.0f}, 0.5f}).hit);
}

}  // namespace
