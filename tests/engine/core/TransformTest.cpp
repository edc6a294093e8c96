// Local and world placement through parents, with rotations and mirroring scales.

#include "CoreTestSupport.h"

#include <gmock/gmock.h>

#include <cmath>
#include <ostream>
#include <utility>

namespace coretest {
namespace {

constexpr float k_tolerance = 1e-4f;

void ExpectNear(engine::Vector2 actual, engine::Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, k_tolerance);
    EXPECT_NEAR(actual.y, expected.y, k_tolerance);
}

// Matrices are compared rather than angles and scales because two splits can describe one
// placement: scale (-1, -1) at 0 degrees and scale (1, 1) at 180 degrees give the same six
// entries.
void ExpectSameMatrix(const engine::Matrix2D& m, const engine::Matrix2D& n) {
    EXPECT_NEAR(m.a, n.a, k_tolerance);
    EXPECT_NEAR(m.b, n.b, k_tolerance);
    EXPECT_NEAR(m.c, n.c, k_tolerance);
    EXPECT_NEAR(m.d, n.d, k_tolerance);
    EXPECT_NEAR(m.tx, n.tx, k_tolerance);
    EXPECT_NEAR(m.ty, n.ty, k_tolerance);
}

// With unequal magnitudes a parent's scale would shear a rotated child, and no position, rotation
// and scale can describe a shear, so the comparison with TRS of the world values would fail.
struct ParentCase {
    const char* name;
    engine::Vector3 position;
    float rotation;
    engine::Vector3 scale;  // same magnitude on x and y, so that world values are exact
};

void PrintTo(const ParentCase& c, std::ostream* os) { *os << c.name; }

class TransformTest : public CoreTest, public ::testing::WithParamInterface<ParentCase> {
protected:
    engine::SceneObject& MakeParent() {
        engine::SceneObject& p = scene.CreateObject("parent");
        p.GetTransform().SetLocalPosition(GetParam().position);
        p.GetTransform().SetLocalRotation(GetParam().rotation);
        p.GetTransform().SetLocalScale(GetParam().scale);
        return p;
    }
};

TEST_P(TransformTest, WorldAndLocalRoundTrip) {
    engine::SceneObject& parent = MakeParent();
    engine::SceneObject& child = parent.CreateChild("child");
    engine::Transform& t = child.GetTransform();
    t.SetLocalPosition({1.0f, 2.0f, 0.5f});
    t.SetLocalRotation(10.0f);
    t.SetLocalScale({1.5f, 1.5f, 1.0f});

    // The world matrix is the parent's times the local one, and it is what the world values say.
    const engine::Matrix2D expected =
        parent.GetTransform().LocalToWorldMatrix() * engine::Matrix2D::TRS({1.0f, 2.0f}, 10.0f, {1.5f, 1.5f});
    // In the Rotated case the child's (1, 2) is scaled to (2, 4), turned 30 degrees to about
    // (-0.27, 4.46) and moved by (3, 4) to (2.73, 8.46).
    ExpectSameMatrix(t.LocalToWorldMatrix(), expected);
    ExpectSameMatrix(t.LocalToWorldMatrix(), engine::Matrix2D::TRS(t.Position().XY(), t.Rotation(), t.LossyScale().XY()));
    EXPECT_NEAR(t.Position().z, GetParam().position.z + 0.5f * GetParam().scale.z, k_tolerance);

    const engine::Vector2 local{-0.75f, 3.0f};
    ExpectNear(t.InverseTransformPoint(t.TransformPoint(local)), local);

    // A world position has to be carried back through the parent: under Mirrored, (7, -2, 3) needs
    // the local position (-8, -2.5, 1.5).
    t.SetPosition({7.0f, -2.0f, 3.0f});
    ExpectNear(t.Position().XY(), {7.0f, -2.0f});
    EXPECT_NEAR(t.Position().z, 3.0f, k_tolerance);
    // A mirrored parent subtracts the child's angle, so RotatedAndMirrored needs a local 65
    // degrees here (30 - 65 = -35), where Rotated needs -65.
    t.SetRotation(-35.0f);
    EXPECT_NEAR(t.Rotation(), -35.0f, k_tolerance);
    ExpectSameMatrix(t.LocalToWorldMatrix(), engine::Matrix2D::TRS(t.Position().XY(), t.Rotation(), t.LossyScale().XY()));
}

TEST_P(TransformTest, ReparentingKeepsTheWorldPlacement) {
    engine::SceneObject& parent = MakeParent();
    engine::SceneObject& o = scene.CreateObject("o");
    o.GetTransform().SetLocalPosition({2.0f, -1.0f, 0.0f});
    o.GetTransform().SetLocalRotation(25.0f);
    o.GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    const engine::Matrix2D before = o.GetTransform().LocalToWorldMatrix();

    // With the second argument left out the world placement is held and the local values are
    // worked out anew; under Plain the local position becomes (-1, -5).
    o.SetParent(&parent);
    EXPECT_EQ(o.Parent(), &parent);
    ExpectSameMatrix(o.GetTransform().LocalToWorldMatrix(), before);
    o.SetParent(nullptr);
    ExpectSameMatrix(o.GetTransform().LocalToWorldMatrix(), before);
    ExpectNear(o.GetTransform().LocalPosition().XY(), {2.0f, -1.0f});

    // False keeps the local values instead and lets the object move in the world, under Plain to
    // (5, 3).
    o.SetParent(&parent, false);
    ExpectNear(o.GetTransform().LocalPosition().XY(), {2.0f, -1.0f});
}

INSTANTIATE_TEST_SUITE_P(
    Parents, TransformTest,
    ::testing::Values(ParentCase{"Plain", {3.0f, 4.0f, 1.0f}, 0.0f, {1.0f, 1.0f, 1.0f}},
                      ParentCase{"Rotated", {3.0f, 4.0f, 1.0f}, 30.0f, {2.0f, 2.0f, 1.0f}},
                      ParentCase{"Mirrored", {-1.0f, 0.5f, 0.0f}, 0.0f, {-1.0f, 1.0f, 2.0f}},
                      ParentCase{"RotatedAndMirrored", {3.0f, 4.0f, 1.0f}, 30.0f, {-2.0f, 2.0f, 1.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

using TransformMirrorTest = CoreTest;

TEST_F(TransformMirrorTest, NegativeXScaleMirrorsChildrenAndTheirTurn) {
    engine::SceneObject& parent = scene.CreateObject("parent");
    parent.GetTransform().SetLocalPosition({3.0f, 4.0f, 0.0f});
    parent.GetTransform().SetLocalRotation(30.0f);
    parent.GetTransform().SetLocalScale({-2.0f, 1.0f, 1.0f});
    engine::SceneObject& child = parent.CreateChild("child");
    child.GetTransform().SetLocalPosition({1.0f, 2.0f, 0.0f});
    child.GetTransform().SetLocalRotation(10.0f);

    // Scale (-2, 2), then 30 degrees, then (3, 4).
    const float c = std::cos(30.0f * engine::k_deg2Rad), s = std::sin(30.0f * engine::k_deg2Rad);
    ExpectNear(child.GetTransform().Position().XY(), {3.0f - 2.0f * c - 2.0f * s, 4.0f - 2.0f * s + 2.0f * c});
    // A mirrored parent turns its children the other way.
    EXPECT_NEAR(child.GetTransform().Rotation(), 20.0f, k_tolerance);
    // The lossy scale is the product of the scales along the chain, -2 * 1. It is not measured
    // from the matrix, which is sheared here because the parent's scale is uneven: its first
    // column is only about 1.98 long.
    EXPECT_NEAR(child.GetTransform().LossyScale().x, -2.0f, k_tolerance);
}

TEST_F(TransformMirrorTest, ChangeStampMovesWithEveryPlacementChange) {
    engine::SceneObject& a = scene.CreateObject("a");
    engine::SceneObject& b = scene.CreateObject("b");
    uint64_t stamp = engine::Transform::ChangeStamp();
    // Stores the current stamp and tells whether it differs from the one before, so each call
    // covers only what happened since the last call. How far the stamp moves is not checked.
    auto moved = [&] {
        const uint64_t now = engine::Transform::ChangeStamp();
        return std::exchange(stamp, now) != now;
    };
    (void)a.GetTransform().Position();
    EXPECT_FALSE(moved());
    a.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    EXPECT_TRUE(moved());
    a.GetTransform().SetRotation(5.0f);
    EXPECT_TRUE(moved());
    a.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    EXPECT_TRUE(moved());
    // The local values of b stay as they are, but its world placement now follows a, so this
    // counts as a change too.
    b.SetParent(&a, false);
    EXPECT_TRUE(moved());
}

TEST_F(TransformMirrorTest, ParentingUnderItsOwnSubtreeIsRefused) {
    engine::SceneObject& a = scene.CreateObject("a");
    engine::SceneObject& b = a.CreateChild("b");
    // Either call would close a loop in the parent chain, and a walk up to the root would not end.
    EXPECT_THROW(a.SetParent(&b), std::logic_error);
    EXPECT_THROW(a.SetParent(&a), std::logic_error);
    // The refusal comes before any relinking: b still hangs under a, and a is still the one root.
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_EQ(scene.RootObjects().size(), 1u);
}

TEST_F(TransformMirrorTest, ReparentingIntoAnInactiveParentDisables) {
    Recorder& r = Make("r");
    engine::SceneObject& off = scene.CreateObject("off");
    off.SetActive(false);
    // Taking the journal also empties it, so what was logged while setting up does not reach the
    // checks below.
    journal.Take();
    r.GetObject().SetParent(&off);
    EXPECT_THAT(journal.Take(), ::testing::ElementsAre("r.disabled"));
    // The object's own active flag was left alone, so leaving the inactive parent is enough to
    // enable the component again.
    r.GetObject().SetParent(nullptr);
    EXPECT_THAT(journal.Take(), ::testing::ElementsAre("r.enabled"));
}

}  // namespace
}  // namespace coretest
