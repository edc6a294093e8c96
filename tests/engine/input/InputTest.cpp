/*
 * Checks how queued keys and stick states turn into what a frame reads: held keys, press and
 * release edges, the current gamepad and the Move action. Tests queue changes, which stay unseen
 * until the input stage of a step or a direct Input::Update applies them, and then read the result
 * through the static Input calls. Those calls need an input module on a live engine, which the
 * fixture provides; the install test goes without the fixture to show what happens when there is
 * none.
 */
#include "InputFixture.h"

#include <cmath>
#include <optional>
#include <vector>

namespace {

using engine::Gamepad;
using engine::GamepadState;
using engine::Input;
using engine::Key;
using engine::Vector2;
using orvane_test::FrameProbe;
using orvane_test::InputFixture;

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

GamepadState Stick(Vector2 left) {
    GamepadState s;
    s.LeftStick = left;
    return s;
}

class InputTest : public InputFixture {};

TEST_F(InputTest, KeyPressedOnlyInTheFrameItWentDown) {
    struct Expect { bool held, pressed, released; };
    // One of the three reads uses the key's name instead of its enum value, so both ways of asking
    // are covered.
    auto check = [](Expect e) {
        EXPECT_EQ(Input::KeyHeld(Key::W), e.held);
        EXPECT_EQ(Input::KeyPressedThisFrame("W"), e.pressed);
        EXPECT_EQ(Input::KeyReleasedThisFrame(Key::W), e.released);
    };

    Input::QueueKey(Key::W, true);
    m_engine.Step();
    check({true, true, false});
    // An immediate update in the same frame must not end "pressed this frame".
    Input::Update();
    // The key was queued once, and the extra update brings nothing new, so the press still belongs
    // to this frame.
    check({true, true, false});
    m_engine.Step();
    check({true, false, false});
    Input::QueueKey(Key::W, false);
    m_engine.Step();
    check({false, false, true});
    m_engine.Step();
    check({false, false, false});

    // A tap that went down and up before one stage still shows both edges in that frame.
    Input::QueueKey(Key::W, true);
    Input::QueueKey(Key::W, false);
    m_engine.Step();
    // The key ends up released, so it is not held, but a quick tap between two frames is not lost.
    check({false, true, true});
}

TEST_F(InputTest, UnknownKeyNameIsAnError) {
    // An unknown name throws instead of reading as "not held", so a misspelt key cannot pass for
    // an idle one.
    EXPECT_THROW(Input::KeyHeld("Esc"), std::invalid_argument);
}

// An empty optional means that the device is not added at all, which differs from a pad whose
// stick is at rest.
struct MoveCase {
    const char* name;
    std::vector<Key> keys;
    std::optional<Vector2> realPad;
    std::optional<Vector2> virtualPad;
    Vector2 expected;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class MoveActionTest : public InputFixture, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveActionTest, TakesTheStrongestSource) {
    const MoveCase& c = GetParam();
    for (Key k : c.keys) Input::QueueKey(k, true);
    if (c.realPad) Input::QueueState(Input::ConnectGamepad("Pad"), Stick(*c.realPad));
    if (c.virtualPad) Input::QueueState(Input::AddDevice(Input::k_virtualGamepadName), Stick(*c.virtualPad));
    m_engine.Step();
    ExpectNear(Input::MoveAction().ReadValue(), c.expected);
    // Compares addresses: the lookup by name must return the action itself.
    EXPECT_EQ(Input::FindAction("Move"), &Input::MoveAction());
}

const float k_diag = std::sqrt(0.5f);

INSTANTIATE_TEST_SUITE_P(Sources, MoveActionTest, ::testing::Values(
    MoveCase{"NothingHeld", {}, std::nullopt, std::nullopt, {0, 0}},
    MoveCase{"DiagonalKeysNormalised", {Key::W, Key::D}, std::nullopt, std::nullopt, {k_diag, k_diag}},
    MoveCase{"ArrowsLikeWasd", {Key::Down, Key::Left}, std::nullopt, std::nullopt, {-k_diag, -k_diag}},
    MoveCase{"OppositeKeysCancel", {Key::A, Key::D}, std::nullopt, std::nullopt, {0, 0}},
    MoveCase{"KeyboardOverWeakerPad", {Key::D}, Vector2{-0.5f, 0}, std::nullopt, {1, 0}},
    MoveCase{"RealPadOverWeakerVirtual", {}, Vector2{0, -0.9f}, Vector2{0.3f, 0}, {0, -0.9f}},
    MoveCase{"VirtualOverWeakerPad", {}, Vector2{0.5f, 0}, Vector2{0, 1}, {0, 1}},
    MoveCase{"VirtualBeatsReleasedKeyboard", {}, std::nullopt, Vector2{-0.6f, 0.2f}, {-0.6f, 0.2f}},
    // Real sticks rest slightly off centre; the joystick filters its own small deflections.
    MoveCase{"RealPadDeadZone", {}, Vector2{0.1f, 0}, std::nullopt, {0, 0}},
    MoveCase{"VirtualPadHasNoDeadZone", {}, std::nullopt, Vector2{0.1f, 0}, {0.1f, 0}},
    MoveCase{"OverlongStickClamped", {}, Vector2{3, 4}, std::nullopt, {0.6f, 0.8f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, VirtualGamepadStateSeenInTheSameFrameAfterUpdate) {
    Gamepad* seenBefore = nullptr;
    // Starts at a value no stick can have, so the check against zero fails if the callback did not
    // run.
    Vector2 stickBeforeUpdate{9, 9};
    Vector2 stickAfterUpdate;
    Vector2 moveReadLater;
    // The bridge, then a reader created after it, as the miner's controller is.
    auto& bridge = m_scene.CreateObject("Bridge").AddComponent<FrameProbe>();
    auto& reader = m_scene.CreateObject("Reader").AddComponent<FrameProbe>();
    bridge.Action = [&] {
        // Runs in every frame: adding a device under a name already in use must return the
        // existing one, as the count of pads at the end shows.
        Gamepad& pad = Input::AddDevice(Input::k_virtualGamepadName);
        // Read before any state is queued: the virtual pad becomes the current one just by being
        // added.
        seenBefore = Input::CurrentGamepad();
        Input::QueueState(pad, Stick({0.25f, -0.5f}), engine::Time::UnscaledElapsedTime());
        // Queueing alone changes nothing; the stick is still at rest until the update below.
        stickBeforeUpdate = pad.LeftStick();
        // Without this the state would wait for the next input stage, and the reader would steer
        // one frame late.
        Input::Update();
        stickAfterUpdate = pad.LeftStick();
    };
    reader.Action = [&] { moveReadLater = Input::MoveAction().ReadValue(); };

    m_engine.Step();
    ExpectNear(stickBeforeUpdate, {0, 0});
    ExpectNear(stickAfterUpdate, {0.25f, -0.5f});
    ExpectNear(moveReadLater, {0.25f, -0.5f});
    ASSERT_NE(seenBefore, nullptr);
    EXPECT_EQ(seenBefore->Name(), "VirtualGamepad");

    // Every later frame reuses the one virtual device.
    m_engine.Step();
    m_engine.Step();
    EXPECT_EQ(Input::Gamepads().size(), 1u);
    EXPECT_EQ(Input::CurrentGamepad(), seenBefore);
}

TEST_F(InputTest, RemovedPadStopsSteeringAndHandsBackTheCurrentPad) {
    Gamepad& virtualPad = Input::AddDevice(Input::k_virtualGamepadName);
    Gamepad& real = Input::ConnectGamepad("Pad");
    // The pad connected last becomes the current one.
    EXPECT_EQ(Input::CurrentGamepad(), &real);
    GamepadState held = Stick({1, 0});
    held.SetButton(engine::GamepadButton::South, true);
    Input::QueueState(real, held);
    m_engine.Step();
    ExpectNear(Input::MoveAction().ReadValue(), {1, 0});
    EXPECT_TRUE(real.ButtonPressedThisFrame(engine::GamepadButton::South));

    // Unplugged with the stick held: the miner must not walk on by itself.
    m_engine.Step();
    // Removal works at once, with no step: the held button gets its release edge and the stick
    // stops steering. The step before it ended the frame of the press, so the two edges stay
    // apart.
    Input::RemoveDevice(real);
    EXPECT_FALSE(real.Connected());
    EXPECT_TRUE(real.ButtonReleasedThisFrame(engine::GamepadButton::South));
    ExpectNear(Input::MoveAction().ReadValue(), {0, 0});
    // The virtual pad is still there and becomes current again.
    EXPECT_EQ(Input::CurrentGamepad(), &virtualPad);
    Input::QueueState(real, held);  // late states of a gone pad are dropped
    m_engine.Step();
    ExpectNear(Input::MoveAction().ReadValue(), {0, 0});
    EXPECT_EQ(Input::FindDevice("Pad"), nullptr);
}

TEST(InputInstallTest, ReadsWithoutInstallAreAnError) {
    EXPECT_THROW(Input::KeyHeld(Key::W), std::logic_error);
    EXPECT_THROW(engine::InputModule{}, std::logic_error);  // no Engine either
    // A bare engine has no input module: reads still fail, and a second module is refused.
    engine::Engine bare;
    EXPECT_THROW(Input::KeyHeld(Key::W), std::logic_error);
    bare.AddModule<engine::InputModule>();
    // The same call that threw above now answers, because the module is installed.
    EXPECT_FALSE(Input::KeyHeld(Key::W));
    EXPECT_THROW(bare.AddModule<engine::InputModule>(), std::logic_error);
}

}  // namespace
