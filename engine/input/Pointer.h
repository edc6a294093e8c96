#pragma once
// Mouse buttons, touches and the pointer view that merges them. A pointer is the left mouse button
// or one finger: what the floating joystick and the UI react to. Screen positions are in pixels,
// origin at the lower-left corner of the screen, y up (the camera's screen space).

#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

enum class MouseButton { Left, Right, Count };
constexpr int k_mouseButtonCount = static_cast<int>(MouseButton::Count);

// Began / Moved / Ended are also what an event source reports; Stationary only appears in reads.
enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int Id = 0;            // pointer id, unique for the whole session (never reused)
    int64_t FingerId = 0;  // as the event source named the finger
    Vector2 Position;
    TouchPhase Phase = TouchPhase::Began;
};

// The left mouse button's pointer id; touches count up from 1.
constexpr int k_mousePointerId = 0;

struct Pointer {
    int Id = k_mousePointerId;
    bool IsMouse = true;
    Vector2 Position;
    bool Held = false;
    bool PressedThisFrame = false;
    bool ReleasedThisFrame = false;
    // Set when a consumer (the UI) took this press; others (the joystick) must ignore it.
    bool Claimed = false;
};

}  // namespace engine
