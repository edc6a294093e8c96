// The device adapters: the frame-rate raise from the display's rate, the joystick bridge feeding
// the movement action within the same frame (and never a real pad), the safe-area fitting and
// expanding of panels, sprite mirroring, the diagnostic frame-rate text and the shipped layer masks.

#include "game/support/LevelFixture.h"

#include "src/core/FPSDiplay.h"
#include "src/core/FPSManager.h"
#include "src/core/LayerManager.h"
#include "src/core/ParserFloatingJoystickNewInputSystem.h"
#include "src/core/TransformFlipWithSprite.h"
#include "src/ui/SafeAreaExpander.h"
#include "src/ui/SafeAreaFitter.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Display.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/ParamNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace gametest {
namespace {

using engine::Vector2;
using Orvane::Utils::SafeArea::SafeAreaExpander;
using Orvane::Utils::SafeArea::SafeAreaFitter;

// Drives each device adapter through the engine service it listens to. A test sets display, input
// or time state, puts the component on an object in a bare scene, lets frames pass with Step and
// reads what the adapter wrote back to the engine. State meant for a component's first frame has
// to be in place before that Step, and results that depend on a frame are read only after it. The
// joystick tests add a second fixture on top that instantiates the shipped template, while the
// tests of pure calculations call static functions and need no scene.
class DeviceServicesTest : public LevelTest {
protected:
    DeviceServicesTest() : LevelTest(GameAssets()) {}
    void SetUp() override {
        LevelTest::SetUp();
        m_scene = &engine::SceneManager::CreateScene("Device");
    }

    // Names may repeat, as the four bars of the expander test do, so tests hold on to the returned
    // reference and do not look objects up by name.
    engine::SceneObject& Object(const char* name = "Object") { return m_scene->CreateObject(name); }

    engine::Scene* m_scene = nullptr;
};

// One display rate as a fraction, the target before the first frame and the target expected after
// it.
struct RateCase {
    engine::RefreshRate rate;
    int targetBefore;
    int targetAfter;
};
std::ostream& operator<<(std::ostream& os, const RateCase& c) {
    return os << c.rate.numerator << "/" << c.rate.denominator << " from " << c.targetBefore;
}

class FrameRateTest : public DeviceServicesTest, public ::testing::WithParamInterface<RateCase> {};

// The rate is cut down to whole frames, not rounded: 60000/1001 is about 59.94 and gives 59. It
// only replaces a lower target, so 60 Hz lifts 30 to 60 but leaves 144 alone, and -1 counts as
// lower than any rate.
TEST_P(FrameRateTest, FirstFrameRaisesTheTargetToTheWholeDisplayRate) {
    const RateCase& c = GetParam();
    ASSERT_TRUE(engine::Display::SetRefreshRate(c.rate));
    engine::Time::SetTargetFrameRate(c.targetBefore);
    // Starts from 1 so that the zero read after the frame can only come from the component.
    engine::Time::SetVSyncCount(1);
    Object().AddComponent<Orvane::FPSManager>();
    Step();
    EXPECT_EQ(engine::Time::VSyncCount(), 0);
    EXPECT_EQ(engine::Time::TargetFrameRate(), c.targetAfter);
}

INSTANTIATE_TEST_SUITE_P(Rates, FrameRateTest,
                         ::testing::Values(RateCase{{120, 1}, -1, 120}, RateCase{{60000, 1001}, -1, 59},
                                           RateCase{{60, 1}, 144, 144}, RateCase{{60, 1}, 30, 60}),
                         [](const ::testing::TestParamInfo<RateCase>& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so the fraction is joined by an underscore and the possibly
                             // negative target goes through NumberName.
                             const RateCase& c = info.param;
                             return "Rate" + std::to_string(c.rate.numerator) + "_" + std::to_string(c.rate.denominator) +
                                    "From" + testsupport::NumberName(c.targetBefore);
                         });

TEST_F(DeviceServicesTest, ALowerDisplayRateLaterNeverLowersTheTarget) {
    ASSERT_TRUE(engine::Display::SetRefreshRate({120, 1}));
    Object().AddComponent<Orvane::FPSManager>();
    Step();
    // The second frame runs with a 60 Hz display while the target stands at 120. The test holds
    // whether the component looks once or on each frame, as long as it does not lower the value.
    ASSERT_TRUE(engine::Display::SetRefreshRate({60, 1}));
    Step();
    EXPECT_EQ(engine::Time::TargetFrameRate(), 120);
}

// Reads the movement action in its frame callback, created after the joystick like the miner is.
class MoveProbe : public engine::Component {
public:
    const engine::FloatingJoystick* joystick = nullptr;
    Vector2 move;
    Vector2 direction;

protected:
    // Both values are taken in the same callback, so a bridge that lagged by one frame would show
    // up as a difference between them.
    void OnFrame() override {
        move = engine::Input::MoveAction().ReadValue();
        direction = joystick->Direction();
    }
};

class JoystickBridgeTest : public DeviceServicesTest {
protected:
    void SetUp() override {
        DeviceServicesTest::SetUp();
        m_root = &engine::Assets::LoadTemplate("templates/level/joystick")->Instantiate(*m_scene);
        m_bridge = m_root->GetComponent<Orvane::ParserFloatingJoystickNewInputSystem>();
        // The joystick is still inactive at this point, so the search has to include inactive
        // children; without the flag it would not be found.
        m_joystick = m_root->GetComponentInChildren<engine::FloatingJoystick>(true);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use these
        // pointers without checking them again.
        ASSERT_NE(m_bridge, nullptr);
        ASSERT_NE(m_joystick, nullptr);
        m_probe = &Object("Miner").AddComponent<MoveProbe>();
        // Must be set before the first Step, because the probe's frame callback dereferences it
        // unchecked.
        m_probe->joystick = m_joystick;
    }

