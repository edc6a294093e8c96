#include "engine/core/Tasks.h"

#include "engine/core/internal/CoreState.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

void RequireMainThread(const char* who) {
    if (TaskPool::OnWorkerThread()) throw std::logic_error(std::string(who) + ": call it on the main thread, not from a worker task");
}

}  // namespace

void Tasks::Post(std::function<void()> work, std::function<void()> onMainThread) {
    CoreState& core = CoreState::Get("Tasks::Run");
    core.tasks.Post(std::move(work), std::move(onMainThread), core.clock.frame.load());
}

void Tasks::Delay(float seconds, std::function<void()> onMainThread) {
    // The delay list and the clock belong to the main thread.
    RequireMainThread("Tasks::Delay");
    CoreState& core = CoreState::Get("Tasks::Delay");
    core.tasks.Delay(core.clock.unscaledElapsed + std::max(0.0, static_cast<double>(seconds)), core.clock.frame.load(),
                     std::move(onMainThread));
}

void Tasks::WaitIdle() {
    // A worker waiting for the pool to be idle would wait for itself.
    RequireMainThread("Tasks::WaitIdle");
    CoreState::Get("Tasks::WaitIdle").tasks.WaitIdle();
}

}  // namespace engine
