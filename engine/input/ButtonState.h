#pragma once
// The state of one button, key or finger, with the input frame of its last press and release.
// Edges are kept as frame numbers rather than flags, so that an immediate mid-frame update does not
// wipe "pressed this frame" for the components that read after it, and a press and release that
// both arrive before one update still show as pressed and released in that frame.

#include <cstdint>

namespace engine {

struct ButtonState {
    bool Down = false;
    int64_t PressedFrame = -1;
    int64_t ReleasedFrame = -1;

    void Set(bool down, int64_t frame) {
        if (down == Down) return;
        Down = down;
        (down ? PressedFrame : ReleasedFrame) = frame;
    }
    bool PressedIn(int64_t frame) const { return PressedFrame == frame; }
    bool ReleasedIn(int64_t frame) const { return ReleasedFrame == frame; }
};

}  // namespace engine
