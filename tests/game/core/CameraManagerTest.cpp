// The follow camera on the shipped first level: its start on the miner, the clamp to the map, the
// follow rate (also its overshoot), the view's corners and the spawn ring, the on-screen test at
// the view's edges, and the travel to the elevator with its arrival.

#include "game/support/LevelFixture.h"

#include "src/actors/PlayerCharacter.h"
#include "src/core/CameraManager.h"
#include "src/defences/Elevator.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace gametest {
namespace {

using Orvane::GameSceneManager;

// Level_1 is 40 x 60 cells; the miner starts at (20, 28.5), the elevator stands at (20, 31). The
// camera's half height is 9, so a 1280 x 720 view is 32 x 18 cells.
class CameraManagerTest : public LevelTest {
protected:
    CameraManagerTest() : LevelTest(GameAssets()) {}

    // A fatal assertion here makes gtest skip the test body, so the tests use m_camera and its
    // Camera() without checking them again.
    void SetUp() override {
        LevelTest::SetUp();
        GameSceneManager& root = LoadLevel("Level_1");
        m_camera = root.CameraManager();
        ASSERT_NE(m_camera, nullptr);
        ASSERT_NE(m_camera->Camera(), nullptr);
        m_player = &root.Player()->GetObject();
    }

    // Some tests leave the time scale at zero. It is engine-wide state, so it is set back here,
    // which also happens after a failed test; otherwise the pause could carry over into the next
    // one.
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        LevelTest::TearDown();
    }

    engine::Vector3 CameraPosition() const { return m_camera->GetTransform().Position(); }

    static void ExpectNear(engine::Vector3 got, engine::Vector3 want, const std::string& what) {
        EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
        EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
        EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
    }

    CameraManager* m_camera = nullptr;
    engine::SceneObject* m_player = nullptr;
};

// The camera rests one cell above the miner, 28.5 + 1 = 29.5, at depth -10. Clip planes at 0 and
// 20 reach from z = -10 to z = 10, with the map's plane in the middle.
TEST_F(CameraManagerTest, StartsOnTheMinerWithItsOffsetAndDepthAndClipPlanesAroundIt) {
    ExpectNear(CameraPosition(), {20.0f, 29.5f, -10.0f}, "start");
    EXPECT_FLOAT_EQ(m_camera->Camera()->NearClipPlane(), 0.0f);
    EXPECT_FLOAT_EQ(m_camera->Camera()->FarClipPlane(), 20.0f);
    Step(8);
    ExpectNear(CameraPosition(), {20.0f, 29.5f, -10.0f}, "settled on a still miner");
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

struct ClampCase {
    std::string name;
    engine::Vector3 desired;
    engine::Vector3 expected;
};

void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }

class CameraClamp : public CameraManagerTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(CameraClamp, KeepsTheViewInsideTheMap) {
    ExpectNear(m_camera->ClampCameraPosition(GetParam().desired), GetParam().expected, GetParam().name);
}

// The centre must stay half a view from each edge: x from 16 to 40 - 16 = 24, y from 9 to 60 - 9 =
// 51. Values on the limits pass unchanged, and the depth is not touched, as the -3 shows.
INSTANTIATE_TEST_SUITE_P(Positions, CameraClamp,
                         ::testing::Values(ClampCase{"Inside", {20, 30, -10}, {20, 30, -10}},
                                           ClampCase{"BottomLeft", {0, 0, -3}, {16, 9, -3}},
                                           ClampCase{"TopRight", {100, 100, -10}, {24, 51, -10}},
                                           ClampCase{"OnTheEdges", {16, 51, -10}, {16, 51, -10}}),
                         [](const auto& info) { return info.param.name; });

// Half the view is 4000 / 720 x 9 = 50 cells, so the limits cross: the left one is 50, the right
// one 40 - 50 = -10. The left one wins, so x = 20 becomes 50 and the view starts at x = 0.
TEST_F(CameraManagerTest, OnAMapNarrowerThanTheViewTheLeftEdgeSitsOnTheMapsEdge) {
    engine::Renderer::SetScreenSize(4000, 720);  // 100 cells across, more than the map's 40
    const engine::Vector3 clamped = m_camera->ClampCameraPosition({20, 30, -10});
    EXPECT_NEAR(clamped.x, 50.0f, 1e-4f);
}

