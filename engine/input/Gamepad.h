#pragma once
// A gamepad device: a real game controller (connected by the SDL event translator) or a virtual one
// whose state the game queues (the on-screen joystick's "VirtualGamepad"). Devices are owned by
// Input; a Gamepad pointer stays valid until Input is uninstalled, even after the device is
// disconnected (it then reads neutral and Connected() is false), so holders never dangle.

#include "engine/core/Math.h"
#include "engine/input/ButtonState.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {

enum class GamepadButton {
    South, East, West, North,
    LeftShoulder, RightShoulder,
    Back, Start, Guide,
    LeftStickPress, RightStickPress,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    Count
};

constexpr int k_gamepadButtonCount = static_cast<int>(GamepadButton::Count);

// One full state of a gamepad. Sticks are in the unit disc with y up; triggers in [0, 1].
struct GamepadState {
    Vector2 LeftStick;
    Vector2 RightStick;
    float LeftTrigger = 0.0f;
    float RightTrigger = 0.0f;
    uint32_t Buttons = 0;  // bit i: GamepadButton i held

    bool IsPressed(GamepadButton button) const { return (Buttons >> static_cast<int>(button)) & 1u; }
    GamepadState& SetButton(GamepadButton button, bool down);
    // Non-finite values become 0, sticks are clamped to the unit disc and triggers to [0, 1].
    GamepadState Sanitized() const;
};

class Gamepad {
public:
    Gamepad(const Gamepad&) = delete;
    Gamepad& operator=(const Gamepad&) = delete;

    const std::string& Name() const { return m_name; }
    int Id() const { return m_id; }
    bool IsVirtual() const { return m_virtual; }
    bool Connected() const { return m_connected; }

    const GamepadState& State() const { return m_state; }
    Vector2 LeftStick() const { return m_state.LeftStick; }
    Vector2 RightStick() const { return m_state.RightStick; }
    float LeftTrigger() const { return m_state.LeftTrigger; }
    float RightTrigger() const { return m_state.RightTrigger; }

    bool ButtonPressedThisFrame(GamepadButton button) const;
    bool ButtonReleasedThisFrame(GamepadButton button) const;

    // Time stamp of the last applied state (unscaled seconds unless the queuer said otherwise).
    double LastStateTime() const { return m_lastStateTime; }

private:
    friend class Input;
    Gamepad(std::string name, int id, bool isVirtual) : m_name(std::move(name)), m_id(id), m_virtual(isVirtual) {}
    void Apply(const GamepadState& state, double time, int64_t frame);

    std::string m_name;
    int m_id;
    bool m_virtual;
    bool m_connected = true;
    GamepadState m_state;
    std::array<ButtonState, k_gamepadButtonCount> m_buttons{};
    double m_lastStateTime = 0.0;
};

}  // namespace engine
