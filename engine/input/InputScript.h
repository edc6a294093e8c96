#pragma once
// Scripted input for headless runs and tests (`--input FILE`): a JSON array of events keyed by
// frame, e.g.
//   [ {"frame": 10, "move": [1, 0]},          scripted movement held until the next "move"; [0, 0] ends it;
//                                             y up: [0, 1] steers up the screen, [0, -1] down
//     {"frame": 40, "pointer_down": [x, y]},  left mouse button down at (x, y): screen pixels from the
//                                             top-left, y down, as in a screenshot of the run
//     {"frame": 45, "pointer_move": [x, y]},
//     {"frame": 47, "pointer_up": [x, y]},
//     {"frame": 50, "key": "Escape"},         down at that frame, up at the next (the executable
//                                             ends its run at that frame, as the key does in a window)
//     {"frame": 60, "key_down": "W"}, {"frame": 70, "key_up": "W"} ]
// "frame" is engine::Time::FrameCount() as read at the input stage of that frame: 1-based, frame 1
// is the first Engine::Step (the count goes up as a frame begins). An event for a
// frame that has already gone when the script starts is applied at the next input stage, never
// dropped. Events go through the same queues as real devices, so they drive the same state. The
// text is read by the asset files' reader, with its rules: a key given twice, a number beyond a
// double, or nesting deeper than 256 levels is refused.

#include "engine/core/Math.h"
#include "engine/input/Key.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A script that cannot be read; the message names the file, the event index and the field.
class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct InputScriptEvent {
    enum class Kind { Move, PointerDown, PointerMove, PointerUp, Key, KeyDown, KeyUp };
    int64_t Frame = 0;
    Kind Type = Kind::Move;
    Vector2 Value;          // Move: the stick (magnitude at most 1); pointer kinds: the position
    engine::Key KeyValue = engine::Key::Escape;  // key kinds
};

class InputScript {
public:
    InputScript() = default;

    // Throws InputScriptError.
    static InputScript LoadFile(const std::string& path);
    // `source` names the text in error messages (the file path when loaded from a file).
    static InputScript Parse(const std::string& text, const std::string& source);

    // In application order: by frame, then as written.
    const std::vector<InputScriptEvent>& Events() const { return m_events; }
    bool Finished() const { return m_next >= m_events.size() && m_pendingKeyUps.empty(); }

    // Queues into Input every event due at `frame` (and the key-ups of earlier taps).
    void ApplyDue(int64_t frame);

private:
    std::vector<InputScriptEvent> m_events;
    size_t m_next = 0;
    std::vector<engine::Key> m_pendingKeyUps;  // taps pressed at an earlier stage
};

}  // namespace engine
