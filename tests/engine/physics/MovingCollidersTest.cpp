/*
 * Moves, reparents, reshapes, switches and destroys colliders between queries and checks that the
 * next query sees just the final state. Changes may pile up before a query, so the tests mix them
 * with removals and frame steps, where a pending change could be lost or land on the wrong
 * collider. Results are compared as ordered lists, since queries report colliders in the order
 * they joined the world. The last test does all this at random against a simple model.
 */
#include "PhysicsFixture.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::Physics2D;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using orvane_test::PhysicsFixture;
using List = std::vector<Collider2D*>;

// Everything, in the order the queries report.
List All() { return Physics2D::OverlapBoxAll({0.0f, 0.0f}, {1000.0f, 1000.0f}, 0.0f); }

TEST_F(PhysicsFixture, ColliderFollowsEveryParentAboveIt) {
    SceneObject& root = m_scene.CreateObject("Root");
    SceneObject& middle = root.CreateChild("Middle");
    BoxCollider2D& box = Box("Body", {0.0f, 0.0f});
    box.GetObject().SetParent(&middle, false);
    // The query settles the first placement, so the moves below have to be noticed as changes.
    ASSERT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), &box);

    root.GetTransform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({10.0f, 0.0f}), &box);
    middle.GetTransform().SetLocalPosition({0.0f, 5.0f, 0.0f});
    root.GetTransform().SetLocalRotation(90.0f);  // (0, 5) under a quarter turn lands at (-5, 0)
    // This is where the box would be if only the middle object's move had been taken in and the
    // root's turn missed.
    EXPECT_EQ(Physics2D::OverlapPoint({10.0f, 5.0f}), nullptr);
    // Root at (10, 0) plus the turned offset (-5, 0).
    EXPECT_EQ(Physics2D::OverlapPoint({5.0f, 0.0f}), &box);
    // Both the parent and the collider's own object moved since the last query.
    middle.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    // The local (0, 3) turns into (-3, 0) under the root, which puts the box at (7, 0).
    box.GetTransform().SetLocalPosition({0.0f, 3.0f, 0.0f});
    EXPECT_EQ(Physics2D::OverlapPoint({7.0f, 0.0f}), &box);
}

TEST_F(PhysicsFixture, ReparentedColliderFollowsItsNewParentOnly) {
    SceneObject& oldParent = m_scene.CreateObject("Old");
    SceneObject& newParent = m_scene.CreateObject("New");
    newParent.GetTransform().SetLocalPosition({20.0f, 0.0f, 0.0f});
    BoxCollider2D& box = Box("Body", {0.0f, 0.0f});
    box.GetObject().SetParent(&oldParent, false);
    ASSERT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), &box);

    box.GetObject().SetParent(&newParent, false);  // keeps its local place: jumps to (20, 0)
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({20.0f, 0.0f}), &box);
    // Both parents move before one query, so a link left to the old parent would show at (-30, 0).
    oldParent.GetTransform().SetLocalPosition({-30.0f, 0.0f, 0.0f});
    newParent.GetTransform().SetLocalPosition({40.0f, 0.0f, 0.0f});
    EXPECT_EQ(Physics2D::OverlapPoint({40.0f, 0.0f}), &box);
    EXPECT_EQ(Physics2D::OverlapPoint({-30.0f, 0.0f}), nullptr);

    // The old parent goes; moving the collider afterwards still works.
    oldParent.Destroy();
    // The old parent is destroyed while the box lives on under the new one; the Step lets the
    // removal finish before the box moves again.
    m_engine.Step();
    box.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(Physics2D::OverlapPoint({41.0f, 0.0f}), &box);
    // Up to the top level again: the former parent no longer moves it.
    box.GetObject().SetParent(nullptr);
    // Called without the second argument, SetParent kept the world place (41, 0) rather than the
    // local (1, 0). Moving the former parent back to the origin must therefore change nothing.
    newParent.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(Physics2D::OverlapPoint({41.0f, 0.0f}), &box);
}

