/*
 * Checks the geometry, angle and integer helpers of Maths, mostly through tables of named cases,
 * each table run by one parameterised test. The box corner tests fix the order of the corners as
 * well as their positions, and the quad tests take corners in such an order. Single tests cover
 * what does not fit a table: placement through a parent, degenerate or short point lists, the
 * exception for an empty list, and integer sums at the limits. The tests share only constants, so
 * they can run in any order.
 */
#include "src/core/Maths.h"

#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Matrix2D;
using engine::Vector2;
using Orvane::Utils::Maths;
using Quad = std::array<Vector2, 4>;

// Compares index by index, so the right corners in another order fail. The tolerance absorbs the
// rounding of a rotation, where the cosine of 90 degrees does not come out as exactly 0.
void ExpectCorners(const Quad& actual, const Quad& expected) {
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-5f) << "corner " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-5f) << "corner " << i;
    }
}

struct CornersCase {
    std::string name;
    Vector2 size;
    Vector2 offset;
    Matrix2D localToWorld;
    Quad expected;
};

// GoogleTest finds this overload by argument type and prints the case's name in a failure, instead
// of the bytes of the struct. The other case types have one for the same reason.
void PrintTo(const CornersCase& c, std::ostream* os) { *os << c.name; }

class MathsCorners : public ::testing::TestWithParam<CornersCase> {};

TEST_P(MathsCorners, LowerLeftThenCounterClockwiseInWorld) {
    const CornersCase& c = GetParam();
    ExpectCorners(Maths::GetBoxCollider2DCorners(c.size, c.offset, c.localToWorld), c.expected);
}

// In Unrotated the half size 1 by 0.5 around (5, 5) gives x 4 to 6 and y 4.5 to 5.5. In
// TurnedQuarter the local corner (-1, -0.5) turns to (0.5, -1) and lands on (5.5, 4): the order
// starts at the box's own lower left, wherever that ends up in the world. In OffsetScaled the
// local x range 0.5 to 1.5 doubles to 1 to 3, and y of 0.5 either way triples to 1.5.
INSTANTIATE_TEST_SUITE_P(
    Boxes, MathsCorners,
    ::testing::Values(
        CornersCase{"Unrotated", {2, 1}, {0, 0}, Matrix2D::TRS({5, 5}, 0, {1, 1}),
                    {{{4, 4.5f}, {6, 4.5f}, {6, 5.5f}, {4, 5.5f}}}},
        CornersCase{"TurnedQuarter", {2, 1}, {0, 0}, Matrix2D::TRS({5, 5}, 90, {1, 1}),
                    {{{5.5f, 4}, {5.5f, 6}, {4.5f, 6}, {4.5f, 4}}}},
        // A mirrored parent turns the order clockwise.
        CornersCase{"MirroredParent", {2, 1}, {0, 0},
                    Matrix2D::TRS({0, 0}, 0, {-1, 1}) * Matrix2D::TRS({5, 5}, 0, {1, 1}),
                    {{{-4, 4.5f}, {-6, 4.5f}, {-6, 5.5f}, {-4, 5.5f}}}},
        // The offset lives in the object's own space, so it is scaled too.
        CornersCase{"OffsetScaled", {1, 1}, {1, 0}, Matrix2D::TRS({0, 0}, 0, {2, 3}),
                    {{{1, -1.5f}, {3, -1.5f}, {3, 1.5f}, {1, 1.5f}}}}),
    [](const auto& info) { return info.param.name; });

// Covers the overload that takes a transform, with the figures of MirroredParent and
// TurnedQuarter, so both overloads must agree. A version reading only the child's local values
// would miss the parent's mirroring and give 4 instead of -4 for the first x.
TEST(MathsCornersTransform, FollowsParentsPlacement) {
    auto parent = engine::SceneObject::CreateDetached("parent");
    parent->GetTransform().SetLocalScale({-1, 1, 1});
    engine::SceneObject& child = parent->CreateChild("box");
    child.GetTransform().SetLocalPosition({5, 5, 0});
    ExpectCorners(Maths::GetBoxCollider2DCorners({2, 1}, {0, 0}, child.GetTransform()),
                  {{{-4, 4.5f}, {-6, 4.5f}, {-6, 5.5f}, {-4, 5.5f}}});

    // Undoing the mirror after corners were already read shows that the next call follows the
    // changed placement.
    parent->GetTransform().SetLocalScale({1, 1, 1});
    child.GetTransform().SetLocalRotation(90);
    ExpectCorners(Maths::GetBoxCollider2DCorners({2, 1}, {0, 0}, child.GetTransform()),
                  {{{5.5f, 4}, {5.5f, 6}, {4.5f, 6}, {4.5f, 4}}});
}

