// The joystick's ring and knob follow a press and a drag on the canvas, and hide on release.

#include "UITestSupport.h"

#include "engine/input/FloatingJoystick.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FloatingJoystickView.h"
#include "engine/ui/Image.h"

namespace ui_test {
namespace {

using engine::Input;
using engine::Vector2;

class FloatingJoystickViewTest : public UIFixture {
protected:
    // The base fixture is built first, so its scene and canvas helpers can be used here. The view
    // gets all its parts before the first step.
    FloatingJoystickViewTest() {
        m_joystick = &m_scene.CreateObject("Joystick").AddComponent<engine::FloatingJoystick>();
        m_joystick->SetHandleRadius(50.0f);
        engine::SceneObject& canvas = MakeCanvas();
        canvas.GetComponent<engine::Canvas>()->SetConstantScaleFactor(2.0f);  // canvas units are 2 pixels
        m_ring = &MakeElement(canvas, "Ring", {0, 0}, {0, 0}, {10, 10});
        m_knob = &MakeElement(canvas, "Knob", {0, 0}, {0, 0}, {10, 10});
        canvas.AddComponent<engine::FloatingJoystickView>().SetParts(m_joystick, m_ring, m_knob);
    }

    engine::FloatingJoystick* m_joystick = nullptr;
    engine::RectTransform* m_ring = nullptr;
    engine::RectTransform* m_knob = nullptr;
};

TEST_F(FloatingJoystickViewTest, FollowsThePressAndTheDragThenHides) {
    m_engine.Step();
    EXPECT_FALSE(m_ring->GetObject().ActiveSelf());
    EXPECT_FALSE(m_knob->GetObject().ActiveSelf());

    Input::QueueMouseButton(engine::MouseButton::Left, true, {300, 200});
    m_engine.Step();
    // The drag is (30, 40) from the press, a length of 50 and so exactly the handle radius: the
    // knob can still reach the pointer, while the ring stays where the press began.
    Input::QueueMouseMove({330, 240});
    m_engine.Step();
    ASSERT_TRUE(m_ring->GetObject().ActiveSelf());
    EXPECT_EQ(Centre(*m_ring), Vector2(300, 200));
    // The ring was made 10 canvas units wide, or 20 pixels, so the view must have resized it: a
    // radius of 50 pixels gives 100 pixels, which is 50 units at scale 2.
    EXPECT_NEAR(ScreenBox(*m_ring).width, 100.0f, 1e-3f);  // the handle's diameter, in pixels
    EXPECT_EQ(Centre(*m_knob), m_joystick->KnobPosition());
    EXPECT_EQ(m_joystick->KnobPosition(), Vector2(330, 240));

    Input::QueueMouseButton(engine::MouseButton::Left, false, {330, 240});
    m_engine.Step();
    EXPECT_FALSE(m_ring->GetObject().ActiveSelf());
    EXPECT_FALSE(m_knob->GetObject().ActiveSelf());
}

}  // namespace
}  // namespace ui_test
