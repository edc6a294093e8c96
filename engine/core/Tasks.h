#pragma once
// Worker tasks: a function runs on a worker thread and its result (or its failure) is delivered to
// the main thread in the task stage of a later frame. With EngineConfig::deterministicTasks (headless
// runs) that frame is always the next one: its task stage waits for the work if it is not done.

#include "engine/core/Log.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace engine {

template <typename R>
struct TaskResult {
    std::optional<R> value;   // set on success
    std::string error;        // the exception's message on failure
    bool Ok() const { return value.has_value(); }
};

class Tasks {
public:
    // Runs `work` on a worker; `onDone` runs on the main thread in a later frame.
    template <typename R>
    static void Run(std::function<R()> work, std::function<void(TaskResult<R>)> onDone) {
        auto result = std::make_shared<TaskResult<R>>();
        Post(
            [work = std::move(work), result] {
                try {
                    result->value.emplace(work());
                } catch (...) {
                    result->error = ExceptionMessage();
                }
            },
            [onDone = std::move(onDone), result] { onDone(std::move(*result)); });
    }
    // Runs `onMainThread` on the main thread once `seconds` of real time have passed, without
    // blocking any frame; counted in frame time, so a headless run delivers it in a fixed frame.
    // Main thread only (std::logic_error from a worker).
    static void Delay(float seconds, std::function<void()> onMainThread);

    // Blocks until every posted work function has finished (tests and shutdown); their results are
    // delivered in the next frame. Main thread only (std::logic_error from a worker).
    static void WaitIdle();

private:
    static void Post(std::function<void()> work, std::function<void()> onMainThread);
};

}  // namespace engine