const Quad k_square{{{0, 0}, {2, 0}, {2, 2}, {0, 2}}};
// The same square from the same first corner, walked the other way round.
const Quad k_squareClockwise{{{0, 0}, {0, 2}, {2, 2}, {2, 0}}};

struct PointCase {
    std::string name;
    Vector2 point;
    bool inside;
};

void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

class MathsPointInQuad : public ::testing::TestWithParam<PointCase> {};

// The side of an edge on which the inside lies swaps with the winding, so each point is tried
// against both orders.
TEST_P(MathsPointInQuad, SameAnswerForEitherWinding) {
    const PointCase& c = GetParam();
    EXPECT_EQ(Maths::PointInConvexQuad(c.point, k_square), c.inside);
    EXPECT_EQ(Maths::PointInConvexQuad(c.point, k_squareClockwise), c.inside);
}

// The border belongs to the quad: (1, 0) and (2, 2) are inside, while 0.001 below the edge is
// already out. A NaN coordinate makes every ordered comparison false, so it needs an answer of its
// own, and that is outside.
INSTANTIATE_TEST_SUITE_P(
    Square, MathsPointInQuad,
    ::testing::Values(PointCase{"Centre", {1, 1}, true}, PointCase{"OnEdge", {1, 0}, true},
                      PointCase{"OnCorner", {2, 2}, true}, PointCase{"JustBelow", {1, -0.001f}, false},
                      PointCase{"Right", {3, 1}, false}, PointCase{"BeyondCornerDiagonal", {2.1f, 2.1f}, false},
                      PointCase{"NotANumber", {std::numeric_limits<float>::quiet_NaN(), 1}, false}),
    [](const auto& info) { return info.param.name; });

// Corners on one line enclose no area, yet the answer is true for points far off on either side of
// that line.
TEST(MathsPointInQuadShape, CollinearCornersHoldEveryPoint) {
    const Quad line{{{0, 0}, {1, 1}, {2, 2}, {3, 3}}};
    EXPECT_TRUE(Maths::PointInConvexQuad({100, -5}, line));
    EXPECT_TRUE(Maths::PointInConvexQuad({-7, 42}, line));
}

// The origin lies within this triangle, so the false comes from the number of points and not from
// their position.
TEST(MathsPointInQuadShape, FewerThanFourPointsIsNoQuad) {
    const std::vector<Vector2> triangle{{-10, -10}, {10, -10}, {0, 10}};
    EXPECT_FALSE(Maths::PointInConvexQuad({0, 0}, triangle));
    EXPECT_FALSE(Maths::PointInConvexQuad({0, 0}, std::span<const Vector2>{}));
}

// The point (10, 10) lies between the square and (50, 50), so it would be inside if the fifth
// point stretched the shape.
TEST(MathsPointInQuadShape, OnlyTheFirstFourPointsCount) {
    const std::vector<Vector2> five{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {50, 50}};
    EXPECT_TRUE(Maths::PointInConvexQuad({1, 1}, five));
    EXPECT_FALSE(Maths::PointInConvexQuad({10, 10}, five));
}

struct OverlapCase {
    std::string name;
    Quad a;
    Quad b;
    bool overlap;
};

void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

class MathsQuadOverlap : public ::testing::TestWithParam<OverlapCase> {};

// Both orders matter: in Contained the corners of b lie in a, but no corner of a lies in b, so a
// check in one direction would miss it.
TEST_P(MathsQuadOverlap, SymmetricInItsArguments) {
    const OverlapCase& c = GetParam();
    EXPECT_EQ(Maths::ConvexQuadIntersect(c.a, c.b), c.overlap);
    EXPECT_EQ(Maths::ConvexQuadIntersect(c.b, c.a), c.overlap);
}

// Touching counts as overlap, at a shared corner (2, 2) as well as where a diamond's tip meets the
// middle of an edge at (2, 1).
INSTANTIATE_TEST_SUITE_P(
    Quads, MathsQuadOverlap,
    ::testing::Values(
        OverlapCase{"CornerInside", k_square, {{{1, 1}, {3, 1}, {3, 3}, {1, 3}}}, true},
        OverlapCase{"Apart", k_square, {{{3, 0}, {4, 0}, {4, 1}, {3, 1}}}, false},
        OverlapCase{"Contained", k_square, {{{0.5f, 0.5f}, {1.5f, 0.5f}, {1.5f, 1.5f}, {0.5f, 1.5f}}}, true},
        OverlapCase{"SharedCorner", k_square, {{{2, 2}, {3, 2}, {3, 3}, {2, 3}}}, true},
        OverlapCase{"DiamondCornerOnEdge", k_square, {{{2, 1}, {3, 0}, {4, 1}, {3, 2}}}, true},
        OverlapCase{"DiamondCornerIn", k_square, {{{1.5f, 1}, {2.5f, 0}, {3.5f, 1}, {2.5f, 2}}}, true},
        // Crossing bars hold no corner of each other.
        OverlapCase{"PlusShape", {{{-3, -0.5f}, {3, -0.5f}, {3, 0.5f}, {-3, 0.5f}}},
                    {{{-0.5f, -3}, {0.5f, -3}, {0.5f, 3}, {-0.5f, 3}}}, false}),
    [](const auto& info) { return info.param.name; });

