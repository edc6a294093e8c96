/*
 * Checks how a controller turns steering, separation, push-back and a speed multiplier into
 * movement, and where walls stop it. A test spawns an actor by template name, sets fields on its
 * controller, runs frames with Step() and then reads the position, the animator's "Velocity" or
 * the sprite's flip. Expected distances build on k_step, which holds only for the speed and frame
 * length noted beside it. Two parameterised fixtures reuse the same accessors for facing and for
 * sliding along blockers.
 */
#include "game/actors/ActorFixture.h"

#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "support/ParamNames.h"

#include <cmath>
#include <ostream>
#include <string>

namespace actortest {
namespace {

// Walker: speed 2, frame 0.25 s, so a unit direction moves 0.5 per frame; box 0.8 x 0.8 offset
// (0, 0.1); gap to walls 0.1.
constexpr float k_step = 0.5f;

// The accessors dereference what they look up without a check, so a template used here must carry
// a TestController and, for Velocity(), an Animator on itself or a child.
class MoverTest : public ActorTest {
protected:
    TestController& Mover(TestEntity& e) { return *e.GetComponent<TestController>(); }
    static engine::Vector3 At(TestEntity& e) { return e.GetTransform().Position(); }
    static float Velocity(TestEntity& e) { return e.GetComponentInChildren<engine::Animator>()->GetFloat("Velocity"); }
};

TEST_F(MoverTest, CopiesTheDataWhenCreated) {
    TestEntity& walker = Spawn("walker");
    EXPECT_EQ(Mover(walker).MovementSpeed(), 2.0f);
    EXPECT_TRUE(Mover(walker).CollideWithWalls());
    EXPECT_FLOAT_EQ(Mover(walker).DistanceFromWall(), 0.1f);
    EXPECT_FALSE(Mover(Spawn("flyer")).CollideWithWalls());
}

TEST_F(MoverTest, SteeringIsNormalisedAndScaledByTheMultiplier) {
    TestEntity& walker = Spawn("walker");
    // A direction of length 0.3 still moves a full 0.5, not 0.15, because only its heading counts.
    Mover(walker).Direction = {0.0f, 0.3f};
    Step();
    EXPECT_FLOAT_EQ(At(walker).y, k_step);
    EXPECT_EQ(Velocity(walker), 1.0f);

    Mover(walker).SetSpeedMultiplier(0.5f);
    // With the multiplier at 0.5 the second frame adds 0.25 in y, for a total of 0.75. Separation
    // adds 0.4 * 0.5 = 0.2 in x; scaled by the multiplier it would be 0.1.
    Mover(walker).Separation = {0.4f, 0.0f};
    Step();
    EXPECT_FLOAT_EQ(At(walker).y, k_step * 1.5f);
    EXPECT_FLOAT_EQ(At(walker).x, 0.4f * k_step);  // separation is added unscaled
}

TEST_F(MoverTest, KnockbackReplacesSteeringAndIsNotScaled) {
    TestEntity& walker = Spawn("walker");
    TestController& mover = Mover(walker);
    // Steering points up and left while the push points right, so a leak of steering would show in
    // y, in the flip or in "Velocity". A scaled push would move 0.125 instead of 0.5.
    mover.Direction = {-1.0f, 1.0f};
    mover.PushBack = {1.0f, 0.0f};
    mover.SetSpeedMultiplier(0.25f);
    Step();
    EXPECT_FLOAT_EQ(At(walker).x, k_step);
    EXPECT_FLOAT_EQ(At(walker).y, 0.0f);
    EXPECT_EQ(Velocity(walker), 0.0f);
    EXPECT_FALSE(walker.Sprite()->FlipX());
}

TEST_F(MoverTest, StandingStillDoesNotMove) {
    TestEntity& walker = Spawn("walker", {1.0f, 1.0f});
    Mover(walker).Separation = {1.0f, 0.0f};  // no steering and no push: the step ends early
    Step(3);
    EXPECT_EQ(At(walker), (engine::Vector3{1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(Velocity(walker), 0.0f);
}

// Flipped means facing left. A sideways part of 0.03 or 0.05 beside y = 1 leaves the flip as it
// was, whichever way the sprite faced, which keeps nearly vertical movement from turning it.
struct FacingCase {
    bool flipBefore;
    engine::Vector2 direction;
    bool flipAfter;
};

void PrintTo(const FacingCase& c, std::ostream* os) { *os << (c.flipBefore ? "flipped" : "unflipped") << ", moving (" << c.direction.x << ", " << c.direction.y << ")"; }

class Facing : public MoverTest, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(Facing, FollowsClearHorizontalMovementOnly) {
    TestEntity& walker = Spawn("walker");
    walker.Sprite()->SetFlipX(GetParam().flipBefore);
    Mover(walker).Direction = GetParam().direction;
    Step();
    EXPECT_EQ(walker.Sprite()->FlipX(), GetParam().flipAfter);
}

INSTANTIATE_TEST_SUITE_P(Threshold, Facing,
                         ::testing::Values(FacingCase{false, {0.03f, 1.0f}, false}, FacingCase{true, {0.03f, 1.0f}, true},
                                           FacingCase{true, {0.05f, 1.0f}, true}, FacingCase{false, {-0.06f, 0.0f}, true},
                                           FacingCase{true, {0.06f, 0.0f}, false}),
                         [](const ::testing::TestParamInfo<FacingCase>& info) {
                             return std::string(info.param.flipBefore ? "Flipped" : "Unflipped") + "MovingX" +
                                    testsupport::NumberName(info.param.direction.x) + "Y" +
                                    testsupport::NumberName(info.param.direction.y);
                         });

class WallStop : public MoverTest, public ::testing::WithParamInterface<const char*> {};

// Diagonally into a wall (or the elevator) whose face is at x = 1: the box's right edge stops
// 0.1 short of it while the vertical part goes on.
TEST_P(WallStop, DiagonalSlidesAlongAndKeepsTheGap) {
    // The blocker is centred at 1.5 and 1 wide, which puts its face at 1. The box reaches 0.4 to
    // the right of the position, so the walker stops at x = 1 - 0.1 - 0.4 = 0.5.
    Block(GetParam(), {1.5f, 0.0f}, {1.0f, 40.0f});
    TestEntity& walker = Spawn("walker");
    Mover(walker).Direction = {1.0f, 1.0f};
    Step(4);
    // Each axis gets about 0.354 per frame. The second frame would reach x = 0.707, past the limit
    // of 0.5, so x is cut short there while y runs on to 4 * 0.354 = 1.414.
    const float diagonal = k_step / std::sqrt(2.0f);
    EXPECT_NEAR(At(walker).x + 0.4f, 0.9f, 1e-4f);
    EXPECT_NEAR(At(walker).y, 4 * diagonal, 1e-4f);
    EXPECT_EQ(At(walker).z, 0.0f);

    // Once at the gap it cannot go in, and can still leave.
    Mover(walker).Direction = {1.0f, 0.0f};
    Step();
    EXPECT_NEAR(At(walker).x + 0.4f, 0.9f, 1e-4f);
    Mover(walker).Direction = {-1.0f, 0.0f};
    Step();
    EXPECT_NEAR(At(walker).x + 0.4f, 0.9f - k_step, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Blockers, WallStop, ::testing::Values("Walls", "Elevator"), testsupport::TextParamName{});

TEST_F(MoverTest, VerticalCastUsesTheColliderOffset) {
    // Ceiling face at y = 1; the box's top is at position.y + 0.1 + 0.4.
    Block("Walls", {0.0f, 1.5f}, {40.0f, 1.0f});
    TestEntity& walker = Spawn("walker");
    Mover(walker).Direction = {0.0f, 1.0f};
    Step(3);
    // The walker stops at y = 0.4. A cast that ignored the 0.1 offset would let it rise to 0.5.
    EXPECT_NEAR(At(walker).y + 0.5f, 0.9f, 1e-4f);
}

TEST_F(MoverTest, FlyerPassesThroughWallsAndTheElevator) {
    Block("Walls", {1.5f, 0.0f}, {1.0f, 40.0f});
    Block("Elevator", {3.5f, 0.0f}, {1.0f, 40.0f});
    TestEntity& flyer = Spawn("flyer");
    Mover(flyer).Direction = {1.0f, 0.0f};
    Step(10);
    // Ten frames end at x = 5, beyond the wall (1 to 2) and the elevator (3 to 4).
    EXPECT_FLOAT_EQ(At(flyer).x, 10 * k_step);
}

TEST_F(MoverTest, PauseHoldsEveryone) {
    TestEntity& walker = Spawn("walker");
    Mover(walker).Direction = {1.0f, 0.0f};
    engine::Time::SetTimeScale(0.0f);
    Step(2);
    // The time scale is shared state outside the fixture, so it is put back before the test ends.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(At(walker).x, 0.0f);
}

}  // namespace
}  // namespace actortest
