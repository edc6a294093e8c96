#pragma once
// Private to engine/core: the worker threads behind Tasks. Threads start with the first posted
// work. A result is handed back to the main thread in the task stage of a frame later than the one
// in which its work was posted; a delay, once its real time has passed, likewise.
//
// Deterministic delivery (headless runs): every result comes back in the frame right after the one
// in which its work was posted, the task stage waiting for the workers when they are not done yet,
// and results come in posting order. Work posted by a running work function counts as posted in
// the frame of the work that posted it. So the frame in which a result lands no longer depends on
// how fast the workers are.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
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

    // Chosen once by the engine, before any work is posted.
    void SetDeterministic(bool deterministic);
    bool Deterministic() const { return m_deterministic; }

    void Post(std::function<void()> work, std::function<void()> onMainThread, int64_t frame);
    // Main thread only.
    void Delay(double dueUnscaled, int64_t frame, std::function<void()> onMainThread);
    void WaitIdle();
    // What is due at this frame: results (in completion order, or in posting order when
    // deterministic), then delays in posting order. Deterministic: first waits for every work
    // posted before `frame`.
    std::vector<std::function<void()>> TakeDue(int64_t frame, double unscaledNow);
    // Joins the workers; work not yet started and results not yet delivered are dropped.
    void Shutdown();

    // True on one of the pool's worker threads.
    static bool OnWorkerThread();

private:
    struct Job {
        std::function<void()> work;
        std::function<void()> onMainThread;
        int64_t frame;
        uint64_t order;
    };
    struct Ready {
        std::function<void()> onMainThread;
        int64_t frame;
        uint64_t order;
    };
    struct Delayed {
        double due;
        int64_t frame;
        std::function<void()> onMainThread;
    };

    void WorkerLoop();
    void Finished(int64_t frame);  // under the lock

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_finished;  // one work function has finished (or the pool stops)
    std::deque<Job> m_jobs;
    std::vector<Ready> m_ready;
    std::map<int64_t, size_t> m_unfinished;  // queued or running work, by the frame it was posted in
    uint64_t m_nextOrder = 0;
    size_t m_busy = 0;
    bool m_stopping = false;
    bool m_deterministic = false;
    std::vector<std::thread> m_threads;
    std::vector<Delayed> m_delays;  // main thread only
};

}  // namespace engine