struct MedianCase {
    std::string name;
    std::vector<float> angles;
    float median;
};

void PrintTo(const MedianCase& c, std::ostream* os) { *os << c.name; }

class MathsCircularMedian : public ::testing::TestWithParam<MedianCase> {};

TEST_P(MathsCircularMedian, MedianOfTightestArc) {
    const MedianCase& c = GetParam();
    EXPECT_FLOAT_EQ(Maths::CircularMedian(c.angles), c.median);
}

// Angles are in degrees, and answers are wrapped so that 360 becomes 0. AcrossZero averages 350
// and 370 to 360, hence 0. In EqualSpansKeepFirst each starting angle spans 240, so the arc from 0
// is kept and its middle is 120. EvenCountAverages wraps 720 to 0 and averages it with 90.
// OddCountWrapsBack reads 355, 365, 375 and turns the middle one back to 5.
INSTANTIATE_TEST_SUITE_P(
    Angles, MathsCircularMedian,
    ::testing::Values(MedianCase{"AcrossZero", {350, 10}, 0},           // 350..370, not 10..350
                      MedianCase{"EqualSpansKeepFirst", {0, 120, 240}, 120},
                      MedianCase{"NegativeWrapped", {-90}, 270},
                      MedianCase{"EvenCountAverages", {720, 90}, 45},
                      MedianCase{"OddCountWrapsBack", {355, 5, 15}, 5}),
    [](const auto& info) { return info.param.name; });

// Written with try and catch because the message is compared too. Another exception type passes
// the handler and fails the test.
TEST(MathsCircularMedianErrors, EmptyListIsAnArgumentError) {
    try {
        Maths::CircularMedian({});
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Array of angles cannot be empty.");
    }
}

struct TruncateCase {
    std::string name;
    float value;
    int32_t low;
    int32_t high;
    int32_t expected;
};

void PrintTo(const TruncateCase& c, std::ostream* os) { *os << c.name; }

class MathsTruncateToInt : public ::testing::TestWithParam<TruncateCase> {};

// NaN gives 0 even when the bounds exclude it, as with 5 to 10, so a caller cannot rely on the
// result lying within its bounds for such input.
TEST_P(MathsTruncateToInt, TowardZeroWithinTheBoundsAndNaNAsZero) {
    const TruncateCase& c = GetParam();
    EXPECT_EQ(Maths::TruncateToInt(c.value, c.low, c.high), c.expected);
}

constexpr int32_t k_intMin = std::numeric_limits<int32_t>::min();
constexpr int32_t k_intMax = std::numeric_limits<int32_t>::max();

// Converting a float outside the int32_t range is undefined in C++, so the bounds have to be
// applied before the cast. The largest int32_t has no exact float and rounds up to 2147483648,
// which makes the upper limit the delicate one.
INSTANTIATE_TEST_SUITE_P(
    Values, MathsTruncateToInt,
    ::testing::Values(TruncateCase{"Positive", 2.9f, k_intMin, k_intMax, 2},
                      TruncateCase{"Negative", -2.9f, k_intMin, k_intMax, -2},
                      TruncateCase{"NaN", std::numeric_limits<float>::quiet_NaN(), 5, 10, 0},
                      TruncateCase{"PastTheIntRange", 3.0e9f, k_intMin, k_intMax, k_intMax},
                      TruncateCase{"BelowTheIntRange", -std::numeric_limits<float>::infinity(), k_intMin, k_intMax,
                                   k_intMin},
                      TruncateCase{"HeldAtANarrowerTop", 1.0e20f, -(1 << 30), 1 << 30, 1 << 30},
                      TruncateCase{"HeldAtANarrowerBottom", -7.5f, -3, 3, -3}),
    [](const auto& info) { return info.param.name; });

TEST(MathsSaturatingAdd, HoldsAtTheLimitsInsteadOfWrapping) {
    EXPECT_EQ(Maths::SaturatingAdd(2, -5), -3);
    EXPECT_EQ(Maths::SaturatingAdd(k_intMax, 1), k_intMax);
    EXPECT_EQ(Maths::SaturatingAdd(k_intMin, -1), k_intMin);
    // Opposite limits fit without saturating: the exact sum is -1.
    EXPECT_EQ(Maths::SaturatingAdd(k_intMax, k_intMin), -1);
}

}  // namespace
