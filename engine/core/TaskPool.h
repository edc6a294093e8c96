#pragma once
// Private to engine/core: the worker threads behind Tasks. Threads start with the first posted
// work. A result is handed back to the main thread in the task stage of a frame later than the one
// in which its work was posted; a delay, once its real time has passed, likewise.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class TaskPool {
public:
    TaskPool() = default;
    TaskPool(const TaskPool&) = delete;
    TaskPool& operator=(const TaskPool&) = delete;
    ~TaskPool();

    void Post(std::function<void()> work, std::function<void()> onMainThread, int64_t frame);
    void Delay(double dueUnscaled, int64_t frame, std::function<void()> onMainThread);
    void WaitIdle();
    // What is due at this frame, in completion order (results), then in posting order (delays).
    std::vector<std::function<void()>> TakeDue(int64_t frame, double unscaledNow);
    // Joins the workers; work not yet started and results not yet delivered are dropped.
    void Shutdown();

private:
    struct Job {
        std::function<void()> work;
        std::function<void()> onMainThread;
        int64_t frame;
    };
    struct Ready {
        std::function<void()> onMainThread;
        int64_t frame;
    };
    struct Delayed {
        double due;
        int64_t frame;
        std::function<void()> onMainThread;
    };

    void WorkerLoop();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_jobs;
    std::vector<Ready> m_ready;
    size_t m_busy = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
    std::vector<Delayed> m_delays;  // main thread only
};

}  // namespace engine
