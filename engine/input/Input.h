#pragma once
// The input system: keyboard, mouse, touches, gamepads (real and virtual), the movement action and
// scripted input. One instance exists per Engine, reached through these static functions like the
// other facades; its state is one of the Engine's modules (InputModule), which hooks it into the
// engine's input stage.
//
// Flow: event sources (the SDL event translator, a script, tests) queue events at any time; the
// input stage of each frame applies the queue, recomputes the actions and raises Updated. Update()
// applies the queue at once in the middle of a frame (a state queued into the virtual gamepad is
// then seen by the rest of the frame) without starting a new input frame, so "pressed this frame"
// keeps its meaning until the next input stage.
//
// Reads throw std::logic_error when the engine has no input module, so a missing module is not
// mistaken for "no key held".

#include "engine/core/EngineModule.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputAction.h"
#include "engine/input/Key.h"
#include "engine/input/Pointer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputScript;

class Input {
public:
    // Radial dead zone applied to real gamepads' left sticks by the movement action. Virtual pads
    // are fed by the on-screen joystick, which has its own dead zone.
    static constexpr float k_stickDeadZone = 0.125f;
    static constexpr const char* k_virtualGamepadName = "VirtualGamepad";
    static constexpr const char* k_moveActionName = "Move";

    // True while the running engine has an input module.
    static bool Installed();

    // The immediate update (see the top of this file).
    static void Update();
    // Number of input stages run since the input module was made (0 before the first).
    static int64_t InputFrame();
    // Raised at the end of every input stage, after the queue was applied.
    static Event<>& Updated();

    // The window stopped being the player's focus (focus lost, minimised, sent to the background):
    // raised at the input stage that applies the queued event, like any other input.
    static Event<>& FocusLost();
    static void QueueFocusLost();

    // Escape quits the program unless something in the game takes the key for itself (a level's
    // interface pauses with it): while any owner holds it, the window loop and scripted runs leave
    // Escape to the game. Taking twice counts once; releasing an owner that holds nothing is fine.
    static void TakeEscape(const void* owner);
    static void ReleaseEscape(const void* owner);
    static bool EscapeTaken();

    // Keyboard. The string forms take KeyFromName spellings and throw std::invalid_argument on an
    // unknown name.
    static bool KeyHeld(Key key);
    static bool KeyPressedThisFrame(Key key);
    static bool KeyReleasedThisFrame(Key key);
    static bool KeyHeld(std::string_view name);
    static bool KeyPressedThisFrame(std::string_view name);
    static bool KeyReleasedThisFrame(std::string_view name);


    // Touches of this frame: every finger down, plus those lifted this frame.
    static const std::vector<Touch>& Touches();
    // The left mouse button (while held, or pressed / released this frame) and every touch.
    static const std::vector<Pointer>& Pointers();
    // nullptr when that pointer is not in this frame's list; valid until the next update.
    static const Pointer* FindPointer(int id);
    // The UI takes a pointer so that the joystick ignores it: either explicitly, or through a
    // claimer asked once for every new press, before anyone reads the frame's pointers.
    static void ClaimPointer(int id);
    static void SetPointerClaimer(std::function<bool(const Pointer&)> claimer);

    // The screen in pixels (default 1280 x 720); set by the window backend and by tests.
    static Vector2Int ScreenSize();
    static void SetScreenSize(Vector2Int pixels);

    // Gamepads. CurrentGamepad is the last connected or last used connected pad, nullptr when none.
    static Gamepad* CurrentGamepad();
    static std::vector<Gamepad*> Gamepads();  // connected, in connection order
    static Gamepad* FindDevice(std::string_view name);  // connected only
    // Adds a virtual gamepad named `name` ("VirtualGamepad" for the joystick bridge). A connected
    // virtual device of that name already there is returned instead of adding a second one.
    static Gamepad& AddDevice(std::string_view name);
    // A real controller (the SDL translator calls it).
    static Gamepad& ConnectGamepad(std::string name);
    // Disconnects at once: the pad reads neutral, its held buttons release this frame.
    static void RemoveDevice(Gamepad& pad);
    // Queues a full state, stamped with `time` (default: the unscaled clock); applied at the next
    // Update() or input stage, in queue order. States for a disconnected pad are dropped.
    static void QueueState(Gamepad& pad, const GamepadState& state, double time);
    static void QueueState(Gamepad& pad, const GamepadState& state);

    // Event sources: keys, mouse, touch and the scripted movement stick.
    static void QueueKey(Key key, bool down);
    static void QueueMouseMove(Vector2 pixels);
    static void QueueMouseButton(MouseButton button, bool down, Vector2 pixels);
    // phase: Began, Moved or Ended (Stationary is ignored).
    static void QueueTouch(int64_t fingerId, TouchPhase phase, Vector2 pixels);
    // The keyboard's scripted stick, held until the next call; (0, 0) releases it.
    static void QueueScriptedMove(Vector2 value);

    // Actions.
    static const InputAction& MoveAction();
    static const InputAction* FindAction(std::string_view name);

    // Plays a script from the next input stage on (replacing one already playing).
    static void PlayScript(InputScript script);
    static bool ScriptFinished();  // true when none plays

private:
    friend class InputModule;
    struct State;
    static State*& Instance();
    static State& Get();
};

// Input's state for one Engine. Throws std::logic_error without an Engine or when an input module
// exists already.
class InputModule final : public EngineModule {
public:
    InputModule();
    ~InputModule() override;

private:
    std::unique_ptr<Input::State> m_state;
};

}  // namespace engine
