// Pointer events from the mouse and touches: a click reaches the topmost raycast target while the
// game is paused, presses on the UI are kept from the floating joystick, and toggles notify only
// when asked to.

#include "UITestSupport.h"

#include "engine/core/Time.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

#include <vector>

namespace ui_test {
namespace {

using engine::Input;
using engine::Vector2;

// Queues mouse and touch events, runs whole engine frames and checks which element answered.
// MakeButton builds a clickable element and hooks a counter to it, and Tap sends one full click.
// Queued input takes effect in the next Step, so the tests step between a press and its release to
// look at the state in between. The subscriptions live in the fixture while the counters they
// raise are locals of each test.
class PointerTest : public UIFixture {
protected:
    // A button of `size` at `centre` (pixels), counting its clicks.
    engine::Button& MakeButton(engine::SceneObject& parent, const char* name, Vector2 centre, Vector2 size, int& clicks) {
        // Both anchors are the parent's lower left corner, so the position is in the parent's own
        // pixels: a centre of (500, 400) with size (200, 80) covers x 400 to 600 and y 360 to 440.
        engine::RectTransform& rect = MakeElement(parent, name, {0, 0}, {0, 0}, size, centre);
        rect.GetObject().AddComponent<engine::Image>();
        auto& button = rect.GetObject().AddComponent<engine::Button>();
        // The handler keeps a reference to the caller's counter, so no click may be delivered once
        // that counter has gone out of scope.
        m_subscriptions.push_back(button.Clicked.Subscribe([&clicks] { ++clicks; }));
        return button;
    }

    // Press and release get a frame each, so the press is fully handled before the lift arrives.
    // Checks that need the pressed state can't use this, since the button is already up when it
    // returns.
    void Tap(Vector2 at) {
        Input::QueueMouseButton(engine::MouseButton::Left, true, at);
        m_engine.Step();
        Input::QueueMouseButton(engine::MouseButton::Left, false, at);
        m_engine.Step();
    }

    std::vector<engine::Subscription> m_subscriptions;
};

// Script frames count from the first Step after PlayScript: the press of frame 2 is in force after
// two steps, and the lift of frame 4 gives the click by the fourth.
TEST_F(PointerTest, AScriptedClickReachesAButtonWhileTheGameIsPaused) {
    engine::SceneObject& canvas = MakeCanvas();
    int clicks = 0;
    engine::Button& button = MakeButton(canvas, "Resume", {500, 400}, {200, 80}, clicks);
    const auto* image = button.GetComponent<engine::Image>();
    engine::Time::SetTimeScale(0.0f);

    // Script rows count from the top of the 800-pixel screen: row 409 is 390 pixels up.
    Input::PlayScript(engine::InputScript::Parse(
        R"([{"frame": 2, "pointer_down": [510, 409]}, {"frame": 4, "pointer_up": [510, 409]}])", "click script"));
    m_engine.Step();
    m_engine.Step();
    EXPECT_EQ(clicks, 0);
    // Still held here: the press alone changes the state and the tint, and the click waits for the
    // lift.
    EXPECT_EQ(button.State(), engine::SelectionState::Pressed);
    EXPECT_EQ(image->Tint(), button.PressedColor());
    m_engine.Step();
    m_engine.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.State(), engine::SelectionState::Normal);
    EXPECT_EQ(engine::Time::DeltaTime(), 0.0f);

