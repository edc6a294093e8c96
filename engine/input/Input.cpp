/*
 * Collects input events in one queue and turns them into the state that the static Input functions
 * read. The stage hook calls RunStage, which opens a new input frame, lets the script act, applies
 * the queue and raises Updated; Input::Update runs only the apply step within the same frame.
 * Applying dispatches each event to its Handle overload in queue order, then rebuilds the pointer
 * and touch lists and the movement value. All of this lives in one State, owned by the InputModule
 * and reached through a static pointer, so reads between two applies see a stable picture.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <variant>

namespace engine {

namespace {

struct KeyEvent { Key key; bool down; };
struct MouseMoveEvent { Vector2 position; };
struct MouseButtonEvent { MouseButton button; bool down; Vector2 position; };
struct TouchEvent { int64_t finger; TouchPhase phase; Vector2 position; };
// Holds a plain pointer, which stays good while queued because pads are never removed from State,
// only marked disconnected.
struct PadEvent { Gamepad* pad; GamepadState state; double time; };
struct ScriptedMoveEvent { Vector2 value; };
struct FocusLostEvent {};
using QueuedEvent =
    std::variant<KeyEvent, MouseMoveEvent, MouseButtonEvent, TouchEvent, PadEvent, ScriptedMoveEvent, FocusLostEvent>;

// What a pointer needs besides its button: where it is, when it last moved, and whether the
// claimer was asked about its current press.
struct PointerSlot {
    ButtonState button;
    Vector2 position;
    int64_t movedFrame = -1;
    bool claimAsked = false;
    bool claimed = false;

    // Clears the claim along with the press, because a claim belongs to a single press: the mouse
    // slot is reused for every click and must be offered to the claimer again.
    void Press(int64_t frame) {
        button.Set(true, frame);
        claimAsked = false;
        claimed = false;
    }
};

// The finger number comes from the event source and may come back for a later touch; id is given
// out here once per touch, so an id kept by a reader cannot match a later finger.
struct TouchSlot {
    int id;
    int64_t finger;
    PointerSlot pointer;
};

// Besides giving usable coordinates, this keeps the "has it moved" tests working: NaN never equals
// itself, so a NaN position would count as movement on every event.
Vector2 Finite(Vector2 v) {
    return {std::isfinite(v.x) ? v.x : 0.0f, std::isfinite(v.y) ? v.y : 0.0f};
}

// A state that shows the player is holding this pad, which makes it the current one.
bool IsInUse(const GamepadState& s) {
    // Sticks are compared by squared length to avoid a square root: 0.125 becomes 0.015625. The
    // threshold keeps a slightly drifting stick on an idle pad from taking over as the current
    // one.
    return s.Buttons != 0 || s.LeftStick.SqrMagnitude() >= Input::k_stickDeadZone * Input::k_stickDeadZone ||
           s.RightStick.SqrMagnitude() >= Input::k_stickDeadZone * Input::k_stickDeadZone ||
           s.LeftTrigger > Input::k_stickDeadZone || s.RightTrigger > Input::k_stickDeadZone;
}

Key ParseKeyName(std::string_view name) {
    if (auto key = KeyFromName(name)) return *key;
    throw std::invalid_argument(fmt::format("engine::Input: unknown key name \"{}\"", name));
}

}  // namespace

struct Input::State {
    Subscription hook;
    int64_t frame = 0;
    std::vector<QueuedEvent> queue;

    std::array<ButtonState, k_keyCount> keys{};
    Vector2 scriptedMove;

    Vector2 mousePosition;
    PointerSlot mousePointer;  // the left button, as a pointer
    ButtonState rightButton;
    std::vector<TouchSlot> touches;
    int nextTouchId = 1;
    std::vector<Touch> touchView;
    std::vector<Pointer> pointerView;
    std::function<bool(const Pointer&)> claimer;
    Vector2Int screen{1280, 720};

    // Never shrinks while installed: handed-out Gamepad pointers stay valid.
    std::vector<std::unique_ptr<Gamepad>> pads;
    // Points into pads, or is null when no pad is connected.
    Gamepad* current = nullptr;
    int nextPadId = 1;

    InputAction move{k_moveActionName};
    std::unique_ptr<InputScript> script;
    Event<> updated;
    Event<> focusLost;
    // Owners serve only as identities to compare; the addresses are never dereferenced.
    std::vector<const void*> escapeTakers;

    void RunStage() {
        // Must come first: everything below stamps edges with this number. Raising it is also what
        // ends "pressed this frame" for older presses.
        ++frame;
        // Fingers lifted in an earlier frame leave the touch list now.
        std::erase_if(touches, [&](const TouchSlot& t) { return !t.pointer.button.Down && t.pointer.button.ReleasedFrame < frame; });
        // Runs before Apply so that whatever the script queues takes effect in this same stage.
        if (script) script->ApplyDue(Time::FrameCount());
        Apply();
        // Last, so that subscribers find the pointer lists and the movement value already rebuilt.
        updated.Raise();
    }

    void Apply() {
        // Handlers may queue more (a claimer, a script): take the batch first.
        auto batch = std::move(queue);
        // A moved-from vector is valid but its contents are unspecified, so it is emptied
        // explicitly. Events queued by handlers from here on wait for the next Apply.
        queue.clear();
        for (const auto& e : batch) std::visit([&](const auto& ev) { Handle(ev); }, e);
        RebuildPointers();
        RecomputeMove();
    }

    // The index needs no check because QueueKey refuses values outside the key range. Repeated
    // downs of a held key change nothing.
    void Handle(const KeyEvent& e) { keys[static_cast<size_t>(e.key)].Set(e.down, frame); }

    void MoveMouse(Vector2 p) {
        p = Finite(p);
        if (!(p == mousePosition)) mousePointer.movedFrame = frame;
        mousePosition = p;
        mousePointer.position = p;
    }
    void Handle(const MouseMoveEvent& e) { MoveMouse(e.position); }
    ButtonState& Mouse(MouseButton button) {
        switch (button) {
        case MouseButton::Left: return mousePointer.button;
        case MouseButton::Right: return rightButton;
        case MouseButton::Count: break;
        }
        throw std::invalid_argument("engine::Input: not a mouse button");
    }
    void Handle(const MouseButtonEvent& e) {
        MoveMouse(e.position);
        // Only a real up-to-down change of the left button goes through Press. A repeated down
        // falls to Set, which ignores it, so the claim of the running press survives.
        if (e.button == MouseButton::Left && e.down && !mousePointer.button.Down) mousePointer.Press(frame);
        else Mouse(e.button).Set(e.down, frame);
    }

    void Handle(const TouchEvent& e) {
        const Vector2 p = Finite(e.position);
        // Matches only fingers still down. A lifted finger stays listed for the rest of its frame,
        // and a new touch with the same number must get its own slot instead of reviving that one.
        auto it = std::find_if(touches.begin(), touches.end(),
                               [&](const TouchSlot& t) { return t.finger == e.finger && t.pointer.button.Down; });
        switch (e.phase) {
        case TouchPhase::Began: {
            if (it != touches.end()) it->pointer.button.Set(false, frame);  // a lost lift: end the old finger
            TouchSlot slot{nextTouchId++, e.finger, {}};
            slot.pointer.position = p;
            slot.pointer.Press(frame);
            touches.push_back(slot);
            break;
        }
        case TouchPhase::Moved:
            // A move or lift without a known press is ignored; there is no slot to update.
            if (it == touches.end()) break;
            if (!(p == it->pointer.position)) it->pointer.movedFrame = frame;
            it->pointer.position = p;
            break;
        case TouchPhase::Ended:
            if (it == touches.end()) break;
            it->pointer.position = p;
            it->pointer.button.Set(false, frame);
            break;
        case TouchPhase::Stationary:
            break;
        }
    }

    void Handle(const PadEvent& e) {
        // Covers states queued for a pad after it was disconnected, which would otherwise bring
        // its neutral state back to life.
        if (!e.pad->Connected()) return;
        e.pad->Apply(e.state, e.time, frame);
        // Tests the sanitized state, not the raw event, so stray button bits or non-finite values
        // cannot make a pad current.
        if (IsInUse(e.pad->State())) current = e.pad;
    }

    void Handle(const ScriptedMoveEvent& e) { scriptedMove = ClampToUnitDisc(e.value); }
    // Raised in the middle of the batch: handlers see the effect of earlier events on keys and
    // pads, but the pointer lists and movement value of the previous apply.
    void Handle(const FocusLostEvent&) { focusLost.Raise(); }

    Pointer MakePointer(int id, bool isMouse, const PointerSlot& s) const {
        Pointer p;
        p.Id = id;
        p.IsMouse = isMouse;
        p.Position = s.position;
        p.Held = s.button.Down;
        p.PressedThisFrame = s.button.PressedIn(frame);
        p.ReleasedThisFrame = s.button.ReleasedIn(frame);
        p.Claimed = s.claimed;
        return p;
    }

    // The flag in the slot limits the question to one per press even when Update() rebuilds the
    // lists several times in a frame. It is set before the call, and the view is refreshed from
    // the slot afterwards, so a claim made through ClaimPointer inside the claimer shows as well.
    void AskClaimer(PointerSlot& slot, Pointer& view) {
        if (slot.claimAsked || !view.PressedThisFrame) return;
        slot.claimAsked = true;
        if (claimer && claimer(view)) slot.claimed = true;
        view.Claimed = slot.claimed;
    }

    void RebuildPointers() {
        pointerView.clear();
        touchView.clear();
        const auto& left = mousePointer.button;
        // A press and release within one batch leaves the button up, yet the click must still be
        // listed for this frame; hence the two edge tests beside Down.
        if (left.Down || left.PressedIn(frame) || left.ReleasedIn(frame)) {
            pointerView.push_back(MakePointer(k_mousePointerId, true, mousePointer));
            AskClaimer(mousePointer, pointerView.back());
        }
        for (auto& t : touches) {
            pointerView.push_back(MakePointer(t.id, false, t.pointer));
            AskClaimer(t.pointer, pointerView.back());
            const auto& b = t.pointer.button;
            Touch touch;
            touch.Id = t.id;
            touch.FingerId = t.finger;
            touch.Position = t.pointer.position;
            // The order of the tests decides: a finger that lands and lifts in one frame reads
            // Ended, and one that lands and moves reads Began. The matching Pointer shows both
            // edges in the first case.
            touch.Phase = !b.Down                   ? TouchPhase::Ended
                          : b.PressedIn(frame)      ? TouchPhase::Began
                          : t.pointer.movedFrame == frame ? TouchPhase::Moved
                                                    : TouchPhase::Stationary;
            touchView.push_back(touch);
        }
    }

    bool Held(Key k) const { return keys[static_cast<size_t>(k)].Down; }

    // Strongest source wins; on a tie the earlier one (keyboard, script, pads in connection order).
    void RecomputeMove() {
        // Opposite keys cancel out. D and W give (1, 1), normalized to about (0.71, 0.71), so a
        // diagonal is no stronger than a single direction.
        const Vector2 keyboard = Vector2{(Held(Key::D) || Held(Key::Right) ? 1.0f : 0.0f) - (Held(Key::A) || Held(Key::Left) ? 1.0f : 0.0f),
                                         (Held(Key::W) || Held(Key::Up) ? 1.0f : 0.0f) - (Held(Key::S) || Held(Key::Down) ? 1.0f : 0.0f)}
                                     .Normalized();
        Vector2 best = keyboard;
        auto consider = [&](Vector2 v) {
            if (v.SqrMagnitude() > best.SqrMagnitude()) best = v;
        };
        consider(scriptedMove);
        for (const auto& pad : pads) {
            if (!pad->Connected()) continue;
            Vector2 stick = pad->LeftStick();
            // Only real pads get this dead zone, and it does not rescale: a length of 0.12 counts
            // as zero, while 0.13 passes as 0.13.
            if (!pad->IsVirtual() && stick.SqrMagnitude() < k_stickDeadZone * k_stickDeadZone) stick = {};
            consider(stick);
        }
        move.m_value = ClampToUnitDisc(best);
    }

    // The result points into the touches vector, so it must not be kept across anything that adds
    // or erases touches.
    PointerSlot* FindSlot(int id) {
        if (id == k_mousePointerId) return &mousePointer;
        for (auto& t : touches)
            if (t.id == id) return &t.pointer;
        return nullptr;
    }

    Gamepad& AddPad(std::string name, bool isVirtual) {
        // Plain new is needed because the Gamepad constructor is private, out of reach of
        // std::make_unique. The unique_ptr keeps the pad's address fixed when the vector grows.
        pads.push_back(std::unique_ptr<Gamepad>(new Gamepad(std::move(name), nextPadId++, isVirtual)));
        // A new pad becomes current at once, before it has sent any input.
        current = pads.back().get();
        return *current;
    }
};

// A non-owning pointer, set and cleared by InputModule.
Input::State*& Input::Instance() {
    static State* s_current = nullptr;
    return s_current;
}

Input::State& Input::Get() {
    State* s = Instance();
    if (!s) throw std::logic_error("engine::Input: the engine has no input module (create it with engine::CreateEngine)");
    return *s;
}

InputModule::InputModule() {
    if (!Engine::Exists()) throw std::logic_error("engine::InputModule: no Engine exists");
    if (Input::Instance()) throw std::logic_error("engine::InputModule: only one input module may exist at a time");
    m_state = std::make_unique<Input::State>();
    m_state->hook = Engine::Current().AddStageHook(FrameStage::Input, [] { Input::Get().RunStage(); });
    // Published last, so an exception while building the state or adding the hook leaves no
    // pointer to a destroyed State.
    Input::Instance() = m_state.get();
}

// The body runs before m_state is destroyed, so anything called during that teardown already sees
// Installed() as false.
InputModule::~InputModule() { Input::Instance() = nullptr; }

bool Input::Installed() { return Instance() != nullptr; }

// Leaves the frame number alone, runs no script and does not raise Updated; lifted fingers stay
// listed until the next stage.
void Input::Update() { Get().Apply(); }
int64_t Input::InputFrame() { return Get().frame; }
Event<>& Input::Updated() { return Get().updated; }

Event<>& Input::FocusLost() { return Get().focusLost; }

void Input::QueueFocusLost() { Get().queue.emplace_back(FocusLostEvent{}); }

void Input::TakeEscape(const void* owner) {
    if (!owner) throw std::invalid_argument("engine::Input::TakeEscape: no owner");
    auto& takers = Get().escapeTakers;
    if (std::find(takers.begin(), takers.end(), owner) == takers.end()) takers.push_back(owner);
}

void Input::ReleaseEscape(const void* owner) {
    // Callable while the engine goes down: a component destroyed after the input module is gone.
    if (!Installed()) return;
    std::erase(Get().escapeTakers, owner);
}

// Answers false without an input module, unlike the reads that go through Get() and throw.
bool Input::EscapeTaken() { return Installed() && !Get().escapeTakers.empty(); }

bool Input::KeyHeld(Key key) { return Get().keys.at(static_cast<size_t>(key)).Down; }
bool Input::KeyPressedThisFrame(Key key) {
    auto& s = Get();
    return s.keys.at(static_cast<size_t>(key)).PressedIn(s.frame);
}
bool Input::KeyReleasedThisFrame(Key key) {
    auto& s = Get();
    return s.keys.at(static_cast<size_t>(key)).ReleasedIn(s.frame);
}
bool Input::KeyHeld(std::string_view name) { return KeyHeld(ParseKeyName(name)); }
bool Input::KeyPressedThisFrame(std::string_view name) { return KeyPressedThisFrame(ParseKeyName(name)); }
bool Input::KeyReleasedThisFrame(std::string_view name) { return KeyReleasedThisFrame(ParseKeyName(name)); }


// Both lists are refilled in place by every apply, so references to their elements and iterators
// must not be kept past the next update.
const std::vector<Touch>& Input::Touches() { return Get().touchView; }
const std::vector<Pointer>& Input::Pointers() { return Get().pointerView; }

const Pointer* Input::FindPointer(int id) {
    for (const auto& p : Get().pointerView)
        if (p.Id == id) return &p;
    return nullptr;
}

void Input::ClaimPointer(int id) {
    auto& s = Get();
    // Both copies are marked: the slot carries the claim into later rebuilds, and the view shows
    // it to whoever still reads this frame's list. An unknown id does nothing.
    if (PointerSlot* slot = s.FindSlot(id)) slot->claimed = true;
    for (auto& p : s.pointerView)
        if (p.Id == id) p.Claimed = true;
}

void Input::SetPointerClaimer(std::function<bool(const Pointer&)> claimer) { Get().claimer = std::move(claimer); }

Vector2Int Input::ScreenSize() { return Get().screen; }
void Input::SetScreenSize(Vector2Int pixels) {
    if (pixels.x <= 0 || pixels.y <= 0)
        throw std::invalid_argument(fmt::format("engine::Input::SetScreenSize: {} x {} is not a screen size", pixels.x, pixels.y));
    Get().screen = pixels;
}

Gamepad* Input::CurrentGamepad() { return Get().current; }

std::vector<Gamepad*> Input::Gamepads() {
    std::vector<Gamepad*> out;
    for (const auto& p : Get().pads)
        if (p->Connected()) out.push_back(p.get());
    return out;
}

Gamepad* Input::FindDevice(std::string_view name) {
    for (const auto& p : Get().pads)
        if (p->Connected() && p->Name() == name) return p.get();
    return nullptr;
}

Gamepad& Input::AddDevice(std::string_view name) {
    auto& s = Get();
    // Disconnected pads and real controllers of the same name are skipped, so re-adding a removed
    // device makes a new object with a new id. Returning an existing one does not make it current.
    for (const auto& p : s.pads)
        if (p->Connected() && p->IsVirtual() && p->Name() == name) return *p;
    return s.AddPad(std::string(name), true);
}

Gamepad& Input::ConnectGamepad(std::string name) { return Get().AddPad(std::move(name), false); }

void Input::RemoveDevice(Gamepad& pad) {
    auto& s = Get();
    if (!pad.Connected()) return;
    // Applying a neutral state under the current frame number gives held buttons a proper release
    // edge. The old time stamp is kept because no new state arrived.
    pad.Apply(GamepadState{}, pad.LastStateTime(), s.frame);
    pad.m_connected = false;
    std::erase_if(s.queue, [&](const QueuedEvent& e) {
        const auto* pe = std::get_if<PadEvent>(&e);
        return pe && pe->pad == &pad;
    });
    if (s.current == &pad) {
        s.current = nullptr;
        // Walks backwards to fall back on the newest pad still connected: with A, B and C
        // connected in that order, removing a current C selects B.
        for (auto it = s.pads.rbegin(); it != s.pads.rend(); ++it)
            if ((*it)->Connected()) { s.current = it->get(); break; }
    }
    // Without this the movement value would keep the removed pad's stick until the next apply.
    s.RecomputeMove();
}

void Input::QueueState(Gamepad& pad, const GamepadState& state, double time) {
    Get().queue.emplace_back(PadEvent{&pad, state, time});
}
void Input::QueueState(Gamepad& pad, const GamepadState& state) { QueueState(pad, state, Time::UnscaledElapsedTime()); }

void Input::QueueKey(Key key, bool down) {
    // Checked here so that the error reaches the caller who queued the bad value, not the later
    // stage that applies it.
    if (static_cast<int>(key) < 0 || static_cast<int>(key) >= k_keyCount)
        throw std::invalid_argument("engine::Input::QueueKey: not a key");
    Get().queue.emplace_back(KeyEvent{key, down});
}
void Input::QueueMouseMove(Vector2 pixels) { Get().queue.emplace_back(MouseMoveEvent{pixels}); }
void Input::QueueMouseButton(MouseButton button, bool down, Vector2 pixels) {
    if (static_cast<int>(button) < 0 || static_cast<int>(button) >= k_mouseButtonCount)
        throw std::invalid_argument("engine::Input::QueueMouseButton: not a mouse button");
    Get().queue.emplace_back(MouseButtonEvent{button, down, pixels});
}
void Input::QueueTouch(int64_t fingerId, TouchPhase phase, Vector2 pixels) {
    Get().queue.emplace_back(TouchEvent{fingerId, phase, pixels});
}
void Input::QueueScriptedMove(Vector2 value) { Get().queue.emplace_back(ScriptedMoveEvent{value}); }

const InputAction& Input::MoveAction() { return Get().move; }
const InputAction* Input::FindAction(std::string_view name) {
    auto& s = Get();
    return name == s.move.Name() ? &s.move : nullptr;
}

void Input::PlayScript(InputScript script) { Get().script = std::make_unique<InputScript>(std::move(script)); }
bool Input::ScriptFinished() {
    auto& s = Get();
    return !s.script || s.script->Finished();
}

}  // namespace engine
