// Screen and world conversions of the orthographic camera in landscape and portrait outputs.

#include "RenderFixture.h"

#include <ostream>
#include <string>

namespace rendertest {
namespace {

// Output size in pixels. One landscape and one portrait case keep width and height from being
// mixed up unnoticed.
struct Output {
    int width, height;
};

void PrintTo(const Output& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class CameraRoundTrip : public RenderFixture, public ::testing::WithParamInterface<Output> {
protected:
    // The base class takes the output size in its constructor, so the parameter is read here and
    // not in SetUp; GoogleTest sets it before it constructs the test.
    CameraRoundTrip() : RenderFixture(false, {GetParam().width, GetParam().height}) {}
};

TEST_P(CameraRoundTrip, ScreenAndWorldPointsConvertBothWays) {
    const Output out = GetParam();
    engine::Camera& camera = MakeCamera(5.0f);
    // An off-centre position exposes a conversion that leaves out the camera's place. With the
    // camera at z = -10, a screen z of 10 is a distance ahead of it and lands on world z = 0.
    camera.GetTransform().SetPosition({3.0f, 7.0f, -10.0f});
    const float w = static_cast<float>(out.width), h = static_cast<float>(out.height);
    EXPECT_FLOAT_EQ(camera.Aspect(), w / h);

    // Screen origin is the bottom-left corner; the centre is the camera's position.
    const engine::Vector3 centre = camera.ScreenToWorldPoint({w * 0.5f, h * 0.5f, 10.0f});
    EXPECT_EQ(centre, (engine::Vector3{3.0f, 7.0f, 0.0f}));
    const engine::Vector3 corner = camera.ScreenToWorldPoint({0.0f, 0.0f, 10.0f});
    // The size of 5 is half the view's height; half the width is that times the aspect. For
    // 1280x720 it is 8.89, so the left edge lies at x = -5.89.
    EXPECT_NEAR(corner.x, 3.0f - 5.0f * w / h, 1e-4f);
    EXPECT_NEAR(corner.y, 2.0f, 1e-4f);
    // A depth of 0 must give the same height, 7 + 5 = 12, because an orthographic view does not
    // widen with distance.
    const engine::Vector3 top = camera.ScreenToWorldPoint({w, h, 0.0f});
    EXPECT_NEAR(top.y, 12.0f, 1e-4f);

    // The last point lies outside the output and must come back unclamped.
    for (const engine::Vector3 screen : {engine::Vector3{0, 0, 10}, engine::Vector3{w, h, 5}, engine::Vector3{w * 0.25f, h * 0.8f, 10},
                                         engine::Vector3{-30, h + 40, 1}}) {
        const engine::Vector3 back = camera.WorldToScreenPoint(camera.ScreenToWorldPoint(screen));
        // The tolerance is in pixels. At 720 pixels for 10 world units, a world rounding error
        // grows 72 times on the way back.
        EXPECT_NEAR(back.x, screen.x, 1e-2f);
        EXPECT_NEAR(back.y, screen.y, 1e-2f);
        EXPECT_NEAR(back.z, screen.z, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Outputs, CameraRoundTrip, ::testing::Values(Output{1280, 720}, Output{720, 1280}),
                         [](const ::testing::TestParamInfo<Output>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// The untagged camera comes first, so creation order alone cannot explain the tagged one winning.
// The cameras then drop out in two ways, by disabling the component and by deactivating its
// object.
TEST_F(RenderFixture, MainCameraPrefersTheTaggedOneAndForgetsDisabledCameras) {
    auto& untagged = scene.CreateObject("Other").AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::Main(), &untagged);
    engine::Camera& main = MakeCamera();
    EXPECT_EQ(engine::Camera::Main(), &main);
    main.SetEnabled(false);
    EXPECT_EQ(engine::Camera::Main(), &untagged);
    untagged.GetObject().SetActive(false);
    EXPECT_EQ(engine::Camera::Main(), nullptr);
}

// Half the height is 4, and an aspect of 16:9 gives a left edge of -7.11. Depth counts from the
// camera at z = -10: planes at 0 and 20 become -10 and 10 in the world.
TEST_F(RenderFixture, ViewBoundsSpanTheClipPlanes) {
    engine::Camera& camera = MakeCamera(4.0f);
    camera.SetNearClipPlane(0.0f);
    camera.SetFarClipPlane(20.0f);
    const engine::Bounds b = camera.ViewBounds();
    EXPECT_NEAR(b.min.x, -4.0f * 16.0f / 9.0f, 1e-4f);
    EXPECT_NEAR(b.max.y, 4.0f, 1e-4f);
    EXPECT_FLOAT_EQ(b.min.z, -10.0f);
    EXPECT_FLOAT_EQ(b.max.z, 10.0f);
}

}  // namespace
}  // namespace rendertest