// The target is 41, one above the miner. Each step covers rate times frame time of the distance
// left: 29.5 + 11.5 x 0.25 = 32.375, then 32.375 + 8.625 x 1.5 = 45.3125. The factor is not
// limited to 1, and the result stays below the clamp's 51, which would otherwise cut the
// overshoot.
TEST_F(CameraManagerTest, FollowsAtItsRateAndOvershootsWhenFrameTimeTimesRateExceedsOne) {
    m_player->GetTransform().SetPosition({20.0f, 40.0f, 0.0f});
    Step();  // 0.25 s at rate 1
    EXPECT_NEAR(CameraPosition().y, 29.5f + (41.0f - 29.5f) * 0.25f, 1e-4f);

    m_camera->SetInterpolationSpeed(6.0f);  // t = 1.5
    const float before = CameraPosition().y;
    Step();
    EXPECT_NEAR(CameraPosition().y, before + (41.0f - before) * 1.5f, 1e-3f);
    EXPECT_GT(CameraPosition().y, 41.0f) << "past the miner's view centre";
}

TEST_F(CameraManagerTest, APauseFreezesTheFollow) {
    m_player->GetTransform().SetPosition({25.0f, 35.0f, 0.0f});
    engine::Time::SetTimeScale(0.0f);
    Step(4);
    ExpectNear(CameraPosition(), {20.0f, 29.5f, -10.0f}, "paused");
}

// Around (20, 29.5) the view reaches 16 cells sideways and 9 up and down. The spawn ring lies half
// a cell further out at the sides but a whole cell at top and bottom. No step runs after the
// camera is placed, so the follow cannot move it before the corners are read.
TEST_F(CameraManagerTest, ViewCornersAndSpawnRingSurroundTheViewWhateverTheDepth) {
    for (const float z : {-10.0f, -3.0f}) {
        m_camera->GetTransform().SetPosition({20.0f, 29.5f, z});
        engine::Vector3 tl, tr, bl, br;
        m_camera->GetCameraBounds(tl, tr, bl, br);
        ExpectNear(tl, {4.0f, 38.5f, 0.0f}, "view top left");
        ExpectNear(tr, {36.0f, 38.5f, 0.0f}, "view top right");
        ExpectNear(bl, {4.0f, 20.5f, 0.0f}, "view bottom left");
        ExpectNear(br, {36.0f, 20.5f, 0.0f}, "view bottom right");

        m_camera->GetSpawnBounds(tl, tr, bl, br);
        ExpectNear(tl, {3.5f, 39.5f, 0.0f}, "ring top left");
        ExpectNear(tr, {36.5f, 39.5f, 0.0f}, "ring top right");
        ExpectNear(bl, {3.5f, 19.5f, 0.0f}, "ring bottom left");
        ExpectNear(br, {36.5f, 19.5f, 0.0f}, "ring bottom right");
    }
}

struct OnScreenCase {
    std::string name;
    engine::Vector3 position;  // of a one-cell sprite centred on it
    bool onScreen;
};

void PrintTo(const OnScreenCase& c, std::ostream* os) { *os << c.name; }

class CameraOnScreen : public CameraManagerTest, public ::testing::WithParamInterface<OnScreenCase> {};

TEST_P(CameraOnScreen, CountsASpriteTouchingTheViewsEdgeAsOnScreen) {
    m_camera->GetTransform().SetPosition({20.0f, 29.5f, -10.0f});
    engine::SceneObject& object = engine::SceneManager::GetActiveScene()->CreateObject("Probe");
    object.GetTransform().SetPosition(GetParam().position);
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite(engine::SpriteAssets::GetSprite("sprites/tiles#dirt_0"));
    EXPECT_EQ(m_camera->IsWithinCameraBound(sprite), GetParam().onScreen);
}

