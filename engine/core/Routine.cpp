#include "engine/core/Routine.h"

#include "engine/core/internal/CoreState.h"

#include <algorithm>
#include <array>
#include <new>
#include <vector>

namespace engine {

namespace {

// Frames up to k_largestPooled bytes are kept, in classes of k_classBytes, up to k_keptPerClass
// each; larger frames and the overflow go back to the heap. Under the address sanitizer nothing is
// kept, so that a frame used after its end is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t k_classBytes = 64;
constexpr std::size_t k_largestPooled = 0;
#else
constexpr std::size_t k_classBytes = 64;
constexpr std::size_t k_largestPooled = 1024;
#endif
constexpr std::size_t k_keptPerClass = 512;

// Set once the thread's store is gone: frames freed after it (a static owner at exit) go to the heap.
thread_local bool t_storeGone = false;

struct FrameStore {
    std::array<std::vector<void*>, k_largestPooled / k_classBytes> free;
    ~FrameStore() {
        t_storeGone = true;
        for (std::size_t c = 0; c < free.size(); ++c)
            for (void* frame : free[c]) ::operator delete(frame);
    }
};

thread_local FrameStore t_frames;

std::size_t ClassOf(std::size_t size) { return (size + k_classBytes - 1) / k_classBytes - 1; }

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    if (size == 0 || size > k_largestPooled) return ::operator new(size);
    const std::size_t c = ClassOf(size);
    if (!t_storeGone && !t_frames.free[c].empty()) {
        void* frame = t_frames.free[c].back();
        t_frames.free[c].pop_back();
        return frame;
    }
    return ::operator new((c + 1) * k_classBytes);
}

// The heap is given back frames unsized: not every compiler declares the sized form by default.
void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    if (size == 0 || size > k_largestPooled) {
        ::operator delete(frame);
        return;
    }
    const std::size_t c = ClassOf(size);
    if (!t_storeGone && t_frames.free[c].size() < k_keptPerClass) {
        try {
            t_frames.free[c].push_back(frame);
            return;
        } catch (...) {
        }
    }
    ::operator delete(frame);
}

Routine::Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(o.m_handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

Routine::Handle Routine::Release() { return std::exchange(m_handle, {}); }

void Routine::promise_type::BeginWait(RoutineWait kind, double seconds) {
    const Clock& clock = CoreState::Get("a routine's wait").clock;
    wait = kind;
    earliestFrame = clock.frame.load() + 1;
    const double span = std::max(seconds, 0.0);
    if (kind == RoutineWait::ScaledTime) resumeAt = clock.elapsed + span;
    else if (kind == RoutineWait::RealTime) resumeAt = clock.unscaledElapsed + span;
}

}  // namespace engine
