#include "engine/core/Routine.h"

#include "engine/core/internal/CoreState.h"

#include <algorithm>

namespace engine {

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
