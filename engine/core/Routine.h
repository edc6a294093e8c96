#pragma once
// Routines: C++20 coroutines started on a component. A routine runs synchronously up to its first
// wait, is resumed by the engine in the routine stage of later frames, stops when its component's
// object is deactivated or destroyed (or when stopped by handle), and never resumes on a dead
// object. Waits:
//   co_await engine::NextFrame{};              next frame (also at time scale 0)
//   co_await engine::Seconds{t};               t seconds of scaled time
//   co_await engine::RealSeconds{t};           t seconds of real (unscaled) time
//   co_await engine::Until{[&]{ return c; }};  the first frame at which the condition holds
//   co_await SomeOtherRoutine();               runs the other routine to its end, then goes on

#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

struct NextFrame {};
struct Seconds { float seconds; };
struct RealSeconds { float seconds; };
struct Until { std::function<bool()> condition; };

// The coroutine return type. promise_type (defined below the class) provides the awaiters for the
// wait types above and for nested routines, and captures exceptions so that a throwing routine is
// logged and stopped.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& o) noexcept;
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Releases ownership of the coroutine frame (the scheduler takes it).
    Handle Release();

private:
    Handle m_handle{};
};

// Identifies a started routine; 0 is "none".
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
