/*
 * Converts SDL events into calls on Input, keeping state of its own only for game controllers.
 * Translate switches on the event type; keys and buttons pass through lookups that return nothing
 * for codes without an engine counterpart, and mouse and finger positions are scaled and flipped
 * into y-up pixels. Controller events go to Impl, which maps SDL's instance ids to Gamepads. It
 * also keeps the full state of each pad, because SDL reports one axis or button at a time while
 * Input::QueueState is given a whole GamepadState. A controller must be added before its axis and
 * button events have an effect.
 */
#include "engine/input/SdlEventTranslator.h"

#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <optional>

namespace engine {

namespace {

std::optional<Key> KeyFromScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    // SDL orders the digit row 1 to 9 and then 0, while Key starts at Digit0, so 0 needs its own
    // case below. SDL_SCANCODE_3 is two past SDL_SCANCODE_1 and gives Digit1 + 2, which is Digit3.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
    switch (code) {
    case SDL_SCANCODE_0: return Key::Digit0;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Escape;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Return;
    default: return std::nullopt;
    }
}

// Names face buttons by position, so SDL's A is South. Buttons not listed give nullopt, and
// Impl::Button then ignores the event.
std::optional<GamepadButton> ButtonFromSdl(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return GamepadButton::South;
    case SDL_CONTROLLER_BUTTON_B: return GamepadButton::East;
    case SDL_CONTROLLER_BUTTON_X: return GamepadButton::West;
    case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::North;
    case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE: return GamepadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadButton::LeftStickPress;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadButton::RightStickPress;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DpadRight;
    default: return std::nullopt;
    }
}

// The raw range is not symmetric: -32768 / 32767 is slightly below -1, so the clamp is needed to
// keep the result within [-1, 1].
float AxisValue(Sint16 raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f); }

// The window's size in points (what SDL's mouse coordinates use) and in pixels.
struct WindowMetrics {
    Vector2 points;
    Vector2 pixels;
};

// With window id 0, an unknown window or a size of zero, both sizes fall back to
// Input::ScreenSize, which makes the point-to-pixel scale 1.
WindowMetrics Metrics(Uint32 windowId) {
    if (SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr) {
        int w = 0, h = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(window, &w, &h);
        SDL_GetWindowSizeInPixels(window, &pw, &ph);
        if (w > 0 && h > 0 && pw > 0 && ph > 0)
            return {{static_cast<float>(w), static_cast<float>(h)}, {static_cast<float>(pw), static_cast<float>(ph)}};
    }
    const Vector2 screen = Input::ScreenSize().ToVector2();
    return {screen, screen};
}

// In a window of 800x600 points and 1600x1200 pixels, y = 599 (the bottom row) gives 0 and y = 0
// gives 599 * 2 = 1198.
Vector2 MouseToPixels(Uint32 windowId, int x, int y) {
    const WindowMetrics m = Metrics(windowId);
    const float sx = m.pixels.x / m.points.x;
    const float sy = m.pixels.y / m.points.y;
    // Row 0 is the top row: it becomes row height - 1 counted from the bottom.
    return {static_cast<float>(x) * sx, (m.points.y - 1.0f - static_cast<float>(y)) * sy};
}

// Finger coordinates are fractions of the window, so only the pixel size matters. They are not row
// numbers, hence no row is subtracted: y = 1 gives 0 and y = 0 gives the full height.
Vector2 FingerToPixels(Uint32 windowId, float x, float y) {
    const WindowMetrics m = Metrics(windowId);
    return {x * m.pixels.x, (1.0f - y) * m.pixels.y};
}

}  // namespace

struct SdlEventTranslator::Impl {
    // The handle is opened and closed by Impl, while the pad is obtained from Input and given back
    // through RemoveDevice. The state collects single axis and button changes between events.
    struct Controller {
        SDL_GameController* handle;
        Gamepad* pad;
        GamepadState state;
    };
    std::map<SDL_JoystickID, Controller> controllers;

    // The added event carries a device index, which can change as devices come and go. The other
    // controller events carry the instance id, so that id is the map key.
    void Add(int deviceIndex) {
        SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
        if (!handle) return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
        if (controllers.count(id)) {
            // SDL counts the opens of a controller, so this close only undoes the second open and
            // the stored handle stays valid.
            SDL_GameControllerClose(handle);  // SDL reports some controllers twice at start-up
            return;
        }
        const char* name = SDL_GameControllerName(handle);
        Gamepad& pad = Input::ConnectGamepad(name ? name : "Gamepad");
        controllers.emplace(id, Controller{handle, &pad, {}});
    }

