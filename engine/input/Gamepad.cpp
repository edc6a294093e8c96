/*
 * Cleans incoming pad states and turns each full state into per-button press and release edges,
 * which the queries compare with the current input frame.
 */
#include "engine/input/Gamepad.h"

#include "engine/core/Math.h"
#include "engine/input/Input.h"

#include <cmath>

namespace engine {

namespace {

float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }

}  // namespace

GamepadState& GamepadState::SetButton(GamepadButton button, bool down) {
    const uint32_t bit = 1u << static_cast<int>(button);
    Buttons = down ? (Buttons | bit) : (Buttons & ~bit);
    return *this;
}

GamepadState GamepadState::Sanitized() const {
    GamepadState s = *this;
    s.LeftStick = ClampToUnitDisc(LeftStick);
    s.RightStick = ClampToUnitDisc(RightStick);
    s.LeftTrigger = Clamp01(Finite(LeftTrigger));
    s.RightTrigger = Clamp01(Finite(RightTrigger));
    // Drops bits that stand for no button: with 15 buttons the mask is 0x7FFF. Otherwise a stray
    // bit would make Buttons non-zero with nothing held.
    s.Buttons &= (1u << k_gamepadButtonCount) - 1u;
    return s;
}

bool Gamepad::ButtonPressedThisFrame(GamepadButton button) const {
    return m_buttons.at(static_cast<size_t>(button)).PressedIn(Input::InputFrame());
}

bool Gamepad::ButtonReleasedThisFrame(GamepadButton button) const {
    return m_buttons.at(static_cast<size_t>(button)).ReleasedIn(Input::InputFrame());
}

void Gamepad::Apply(const GamepadState& state, double time, int64_t frame) {
    m_state = state.Sanitized();
    // Every button is offered its new level, but Set stamps the frame only on a change, so
    // repeating a state creates no new press.
    for (int i = 0; i < k_gamepadButtonCount; ++i)
        m_buttons[static_cast<size_t>(i)].Set(m_state.IsPressed(static_cast<GamepadButton>(i)), frame);
    m_lastStateTime = time;
}

}  // namespace engine