// The sprite reaches half a cell from its centre, and the view spans x 4 to 36 and y 20.5 to 38.5:
// at x = 36.5 its left edge is on 36 and counts, at 36.6 it is 0.1 outside. The last case sits in
// the middle of the view, yet at z = 1 it does not count.
INSTANTIATE_TEST_SUITE_P(Edges, CameraOnScreen,
                         ::testing::Values(OnScreenCase{"Centre", {20, 29.5f, 0}, true},
                                           OnScreenCase{"TouchesRight", {36.5f, 29.5f, 0}, true},
                                           OnScreenCase{"PastRight", {36.6f, 29.5f, 0}, false},
                                           OnScreenCase{"TouchesLeft", {3.5f, 29.5f, 0}, true},
                                           OnScreenCase{"PastLeft", {3.4f, 29.5f, 0}, false},
                                           OnScreenCase{"TouchesTop", {20, 39.0f, 0}, true},
                                           OnScreenCase{"PastTop", {20, 39.1f, 0}, false},
                                           OnScreenCase{"TouchesBottom", {20, 20.0f, 0}, true},
                                           OnScreenCase{"PastBottom", {20, 19.9f, 0}, false},
                                           OnScreenCase{"OffThePlane", {20, 29.5f, 1}, false}),
                         [](const auto& info) { return info.param.name; });

// At a rate of 1/3 a step of 0.25 s covers 1/12 of the distance left. The callback must run once
// and not again on the steps after the arrival.
TEST_F(CameraManagerTest, TravelsToTheElevatorDuringAPauseAndReportsItsArrivalOnce) {
    int arrivals = 0;
    engine::Time::SetTimeScale(0.0f);
    m_camera->TravelToElevator([&arrivals] { ++arrivals; });
    EXPECT_NEAR(m_camera->InterpolationSpeed(), 1.0f / 3.0f, 1e-6f);
    Step(40);  // 10 s of real time
    EXPECT_EQ(arrivals, 1);
    const engine::Vector3 elevator = GameSceneManager::Instance()->Elevator()->GetTransform().Position();
    // The camera's resting place is one cell above the elevator, so the bound is that cell plus a
    // small margin, not zero.
    EXPECT_LT(std::hypot(CameraPosition().x - elevator.x, CameraPosition().y - elevator.y), 1.001f);
}

// The view would have to centre on 58 + 1 = 59, but the clamp stops it at 51, 7 cells short of the
// elevator. No arrival is reported in 40 s, so code that waits for the callback depends on where
// the elevator stands.
TEST_F(CameraManagerTest, AnElevatorWhereTheClampHoldsTheViewAwayIsNeverReached) {
    GameSceneManager::Instance()->Elevator()->GetTransform().SetPosition({20.0f, 58.0f, 0.0f});
    int arrivals = 0;
    m_camera->TravelToElevator([&arrivals] { ++arrivals; });
    Step(160);  // 40 s of real time
    EXPECT_NEAR(CameraPosition().y, 51.0f, 1e-3f) << "held by the top of the map";
    EXPECT_EQ(arrivals, 0);
}

// Checks the shipped placement against the clamp alone, without travelling. Half the view is 9 x
// 720 / 1280 = 5.06 cells wide in portrait and 16 in landscape, so (20, 32) is inside the limits
// of both and stays unmoved, one cell from the elevator.
TEST_F(CameraManagerTest, TheShippedElevatorIsReachableInPortraitAndLandscape) {
    const engine::Vector3 elevator = GameSceneManager::Instance()->Elevator()->GetTransform().Position();
    for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{1280, 720}}) {
        engine::Renderer::SetScreenSize(w, h);
        const engine::Vector3 view = m_camera->ClampCameraPosition({elevator.x, elevator.y + 1.0f, -10.0f});
        EXPECT_LT(std::hypot(view.x - elevator.x, view.y - elevator.y), 1.001f) << w << "x" << h;
    }
}

}  // namespace
}  // namespace gametest
