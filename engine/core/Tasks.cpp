#include "engine/core/Tasks.h"

#include "engine/core/CoreState.h"

#include <algorithm>

namespace engine {

void Tasks::Post(std::function<void()> work, std::function<void()> onMainThread) {
    CoreState& core = CoreState::Get("Tasks::Run");
    core.tasks.Post(std::move(work), std::move(onMainThread), core.clock.frame.load());
}

void Tasks::Delay(float seconds, std::function<void()> onMainThread) {
    CoreState& core = CoreState::Get("Tasks::Delay");
    core.tasks.Delay(core.clock.unscaledElapsed + std::max(0.0, static_cast<double>(seconds)), core.clock.frame.load(),
                     std::move(onMainThread));
}

void Tasks::WaitIdle() { CoreState::Get("Tasks::WaitIdle").tasks.WaitIdle(); }

}  // namespace engine