    // Presses at the centre of the screen and drags right by half the handle radius.
    void DragRight() {
        // Press and move are handled in separate frames, so the press sets the starting point
        // before the drag is measured from it. Half the radius should give a direction of about
        // 0.5 in x, which is why the tests ask for more than 0.4.
        engine::Input::QueueMouseButton(engine::MouseButton::Left, true, {640, 360});
        Step();
        engine::Input::QueueMouseMove({640 + m_joystick->HandleRadius() * 0.5f, 360});
        Step();
    }

    static size_t VirtualPads() {
        size_t n = 0;
        for (const engine::Gamepad* pad : engine::Input::Gamepads())
            if (pad->Name() == engine::Input::k_virtualGamepadName) ++n;
        return n;
    }

    engine::SceneObject* m_root = nullptr;
    Orvane::ParserFloatingJoystickNewInputSystem* m_bridge = nullptr;
    engine::FloatingJoystick* m_joystick = nullptr;
    MoveProbe* m_probe = nullptr;
};

TEST_F(JoystickBridgeTest, DirectionReachesTheMoveActionInTheSameFrame) {
    EXPECT_FALSE(m_joystick->IsActiveAndEnabled());  // switched on at the first frame
    Step();
    EXPECT_TRUE(m_joystick->IsActiveAndEnabled());
    DragRight();
    EXPECT_GT(m_probe->direction.x, 0.4f);
    // Before the move the direction was zero, so an action that received it one frame late would
    // still read zero here.
    EXPECT_FLOAT_EQ(m_probe->move.x, m_probe->direction.x);
    EXPECT_FLOAT_EQ(m_probe->move.y, m_probe->direction.y);

    engine::Input::QueueMouseButton(engine::MouseButton::Left, false, {700, 360});
    Step();
    EXPECT_EQ(m_probe->move, Vector2{});
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

TEST_F(JoystickBridgeTest, OneVirtualPadIsMadeAndReusedAndARealPadIsLeftAlone) {
    // The real pad is connected before the bridge's first frame, so the bridge could pick it up by
    // mistake if it did not tell the two kinds apart.
    engine::Gamepad& real = engine::Input::ConnectGamepad("Pad");
    engine::GamepadState held;
    held.LeftStick = {0.0f, 0.75f};
    engine::Input::QueueState(real, held);
    Step();
    engine::Gamepad* virtualPad = m_bridge->VirtualGamepad();
    ASSERT_NE(virtualPad, nullptr);
    EXPECT_NE(virtualPad, &real);
    EXPECT_TRUE(virtualPad->IsVirtual());
    DragRight();
    Step(3);
    // After four or more further frames and a drag, the bridge must still hold the same pad and
    // the device list must contain just one of that name.
    EXPECT_EQ(m_bridge->VirtualGamepad(), virtualPad);
    EXPECT_EQ(VirtualPads(), 1u);
    // The held stick keeps its upward 0.75 although the drag pushed the virtual stick to the
    // right.
    EXPECT_EQ(real.LeftStick(), (Vector2{0.0f, 0.75f}));
    EXPECT_GT(virtualPad->LeftStick().x, 0.4f);
}

// Safe area of a 1000 x 2000 portrait screen with a notch at the top and a bar at the bottom.
constexpr engine::Rect k_portraitSafe{10, 20, 960, 1900};

TEST_F(DeviceServicesTest, FitterAnchorsToTheSafeAreaAndRefitsAfterARotation) {
    ASSERT_TRUE(engine::Display::SetSize(1000, 2000));
    engine::Display::SetSafeArea(k_portraitSafe);
    engine::RectTransform& rect = Object("Panel").AddComponent<engine::RectTransform>();
    rect.GetObject().AddComponent<SafeAreaFitter>();
    // The fitter has already written the anchors when it is added, before any Step. They are the
    // safe rectangle's corners divided by the screen size: 10/1000 and 20/2000 give 0.01 each, (10
    // + 960)/1000 gives 0.97 and (20 + 1900)/2000 gives 0.96.
    EXPECT_NEAR(rect.AnchorMin().x, 0.01f, 1e-6f);
    EXPECT_NEAR(rect.AnchorMin().y, 0.01f, 1e-6f);
    EXPECT_NEAR(rect.AnchorMax().x, 0.97f, 1e-6f);
    EXPECT_NEAR(rect.AnchorMax().y, 0.96f, 1e-6f);
    Step();

    ASSERT_TRUE(engine::Display::SetSize(2000, 1000));
    // Size and safe area both change before the next frame, so the refit sees a matching pair:
    // 100/2000 is 0.05 and (100 + 1800)/2000 is 0.95, with the full height kept.
    engine::Display::SetSafeArea({100, 0, 1800, 1000});
    Step();
    EXPECT_NEAR(rect.AnchorMin().x, 0.05f, 1e-6f);
    EXPECT_NEAR(rect.AnchorMin().y, 0.0f, 1e-6f);
    EXPECT_NEAR(rect.AnchorMax().x, 0.95f, 1e-6f);
    EXPECT_NEAR(rect.AnchorMax().y, 1.0f, 1e-6f);
}

TEST(SafeAreaFitterAnchors, AScreenWithoutSizeWritesNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN has its own case because every ordered comparison with it is false, so a plain test for
    // a size of zero or less would let it through.
    for (auto [w, h] : std::vector<std::pair<float, float>>{{0, 2000}, {1000, 0}, {0, 0}, {nan, 1000}}) {
        // Start values that no fit of this rectangle would produce, so any write to the outputs is
        // noticed even when the function returns false.
        Vector2 min{0.25f, 0.25f};
        Vector2 max{0.75f, 0.75f};
        EXPECT_FALSE(SafeAreaFitter::AnchorsFor(k_portraitSafe, w, h, min, max)) << w << "x" << h;
        EXPECT_EQ(min, (Vector2{0.25f, 0.25f}));
        EXPECT_EQ(max, (Vector2{0.75f, 0.75f}));
    }
}

// An edge and the size that a 200 x 100 bar must have after growing by that edge's inset.
struct EdgeCase {
    SafeAreaExpander::ScreenEdge edge;
    Vector2 size;
};

TEST_F(DeviceServicesTest, ExpanderGrowsByTheChosenEdgesInsetOnce) {
    using E = SafeAreaExpander::ScreenEdge;
    ASSERT_TRUE(engine::Display::SetSize(1000, 2000));
    // Left and bottom insets are the rectangle's own origin; the others are what remains beyond
    // it: 2000 - (20 + 1900) = 80 at the top and 1000 - (10 + 960) = 30 on the right.
    engine::Display::SetSafeArea(k_portraitSafe);
    // Insets: top 80, bottom 20, left 10, right 30, on a 200 x 100 bar.
    const std::vector<EdgeCase> cases{{E::Top, {200, 180}}, {E::Bottom, {200, 120}}, {E::Left, {210, 100}},
                                      {E::Right, {230, 100}}};
    std::vector<engine::RectTransform*> rects;
    for (const EdgeCase& c : cases) {
        engine::RectTransform& rect = Object("Bar").AddComponent<engine::RectTransform>();
        rect.SetSizeDelta({200, 100});
        // The edge is chosen after the component is added, so it has to be set before the Step in
        // which the growth is expected.
        rect.GetObject().AddComponent<SafeAreaExpander>().SetEdge(c.edge);
        rects.push_back(&rect);
    }
    Step();
    // A far smaller safe area, with insets of 1500 at the top and 500 on the right. The sizes must
    // stay as they were, since growing again would add to an already grown bar.
    engine::Display::SetSafeArea({0, 0, 500, 500});
    Step();
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(rects[i]->Size(), cases[i].size) << i;
}

TEST_F(DeviceServicesTest, ObjectMirrorsWithItsSpriteAndIgnoresAFlipUndoneWithinTheFrame) {
    // Created without waking, so that the sprite is assigned before the flip component wakes. On a
    // live object the component would find no sprite and switch itself off.
    engine::SceneObject& body = m_scene->CreateObject("Body", true);
    // Scales other than 1 show that only the sign of x changes and that its size, y and z are
    // kept.
    body.GetTransform().SetLocalScale({2.0f, 3.0f, 1.0f});
    auto& sprite = body.AddComponent<engine::SpriteRenderer>();
    body.AddComponent<TransformFlipWithSprite>().SetSprite(&sprite);
    body.Awaken();
    Step();
    EXPECT_EQ(body.GetTransform().LocalScale(), (engine::Vector3{2.0f, 3.0f, 1.0f}));

    sprite.SetFlipX(true);
    Step();
    EXPECT_EQ(body.GetTransform().LocalScale(), (engine::Vector3{-2.0f, 3.0f, 1.0f}));

    // Both writes fall between two Steps, so the flag ends the frame as it began and x stays at
    // -2.
    sprite.SetFlipX(false);
    sprite.SetFlipX(true);
    Step();
    EXPECT_EQ(body.GetTransform().LocalScale(), (engine::Vector3{-2.0f, 3.0f, 1.0f}));

    sprite.SetFlipX(false);
    Step();
    EXPECT_EQ(body.GetTransform().LocalScale(), (engine::Vector3{2.0f, 3.0f, 1.0f}));
}

TEST_F(DeviceServicesTest, FlipWithoutASpriteSwitchesItselfOff) {
    // Checked with no Step in between: the component disables itself as soon as it is added to a
    // live object.
    EXPECT_FALSE(Object().AddComponent<TransformFlipWithSprite>().Enabled());
}

TEST(FPSDiplayFormat, TextAndColourBands) {
    using Orvane::Utils::FPSDiplay;
    // Channels are compared exactly below, so yellow is spelled out as the floats nearest to
    // 235/255 and 4/255.
    const engine::Color green{0, 1, 0, 1}, cyan{0, 1, 1, 1}, yellow{1, 0.92156863f, 0.015686275f, 1}, red{1, 0, 0, 1};
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<std::tuple<float, std::string, engine::Color>> cases{
        {120.0f, "120.0", green}, {59.0f, "59.0", green}, {58.96f, "59.0", cyan}, {29.0f, "29.0", cyan},
        {14.0f, "14.0", yellow}, {4.0f, "04.0", red}, {inf, "Infinity", green}};
    // Text has one decimal and at least two whole digits, so 4 becomes 04.0. The colour comes from
    // the unrounded rate: 58.96 prints as 59.0 like the case before it but falls in the cyan band,
    // which shows that green starts at 59 itself.
    for (const auto& [fps, text, colour] : cases) {
        EXPECT_EQ(FPSDiplay::Format(fps), text) << fps;
        const engine::Color got = FPSDiplay::ColorFor(fps);
        EXPECT_TRUE(got.r == colour.r && got.g == colour.g && got.b == colour.b && got.a == colour.a) << fps;
    }
}

TEST_F(DeviceServicesTest, FrameRateTextRefreshesOnRealTimeAlsoWhilePaused) {
    engine::Text& text = Object("Label").AddComponent<engine::Text>();
    Object("Diagnostic").AddComponent<Orvane::Utils::FPSDiplay>().SetTextLabel(&text);
    Step(3);  // first frame, then the 100 ms wait ends within the next 0.25 s frame
    // Frames of 0.25 s give 1 / 0.25 = 4 frames per second.
    EXPECT_EQ(text.GetText(), "04.0");
    // With the time scale at zero the game-time frame length is zero and the rate becomes
    // infinite. That the text changes at all shows the wait between refreshes does not use game
    // time.
    engine::Time::SetTimeScale(0.0f);
    Step(2);
    EXPECT_EQ(text.GetText(), "Infinity");
    engine::Time::SetTimeScale(1.0f);
    // The label goes away while the diagnostic lives on; later refreshes must cope with that
    // without logging an error.
    text.GetObject().Destroy();
    Step(3);
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

TEST_F(DeviceServicesTest, ShippedLayerMasksNameTheirLayers) {
    auto layers = engine::Assets::LoadTemplate("templates/level/layer_manager");
    const LayerManager* masks = layers->Instantiate(*m_scene).GetComponent<LayerManager>();
    ASSERT_NE(masks, nullptr);
    using engine::Layers;
    // Expected masks are built from layer names, so renumbering the layers without updating the
    // template's stored values fails here. Combined masks must hold exactly the union of the named
    // layers.
    EXPECT_EQ(masks->Walls, Layers::GetMask({"Walls"}));
    EXPECT_EQ(masks->WallsAndElevator, Layers::GetMask({"Walls", "Elevator"}));
    EXPECT_EQ(masks->Player, Layers::GetMask({"Player"}));
    EXPECT_EQ(masks->PlayerAndElevator, Layers::GetMask({"Player", "Elevator"}));
    EXPECT_EQ(masks->WalkingMonsters, Layers::GetMask({"WalkingMonsters"}));
    EXPECT_EQ(masks->FlyingMonsters, Layers::GetMask({"FlyingMonsters"}));
    EXPECT_EQ(masks->Monsters, Layers::GetMask({"WalkingMonsters", "FlyingMonsters"}));
    EXPECT_EQ(masks->Collectables, Layers::GetMask({"Collectables"}));
    EXPECT_EQ(masks->ConstructionSlot, Layers::GetMask({"ConstructionSlot"}));
}

}  // namespace
}  // namespace gametest