    // Not interactable (by itself or through a group), it takes the press but does nothing.
    button.SetInteractable(false);
    Tap({500, 400});
    EXPECT_EQ(clicks, 1);
    // The tint is read after a whole press and release, so neither of them may have replaced the
    // disabled colour.
    EXPECT_EQ(image->Tint(), button.DisabledColor());
    button.SetInteractable(true);
    auto& group = canvas.AddComponent<engine::CanvasGroup>();
    // The button itself is interactable again; the group sits on the canvas above it and switches
    // it off from there.
    group.SetInteractable(false);
    Tap({500, 400});
    EXPECT_EQ(clicks, 1);
    group.SetInteractable(true);
    // Going from 1 to exactly 2 also shows that the two refused taps left no click pending.
    Tap({500, 400});
    EXPECT_EQ(clicks, 2);
}

// One press and release at the same point. The three counts are read after the release,
// joystickShown while the button is still down.
struct RoutingCase {
    const char* name;
    Vector2 press;
    bool panelBlocks;
    int lowerClicks, upperClicks, panelClicks;
    bool joystickShown;
};

// Lower covers x 200 to 400 and Upper x 300 to 500, so x = 220 meets only Lower, while x = 350
// lies on both and has to go to Upper alone.
TEST_F(PointerTest, ThePressGoesToTheTopmostTargetAndTheJoystickOnlyGetsTheRest) {
    engine::SceneObject& canvas = MakeCanvas();
    int lower = 0, upper = 0, panelClicks = 0;
    MakeButton(canvas, "Lower", {300, 400}, {200, 200}, lower);
    MakeButton(canvas, "Upper", {400, 400}, {200, 200}, upper);  // later sibling: drawn above
    // A side panel that blocks touches only while a menu is open; its own button sits on it.
    engine::RectTransform& panel = MakeElement(canvas, "Panel", {1, 0}, {1, 1}, {200, 0}, {0, 0}, {1, 0.5f});
    // Makes the whole strip a raycast target, x 800 to 1000 over the full height, so (850, 100)
    // hits the panel although no button is there.
    panel.GetObject().AddComponent<engine::Image>();
    auto& group = panel.GetObject().AddComponent<engine::CanvasGroup>();
    // The position is relative to the panel, whose left edge is at 800: the button's centre is
    // (900, 400) on the screen.
    MakeButton(panel.GetObject(), "PanelButton", {100, 400}, {100, 100}, panelClicks);
    engine::SceneObject& world = m_scene.CreateObject("Joystick");
    auto& joystick = world.AddComponent<engine::FloatingJoystick>();
    m_engine.Step();

    // The last two rows press the same points as the two before them with blocking switched off.
    // The group then lets go of its children too, so the panel's button gets no click either.
    const std::vector<RoutingCase> cases = {
        {"lower button alone", {220, 400}, true, 1, 0, 0, false},
        {"overlap goes to the upper button", {350, 400}, true, 0, 1, 0, false},
        {"empty screen goes to the joystick", {600, 100}, true, 0, 0, 0, true},
        {"blocking panel keeps the press", {850, 100}, true, 0, 0, 0, false},
        {"button on the blocking panel", {900, 400}, true, 0, 0, 1, false},
        {"open panel lets the press through", {850, 100}, false, 0, 0, 0, true},
        {"and its button too", {900, 400}, false, 0, 0, 0, true},
    };
    for (const RoutingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one scene and one set of buttons, so the counters start again for each
        // row.
        lower = upper = panelClicks = 0;
        group.SetBlocksRaycasts(c.panelBlocks);
        Input::QueueMouseButton(engine::MouseButton::Left, true, c.press);
        m_engine.Step();
        // Has to be read before the release. The third row shows the joystick and the fourth
        // expects it hidden, so letting go must put it away again.
        EXPECT_EQ(joystick.Shown(), c.joystickShown);
        EXPECT_EQ(engine::UISystem::IsPointerOverUI(c.press), !c.joystickShown);
        Input::QueueMouseButton(engine::MouseButton::Left, false, c.press);
        m_engine.Step();
        EXPECT_EQ(lower, c.lowerClicks);
        EXPECT_EQ(upper, c.upperClicks);
        EXPECT_EQ(panelClicks, c.panelClicks);
    }
}

// The button covers x 400 to 600 and y 300 to 500; the finger goes down inside it and is lifted at
// (900, 700), well outside.
TEST_F(PointerTest, ATouchThatLeavesTheButtonOrTurnsIntoADragIsNoClick) {
    engine::SceneObject& canvas = MakeCanvas();
    int clicks = 0;
    MakeButton(canvas, "Button", {500, 400}, {200, 200}, clicks);

    Input::QueueTouch(7, engine::TouchPhase::Began, {500, 400});
    m_engine.Step();
    Input::QueueTouch(7, engine::TouchPhase::Moved, {900, 700});
    m_engine.Step();
    Input::QueueTouch(7, engine::TouchPhase::Ended, {900, 700});
    m_engine.Step();
    EXPECT_EQ(clicks, 0);

    // Back onto the button before the lift: a click.
    Input::QueueTouch(8, engine::TouchPhase::Began, {500, 400});
    m_engine.Step();
    // Leaves the button just as the first touch did. Only the place of the lift differs, (520,
    // 410), which is inside again, so the lift decides and not the path.
    Input::QueueTouch(8, engine::TouchPhase::Moved, {900, 700});
    m_engine.Step();
    Input::QueueTouch(8, engine::TouchPhase::Ended, {520, 410});
    m_engine.Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AToggleSetWithoutNotifyDoesNotCallItsHandler) {
    engine::SceneObject& canvas = MakeCanvas();
    engine::RectTransform& rect = MakeElement(canvas, "Mute", {0, 0}, {0, 0}, {100, 100}, {500, 400});
    rect.GetObject().AddComponent<engine::Image>();
    // Anchored from corner to corner with no extra size, so the mark covers the whole box.
    engine::RectTransform& check = MakeElement(rect.GetObject(), "Check", {0, 0}, {1, 1}, {0, 0});
    auto& mark = check.GetObject().AddComponent<engine::Image>();
    auto& toggle = rect.GetObject().AddComponent<engine::Toggle>();
    // From here on the mark's enabled flag follows the toggle's value, which the checks below rely
    // on.
    toggle.SetGraphic(&mark);
    std::vector<bool> calls;
    // Declared after the vector it writes to, so it is destroyed first and can't outlive it.
    auto subscription = toggle.ValueChanged.Subscribe([&calls](bool on) { calls.push_back(on); });

    // Leaves out only the notification: the value and the mark both change at once, without a
    // frame in between.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(mark.Enabled());
    EXPECT_TRUE(calls.empty());

    toggle.SetIsOn(true);  // no change, no call
    EXPECT_TRUE(calls.empty());
    toggle.SetIsOn(false);
    EXPECT_EQ(calls, std::vector<bool>{false});
    EXPECT_FALSE(mark.Enabled());

    // A click on the box flips the value from off to on and, unlike the silent setter, notifies.
    Tap({500, 400});
    EXPECT_TRUE(toggle.IsOn());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(calls, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace ui_test