    // The pad and the handle are reached through the map entry, so the entry is erased last.
    void Remove(SDL_JoystickID id) {
        const auto it = controllers.find(id);
        if (it == controllers.end()) return;
        Input::RemoveDevice(*it->second.pad);
        SDL_GameControllerClose(it->second.handle);
        controllers.erase(it);
    }

    Controller* Find(SDL_JoystickID id) {
        const auto it = controllers.find(id);
        return it == controllers.end() ? nullptr : &it->second;
    }

    void Axis(const SDL_ControllerAxisEvent& e) {
        Controller* c = Find(e.which);
        if (!c) return;
        GamepadState& s = c->state;
        switch (e.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: s.LeftStick.x = AxisValue(e.value); break;
        // A stick pushed fully up reports about -32767 and becomes +1, matching the engine's y-up
        // direction.
        case SDL_CONTROLLER_AXIS_LEFTY: s.LeftStick.y = -AxisValue(e.value); break;  // SDL's y points down
        case SDL_CONTROLLER_AXIS_RIGHTX: s.RightStick.x = AxisValue(e.value); break;
        case SDL_CONTROLLER_AXIS_RIGHTY: s.RightStick.y = -AxisValue(e.value); break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: s.LeftTrigger = std::max(0.0f, AxisValue(e.value)); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: s.RightTrigger = std::max(0.0f, AxisValue(e.value)); break;
        // Returning here keeps an axis with no field in GamepadState from queueing an unchanged
        // state.
        default: return;
        }
        Input::QueueState(*c->pad, s);
    }

    void Button(const SDL_ControllerButtonEvent& e, bool down) {
        Controller* c = Find(e.which);
        const auto button = ButtonFromSdl(e.button);
        if (!c || !button) return;
        c->state.SetButton(*button, down);
        Input::QueueState(*c->pad, c->state);
    }
};

SdlEventTranslator::SdlEventTranslator() : m_impl(std::make_unique<Impl>()) {}

SdlEventTranslator::~SdlEventTranslator() {
    for (auto& [id, c] : m_impl->controllers) {
        // Pads are handed back only while Input is still installed; the SDL handles are closed
        // either way.
        if (Input::Installed()) Input::RemoveDevice(*c.pad);
        SDL_GameControllerClose(c.handle);
    }
}

// The result is true also for input events that are swallowed, such as key repeats, unmapped keys
// and extra mouse buttons, so a caller cannot take true to mean that something was queued.
bool SdlEventTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // A held key keeps sending SDL_KEYDOWN events marked as repeats; only the first press is
        // queued.
        if (event.key.repeat) return true;
        if (const auto key = KeyFromScancode(event.key.keysym.scancode)) Input::QueueKey(*key, event.type == SDL_KEYDOWN);
        return true;
    }
    case SDL_MOUSEMOTION:
        // Touches arrive as touches; SDL's mouse copies of them would make a second pointer.
        if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
        Input::QueueMouseMove(MouseToPixels(event.motion.windowID, event.motion.x, event.motion.y));
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) return true;
        // Stays empty for the middle and side buttons, whose events then end here without reaching
        // Input.
        std::optional<MouseButton> button;
        if (event.button.button == SDL_BUTTON_LEFT) button = MouseButton::Left;
        if (event.button.button == SDL_BUTTON_RIGHT) button = MouseButton::Right;
        if (button)
            Input::QueueMouseButton(*button, event.type == SDL_MOUSEBUTTONDOWN,
                                    MouseToPixels(event.button.windowID, event.button.x, event.button.y));
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Likewise for the touch copies SDL can make of mouse presses.
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
        const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                                 : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                              : TouchPhase::Moved;
        Input::QueueTouch(event.tfinger.fingerId, phase, FingerToPixels(event.tfinger.windowID, event.tfinger.x, event.tfinger.y));
        return true;
    }
    case SDL_CONTROLLERDEVICEADDED: m_impl->Add(event.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: m_impl->Remove(event.cdevice.which); return true;
    case SDL_CONTROLLERAXISMOTION: m_impl->Axis(event.caxis); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: m_impl->Button(event.cbutton, event.type == SDL_CONTROLLERBUTTONDOWN); return true;
    case SDL_WINDOWEVENT:
        // A resize updates the screen size yet still returns false, unlike the focus and minimise
        // events below.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            const WindowMetrics m = Metrics(event.window.windowID);
            Input::SetScreenSize({static_cast<int32_t>(m.pixels.x), static_cast<int32_t>(m.pixels.y)});
        }
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            Input::QueueFocusLost();
            return true;
        }
        return false;
    case SDL_APP_WILLENTERBACKGROUND: Input::QueueFocusLost(); return true;
    default: return false;
    }
}

}  // namespace engine
