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
// A wait begun in frame N is over in the routine stage of frame N+1 at the earliest. An exception
// that leaves a routine is logged as an error and ends it; one that leaves a nested routine is
// rethrown at its co_await in the routine that awaited it.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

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
    bool Valid() const { return static_cast<bool>(m_handle); }

private:
    Handle m_handle{};
};

// What a suspended routine is waiting for.
enum class RoutineWait : uint8_t { None, Frame, ScaledTime, RealTime, Condition, Nested };

struct Routine::promise_type {
    RoutineWait wait = RoutineWait::None;
    int64_t earliestFrame = 0;  // the first frame whose routine stage may resume it
    double resumeAt = 0.0;      // on the scaled or the real clock, for the timed waits
    std::function<bool()> condition;
    Handle child{};             // the nested routine being awaited, innermost last
    Handle parent{};            // the routine that awaits this one
    std::exception_ptr error;

    // Frames come from per-thread free lists by size: hits start short routines by the hundred
    // in one frame (Routine.cpp).
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    // Started by the scheduler (or by the routine that awaits it), never by the call itself.
    std::suspend_always initial_suspend() noexcept { return {}; }

    // At its end a nested routine hands control straight back to the routine that awaited it.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) const noexcept {
            if (Handle p = h.promise().parent) return p;
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    // The wait is recorded when the co_await begins; the scheduler reads it while suspended.
    struct WaitAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };
    WaitAwaiter await_transform(NextFrame) { BeginWait(RoutineWait::Frame, 0.0); return {}; }
    WaitAwaiter await_transform(Seconds s) { BeginWait(RoutineWait::ScaledTime, s.seconds); return {}; }
    WaitAwaiter await_transform(RealSeconds s) { BeginWait(RoutineWait::RealTime, s.seconds); return {}; }
    WaitAwaiter await_transform(Until u) {
        condition = std::move(u.condition);
        BeginWait(condition ? RoutineWait::Condition : RoutineWait::Frame, 0.0);
        return {};
    }

    // Owns the nested routine for as long as the awaiting routine waits on it, so stopping the
    // outer routine frees the inner one too.
    struct NestedAwaiter {
        Routine routine;
        Handle awaiting{};
        bool await_ready() const noexcept { return !routine.m_handle || routine.m_handle.done(); }
        std::coroutine_handle<> await_suspend(Handle h) noexcept {
            awaiting = h;
            h.promise().wait = RoutineWait::Nested;
            h.promise().child = routine.m_handle;
            routine.m_handle.promise().parent = h;
            return routine.m_handle;
        }
        void await_resume() {
            if (awaiting) {
                awaiting.promise().child = {};
                awaiting.promise().wait = RoutineWait::None;
            }
            if (routine.m_handle && routine.m_handle.promise().error)
                std::rethrow_exception(routine.m_handle.promise().error);
        }
    };
    NestedAwaiter await_transform(Routine&& r) { return NestedAwaiter{std::move(r)}; }

private:
    // Stamps the wait with the current frame and clock (Routine.cpp).
    void BeginWait(RoutineWait kind, double seconds);
};

// Identifies a started routine; 0 is "none".
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
