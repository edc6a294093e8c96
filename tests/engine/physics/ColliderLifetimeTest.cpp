/*
 * Checks that world queries agree at once with what was last done to a collider: switched off,
 * destroyed, brought back, moved through its parent or given another shape. Most tests query once
 * before the change, so that an answer kept from that query would show up as a failure afterwards.
 * The parameterized suites run one test body over a table of named cases.
 */
#include "PhysicsFixture.h"

#include <functional>
#include <ostream>
#include <string>

namespace {

using engine::BoxCollider2D;
using engine::Physics2D;
using engine::SceneObject;
using engine::Vector2;
using orvane_test::PhysicsFixture;

// The action gets both the box and its parent, since some cases reach the collider only through
// the object above it.
struct DropCase {
    std::string name;
    std::function<void(BoxCollider2D&, SceneObject& parent)> action;
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class ColliderDropsOut : public PhysicsFixture, public ::testing::WithParamInterface<DropCase> {};

TEST_P(ColliderDropsOut, AtOnceAndForGood) {
    SceneObject& parent = m_scene.CreateObject("Parent");
    BoxCollider2D& box = Box("Body", {0.0f, 0.0f});
    box.GetObject().SetParent(&parent);
    ASSERT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), &box);
    // Taken while the box still counts, and compared only after the Step below; the queries in
    // between must already miss the box.
    const size_t before = Physics2D::ColliderCount();

    GetParam().action(box, parent);
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, 3.0f), nullptr);
    // The cast box travels from x = -3 to x = 2 along y = 0, straight across the place where the
    // collider was.
    EXPECT_FALSE(Physics2D::BoxCast({-3.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, {1.0f, 0.0f}, 5.0f));
    // A frame passes and the point is asked again, so work done during the Step must not bring the
    // collider back.
    m_engine.Step();
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
    EXPECT_EQ(Physics2D::ColliderCount(), before - 1);
}

// GoogleTest builds the test names from these strings, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColliderDropsOut,
    ::testing::Values(DropCase{"disabled", [](BoxCollider2D& b, SceneObject&) { b.SetEnabled(false); }},
                      DropCase{"object_inactive", [](BoxCollider2D& b, SceneObject&) { b.GetObject().SetActive(false); }},
                      DropCase{"parent_inactive", [](BoxCollider2D&, SceneObject& p) { p.SetActive(false); }},
                      DropCase{"component_destroyed", [](BoxCollider2D& b, SceneObject&) { b.Destroy(); }},
                      DropCase{"object_destroyed", [](BoxCollider2D& b, SceneObject&) { b.GetObject().Destroy(); }},
                      DropCase{"parent_destroyed", [](BoxCollider2D&, SceneObject& p) { p.Destroy(); }}),
    [](const auto& info) { return info.param.name; });

TEST_F(PhysicsFixture, ReactivatedColliderIsFoundAgain) {
    BoxCollider2D& box = Box("Body", {0.0f, 0.0f});
    box.GetObject().SetActive(false);
    box.GetObject().GetTransform().SetPosition({5.0f, 0.0f, 0.0f});  // moved while out, as pools do
    box.GetObject().SetActive(true);
    EXPECT_EQ(Physics2D::OverlapPoint({5.0f, 0.0f}), &box);
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
}

// The box hangs at local (1, 0) under the parent. The three parent fields are applied together,
// then both probe points are tested.
struct PlacementCase {
    std::string name;
    engine::Vector3 parentPosition;
    float parentRotation;
    engine::Vector3 parentScale;
    Vector2 offset;
    Vector2 inside;   // a world point the box covers after the move
    Vector2 outside;  // one it no longer covers
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class ShapeFollowsPlacement : public PhysicsFixture, public ::testing::WithParamInterface<PlacementCase> {};

// A box of 1 x 0.5 at (1, 0) under a parent; moving the parent moves the box for the next query.
TEST_P(ShapeFollowsPlacement, WithoutStaleCache) {
    const PlacementCase& c = GetParam();
    SceneObject& parent = m_scene.CreateObject("Parent");
    BoxCollider2D& box = Box("Body", {0.0f, 0.0f}, {1.0f, 0.5f});
    box.SetOffset(c.offset);
    box.GetObject().SetParent(&parent, false);
    box.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    // This query makes the world take in the first placement; without it the moves below could not
    // expose a stale shape.
    ASSERT_EQ(Physics2D::OverlapPoint(Vector2(1.0f, 0.0f) + c.offset), &box);

    parent.GetTransform().SetLocalPosition(c.parentPosition);
    parent.GetTransform().SetLocalRotation(c.parentRotation);
    parent.GetTransform().SetLocalScale(c.parentScale);
    EXPECT_EQ(Physics2D::OverlapPoint(c.inside), &box);
    EXPECT_EQ(Physics2D::OverlapPoint(c.outside), nullptr);
    EXPECT_TRUE(box.Bounds().Contains(c.inside));
}

// In "turned" the centre (1, 0) goes to (0, 1) and the width of 1 now runs along y from 0.5 to
// 1.5, so (0.2, 1.4) is inside. "scaled" gives a 2 x 1 box around (2, 0). In
// "mirrored_with_offset" the centre is 1 + 1 = 2 before the parent's scale of -1 takes it to -2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeFollowsPlacement,
    ::testing::Values(PlacementCase{"moved", {10.0f, 0.0f, 0.0f}, 0.0f, {1.0f, 1.0f, 1.0f}, {}, {11.4f, 0.2f}, {1.0f, 0.0f}},
                      PlacementCase{"turned", {}, 90.0f, {1.0f, 1.0f, 1.0f}, {}, {0.2f, 1.4f}, {1.4f, 0.0f}},
                      PlacementCase{"scaled", {}, 0.0f, {2.0f, 2.0f, 1.0f}, {}, {2.9f, 0.4f}, {1.0f, 0.6f}},
                      PlacementCase{"mirrored_with_offset", {}, 0.0f, {-1.0f, 1.0f, 1.0f}, {1.0f, 0.0f}, {-2.0f, 0.0f},
                                    {2.0f, 0.0f}}),
    [](const auto& info) { return info.param.name; });

TEST_F(PhysicsFixture, ShapeParametersApplyToTheNextQuery) {
    BoxCollider2D& box = Box("Body", {0.0f, 0.0f});
    engine::CircleCollider2D& circle = Circle("Ball", {10.0f, 0.0f}, 0.5f);
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 1.5f}), nullptr);
    box.SetSize({1.0f, 4.0f});
    // Height 4 reaches up to y = 2.
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 1.5f}), &box);
    circle.SetOffset({0.0f, 2.0f});
    EXPECT_EQ(Physics2D::OverlapPoint({10.0f, 2.4f}), &circle);
    circle.GetTransform().SetLocalScale({1.0f, 3.0f, 1.0f});  // the larger axis scale sets the radius
    EXPECT_EQ(circle.WorldShape().radius, 1.5f);
    // The scale also stretches the offset, from (0, 2) to (0, 6). The circle is now centred at
    // (10, 6) and reaches x = 11.5.
    EXPECT_EQ(Physics2D::OverlapPoint({11.4f, 6.0f}), &circle);
}

}  // namespace