TEST_F(PhysicsFixture, MovedThenDisabledInOneFrameIsGoneAndComesBackWhereItIs) {
    BoxCollider2D& box = Box("Body", {0.0f, 0.0f});
    ASSERT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), &box);
    box.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    // The move is still pending when the collider leaves, so the query must find it neither at the
    // new place nor at the old one.
    box.SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({5.0f, 0.0f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
    m_engine.Step();

    box.GetTransform().SetPosition({8.0f, 0.0f, 0.0f});  // moved while out
    box.SetEnabled(true);
    // Joining and moving again without a query in between: only the last of the two positions may
    // count.
    box.GetTransform().SetPosition({9.0f, 0.0f, 0.0f});  // and once more before the next query
    EXPECT_EQ(Physics2D::OverlapPoint({9.0f, 0.0f}), &box);
    EXPECT_EQ(Physics2D::OverlapPoint({8.0f, 0.0f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({5.0f, 0.0f}), nullptr);
}

TEST_F(PhysicsFixture, DestroyedWhileMovedLeavesNothingBehind) {
    SceneObject& parent = m_scene.CreateObject("Parent");
    BoxCollider2D& child = Box("Child", {0.0f, 0.0f});
    child.GetObject().SetParent(&parent);
    BoxCollider2D& loner = Box("Loner", {4.0f, 0.0f});
    // Puts both colliders into the world's records before they move.
    ASSERT_EQ(All(), (List{&child, &loner}));

    parent.GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    loner.GetTransform().SetPosition({6.0f, 0.0f, 0.0f});
    parent.Destroy();
    loner.GetObject().Destroy();
    m_engine.Step();  // freed before any query saw the moves
    EXPECT_EQ(All(), List{});

    // Newcomers take the freed places in the world's books and must not inherit anything from them.
    BoxCollider2D& fresh = Box("Fresh", {-3.0f, 0.0f});
    // Moved straight after creation, before any query, so the newcomer has a pending change of its
    // own. The points asked below include the places the destroyed boxes had moved to.
    fresh.GetTransform().SetPosition({-4.0f, 0.0f, 0.0f});
    EXPECT_EQ(Physics2D::OverlapPoint({-4.0f, 0.0f}), &fresh);
    EXPECT_EQ(Physics2D::OverlapPoint({2.0f, 0.0f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({6.0f, 0.0f}), nullptr);
}

TEST_F(PhysicsFixture, ManyMovesBetweenTwoQueriesCountOnlyTheLast) {
    CircleCollider2D& ball = Circle("Ball", {0.0f, 0.0f}, 0.5f);
    BoxCollider2D& box = Box("Box", {0.0f, 0.0f});
    for (int i = 1; i <= 1000; ++i) {
        ball.GetTransform().SetPosition({static_cast<float>(i % 97) * 3.0f, static_cast<float>(i % 13), 0.0f});
        box.GetTransform().SetLocalRotation(static_cast<float>(i));
        box.GetTransform().SetLocalScale({1.0f + static_cast<float>(i % 7), 1.0f, 1.0f});
    }
    // The loop ends at i = 1000: 1000 % 97 = 30 gives x = 90, and 1000 % 13 = 12 gives y = 12. The
    // box never leaves the origin; it only turns and stretches, to a final width scale of 7.
    const Vector2 last{static_cast<float>(1000 % 97) * 3.0f, static_cast<float>(1000 % 13)};
    EXPECT_EQ(Physics2D::OverlapPointAll(last), (List{&ball}));
    EXPECT_EQ(Physics2D::OverlapPointAll({0.0f, 0.0f}), (List{&box}));  // only its own place is left
    // The ball is about 91 units from the origin, so the wide circle takes in both, and the ball
    // comes first because it was created first.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 200.0f), (List{&ball, &box}));
}

TEST_F(PhysicsFixture, MovesKeepTheRegistrationOrder) {
    BoxCollider2D& a = Box("A", {90.0f, 0.0f});
    CircleCollider2D& b = Circle("B", {-40.0f, 30.0f}, 0.5f);
    BoxCollider2D& c = Box("C", {10.0f, -10.0f});
    // Moved together in the reverse order, into one cell of the broad phase.
    c.GetTransform().SetPosition({1.0f, 1.0f, 0.0f});
    b.GetTransform().SetPosition({1.0f, 1.0f, 0.0f});
    a.GetTransform().SetPosition({1.0f, 1.0f, 0.0f});
    // Neither the order of the moves nor the distance to the point may decide the order of
    // results; OverlapPoint returns the first of the same list.
    EXPECT_EQ(Physics2D::OverlapPointAll({1.0f, 1.0f}), (List{&a, &b, &c}));
    EXPECT_EQ(Physics2D::OverlapPoint({1.0f, 1.0f}), &a);

    b.SetEnabled(false);
    a.GetTransform().SetPosition({1.2f, 1.0f, 0.0f});
    // Enabling again counts as joining anew, so B goes behind C, while A keeps its place although
    // it moved in the meantime.
    b.SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPointAll({1.1f, 1.0f}), (List{&a, &c, &b}));
    EXPECT_EQ(Physics2D::OverlapCircleAll({1.0f, 1.0f}, 0.1f), (List{&a, &c, &b}));
}

TEST_F(PhysicsFixture, ShapeChangedManyTimesBeforeAQueryUsesTheLastShape) {
    BoxCollider2D& box = Box("Box", {0.0f, 0.0f});
    // The last pass gives 1000 % 11 = 10 and so a width of 11. Half of that is 5.5, which the
    // probes at 5.4 and 5.6 from the centre bracket.
    for (int i = 1; i <= 1000; ++i) box.SetSize({static_cast<float>(i % 11) + 1.0f, 1.0f});
    box.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(Physics2D::OverlapPoint({1.0f + 5.4f, 0.0f}), &box);  // width 11 at the end
    EXPECT_EQ(Physics2D::OverlapPoint({1.0f + 5.6f, 0.0f}), nullptr);
}

TEST_F(PhysicsFixture, ChangesPendingWhenTheWorldReclaimsFreedSlotsStillApply) {
    SceneObject& parent = m_scene.CreateObject("Parent");
    std::vector<BoxCollider2D*> boxes;
    for (int i = 0; i < 300; ++i) {
        boxes.push_back(&Box("B" + std::to_string(i), {static_cast<float>(i) * 1.5f, 0.0f}));
        // Picks the odd multiples of 3, such as 3, 9 and 15. All of them survive below, and the
        // parent is still at the origin, so their places do not change yet.
        if (i % 6 == 3) boxes.back()->GetObject().SetParent(&parent);
    }
    ASSERT_EQ(All().size(), 300u);
    // Every third box stays: half of those move with their parent, the other half grow. Before
    // the next query the rest leave, which makes the world move its entries down.
    parent.GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
    List survivors;
    for (int i = 0; i < 300; ++i) {
        // Of 300 boxes 100 stay: the 50 even ones are resized and the 50 odd ones have moved with
        // the parent. The other 200 are destroyed while these changes are still waiting.
        if (i % 3 != 0) {
            boxes[i]->GetObject().Destroy();
            continue;
        }
        if (i % 2 == 0) boxes[i]->SetSize({1.0f, 3.0f});
        survivors.push_back(boxes[i]);
    }
    m_engine.Step();
    // Survivors must keep their relative order however the entries were moved.
    EXPECT_EQ(All(), survivors);
    for (int i = 0; i < 300; i += 3) {
        const bool moved = i % 2 != 0;
        const Vector2 at{static_cast<float>(i) * 1.5f, moved ? 10.0f : 0.0f};
        EXPECT_EQ(Physics2D::OverlapPoint(at), boxes[i]) << i;
        // A box grown to height 3 reaches 1.5 above its centre and covers this point; a moved one
        // kept its height and does not. A resize applied to the wrong entry would fail here.
        EXPECT_EQ(Physics2D::OverlapPoint(at + Vector2(0.0f, 1.2f)), moved ? nullptr : boxes[i]) << i;
        // The other row must be empty: no moved box left at y = 0, and no grown box carried up to
        // y = 10.
        EXPECT_EQ(Physics2D::OverlapPoint({at.x, moved ? 0.0f : 10.0f}), nullptr) << i;
    }
}

// Random moves, reparenting, switching and destruction across frames, each query checked against
// the colliders' own present geometry in the order they joined.
TEST_F(PhysicsFixture, CachedShapesMatchPresentGeometryThroughRandomChanges) {
    // The fixed seed repeats the same run with a given build, so a failure can be reproduced. The
    // distributions may give other numbers with another standard library.
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> place(-20.0f, 20.0f), turn(0.0f, 360.0f), scale(0.5f, 2.0f);
    std::uniform_int_distribution<int> action(0, 9);
    std::vector<SceneObject*> parents;
    for (int i = 0; i < 4; ++i) {
        parents.push_back(&m_scene.CreateObject("Parent" + std::to_string(i)));
        if (i > 0) parents.back()->SetParent(parents[i - 1]);  // a chain, so moves reach deep
    }
    // The model to compare with: only enabled colliders, newest last. The list below also keeps
    // the disabled ones, so that they can be moved and enabled again.
    List order;  // the colliders in the world, in the order they last joined
    std::vector<Collider2D*> colliders;
    const auto spawn = [&] {
        const Vector2 p{place(rng), place(rng)};
        Collider2D* c = colliders.size() % 2 ? static_cast<Collider2D*>(&Circle("C", p, 1.0f))
                                             : static_cast<Collider2D*>(&Box("B", p, {2.0f, 1.0f}));
        colliders.push_back(c);
        order.push_back(c);
    };
    for (int i = 0; i < 40; ++i) spawn();
    // Returns a copy of the pointer, which stays valid while case 8 erases it from the lists. The
    // list must not be empty, since size() - 1 would wrap around; case 8 leaves at least 10
    // colliders.
    const auto pick = [&](auto& from) { return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng)]; };

    for (int frame = 0; frame < 60; ++frame) {
        for (int change = 0; change < 8; ++change) {
            Collider2D* c = pick(colliders);
            engine::Transform& t = c->GetTransform();
            switch (action(rng)) {
            case 0: case 1: case 2: t.SetPosition({place(rng), place(rng), 0.0f}); break;
            case 3: pick(parents)->GetTransform().SetLocalPosition({place(rng) * 0.1f, place(rng) * 0.1f, 0.0f}); break;
            case 4: pick(parents)->GetTransform().SetLocalRotation(turn(rng)); break;
            case 5: t.SetLocalScale({scale(rng), scale(rng), 1.0f}); break;
            // About one in three goes to the top level, and a random flag decides whether the
            // world place is kept. Colliders are only ever put under the plain parents, so no loop
            // can arise.
            case 6: c->GetObject().SetParent(rng() % 3 ? pick(parents) : nullptr, rng() % 2); break;
            case 7:
                c->SetEnabled(!c->Enabled());
                // Erased in both directions; a collider that comes back is then appended, as the
                // world gives it a new place at the end.
                std::erase(order, c);
                if (c->Enabled()) order.push_back(c);
                break;
            case 8:
                if (colliders.size() > 10) {
                    // The pointer leaves both lists at once, because the object may be gone after
                    // this frame's Step.
                    c->GetObject().Destroy();
                    std::erase(order, c);
                    std::erase(colliders, c);
                }
                break;
            case 9: spawn(); break;
            }
        }
        // Half the frames query; the others leave their changes to pile up.
        if (frame % 2 == 0) {
            // Disabled colliders serve as probe points too, though they must not appear in any
            // result. The expected list asks each enabled collider directly, without the world's
            // search.
            for (Collider2D* c : colliders) {
                const Vector2 at = c->GetTransform().Position().XY();
                List expected;
                for (Collider2D* o : order)
                    if (o->OverlapPoint(at)) expected.push_back(o);
                ASSERT_EQ(Physics2D::OverlapPointAll(at), expected) << "frame " << frame;
            }
            // The point queries could miss a lost or doubled entry where nobody probes; the full
            // list catches both.
            ASSERT_EQ(All(), order) << "frame " << frame;
        }
        // Runs in the frames without queries as well, so destroyed objects go while moves and
        // switches of others are still pending.
        m_engine.Step();
    }
}

}  // namespace
