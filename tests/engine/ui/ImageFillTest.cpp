// Partly filled images draw only their filled part (bars, timers).

#include "UITestSupport.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <vector>

namespace ui_test {
namespace {

// One fill setting and the bounds of what it must draw. For a radial fill these are the bounds of
// the drawn shape, not its area: three quarters of a turn already touch all four sides and give
// the full square. The fill turns clockwise, so a quarter from the top is the top-right corner and
// a quarter from the left the top-left one.
struct FillCase {
    const char* name;
    engine::FillMethod method;
    engine::FillOrigin origin;
    float amount;
    Box covered;  // in the image's 0..1 square, from its bottom-left corner; zero size: nothing
};

using ImageFillTest = UIFixture;

TEST_F(ImageFillTest, AFilledImageDrawsItsFilledPart) {
    engine::SceneObject& cameraObject = m_scene.CreateObject("Camera");
    cameraObject.AddComponent<engine::Camera>();
    engine::SceneObject& canvas = MakeCanvas();
    engine::RectTransform& rect = MakeElement(canvas, "Bar", {0, 0}, {0, 0}, {200, 200}, {300, 300});
    auto& image = rect.GetObject().AddComponent<engine::Image>();
    const std::vector<FillCase> cases = {
        {"whole", engine::FillMethod::None, engine::FillOrigin::Left, 0.3f, {0, 0, 1, 1}},
        {"a quarter from the left", engine::FillMethod::Horizontal, engine::FillOrigin::Left, 0.25f, {0, 0, 0.25f, 1}},
        {"a quarter from the right", engine::FillMethod::Horizontal, engine::FillOrigin::Right, 0.25f, {0.75f, 0, 0.25f, 1}},
        {"a third from the top", engine::FillMethod::Vertical, engine::FillOrigin::Top, 1.0f / 3.0f, {0, 2.0f / 3.0f, 1, 1.0f / 3.0f}},
        {"empty", engine::FillMethod::Horizontal, engine::FillOrigin::Left, 0.0f, {0, 0, 0, 0}},
        {"half a turn from the top", engine::FillMethod::Radial, engine::FillOrigin::Top, 0.5f, {0.5f, 0, 0.5f, 1}},
        {"a quarter turn from the top", engine::FillMethod::Radial, engine::FillOrigin::Top, 0.25f, {0.5f, 0.5f, 0.5f, 0.5f}},
        {"a quarter turn from the left", engine::FillMethod::Radial, engine::FillOrigin::Left, 0.25f, {0, 0.5f, 0.5f, 0.5f}},
        {"three quarters from the bottom", engine::FillMethod::Radial, engine::FillOrigin::Bottom, 0.75f, {0, 0, 1, 1}},
        {"a full turn", engine::FillMethod::Radial, engine::FillOrigin::Top, 1.0f, {0, 0, 1, 1}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One image serves all the cases, so method, origin and amount are each set anew;
        // otherwise a case would inherit them from the one before.
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        engine::Renderer::RenderFrame();
        const engine::FrameList& frame = engine::Renderer::LastFrame();
        if (c.covered.width == 0.0f) {
            // An empty fill must add no triangles at all, not even flat ones. The bounds below
            // would keep their start values here, hence the continue.
            EXPECT_TRUE(frame.indices.empty());
            continue;
        }
        ASSERT_FALSE(frame.indices.empty());
        // The draw list is in pixels from the top-left corner; the image spans 200..400 both ways.
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        // Goes through the indices, so a vertex that no triangle uses cannot widen the bounds.
        for (int index : frame.indices) {
            const engine::DrawVertex& v = frame.vertices[static_cast<size_t>(index)];
            x0 = std::min(x0, v.x);
            x1 = std::max(x1, v.x);
            y0 = std::min(y0, 800.0f - v.y);
            y1 = std::max(y1, 800.0f - v.y);
        }
        // Pixels back to the image's unit square: a quarter from the right is drawn from x 350 to
        // 400, giving (350 - 200) / 200 = 0.75 and a width of 50 / 200 = 0.25.
        EXPECT_NEAR((x0 - 200.0f) / 200.0f, c.covered.x, 0.01f);
        EXPECT_NEAR((x1 - x0) / 200.0f, c.covered.width, 0.01f);
        EXPECT_NEAR((y0 - 200.0f) / 200.0f, c.covered.y, 0.01f);
        EXPECT_NEAR((y1 - y0) / 200.0f, c.covered.height, 0.01f);
    }
}

}  // namespace
}  // namespace ui_test
