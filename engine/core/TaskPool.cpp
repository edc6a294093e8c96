/*
 * Runs posted work on a few worker threads and hands each result back as a callback for the main
 * thread. Post queues a job, WorkerLoop runs it outside the lock and moves its callback to
 * m_ready, and TakeDue returns the callbacks of earlier frames together with the delays that have
 * run out. m_unfinished counts open work per frame, so deterministic delivery waits only for
 * frames before the current one. Once Shutdown has begun, Post ignores new work.
 */
#include "engine/core/internal/TaskPool.h"

#include "engine/core/Log.h"
#include "engine/core/internal/RoutineScheduler.h"

#include <algorithm>
#include <exception>

namespace engine {

namespace {

// Set on a worker thread while it runs a work function: the frame that work was posted in.
thread_local int64_t t_runningFrame = -1;
thread_local bool t_isWorker = false;

}  // namespace

TaskPool::~TaskPool() { Shutdown(); }

bool TaskPool::OnWorkerThread() { return t_isWorker; }

void TaskPool::SetDeterministic(bool deterministic) {
    std::lock_guard lock(m_mutex);
    m_deterministic = deterministic;
}

void TaskPool::Post(std::function<void()> work, std::function<void()> onMainThread, int64_t frame) {
    std::lock_guard lock(m_mutex);
    if (m_stopping) return;
    if (m_threads.empty()) {
        // A small pool: the game's background work is one heatmap rebuild at a time.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
        for (unsigned i = 0; i < count; ++i) m_threads.emplace_back([this] { WorkerLoop(); });
    }
    // Posted from inside a work function: the frame a worker reads is a race with the main thread.
    if (m_deterministic && t_runningFrame >= 0) frame = t_runningFrame;
    ++m_unfinished[frame];
    m_jobs.push_back({std::move(work), std::move(onMainThread), frame, m_nextOrder++});
    m_wake.notify_one();
}

void TaskPool::Delay(double dueUnscaled, int64_t frame, std::function<void()> onMainThread) {
    m_delays.push_back({dueUnscaled, frame, std::move(onMainThread)});
}

void TaskPool::Finished(int64_t frame) {
    // The entry goes at zero because TakeDue reads the first key as the oldest frame with open
    // work; a leftover zero would keep it waiting.
    auto it = m_unfinished.find(frame);
    if (it != m_unfinished.end() && --it->second == 0) m_unfinished.erase(it);
}

void TaskPool::WorkerLoop() {
    t_isWorker = true;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_stopping) return;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        ++m_busy;
        lock.unlock();
        t_runningFrame = job.frame;
        // An exception leaving a thread's function would end the process; caught here, the job
        // still delivers its callback.
        try {
            job.work();
        } catch (...) {
            Log::Error("worker task failed: {}", ExceptionMessage());
        }
        t_runningFrame = -1;
        job.work = nullptr;  // what the work captured goes now, not on the main thread later
        lock.lock();
        --m_busy;
        // Queued in the same locked step as Finished, so once TakeDue stops waiting the callback
        // is already in m_ready.
        m_ready.push_back({std::move(job.onMainThread), job.frame, job.order});
        Finished(job.frame);
        m_finished.notify_all();
    }
}

void TaskPool::WaitIdle() {
    std::unique_lock lock(m_mutex);
    m_finished.wait(lock, [this] { return m_stopping || (m_jobs.empty() && m_busy == 0); });
}

std::vector<std::function<void()>> TaskPool::TakeDue(int64_t frame, double unscaledNow) {
    std::vector<std::function<void()>> due;
    {
        std::unique_lock lock(m_mutex);
        if (m_deterministic) {
            // The keys are sorted, so the first is the oldest: at frame 8, open work from frame 7
            // blocks here, work from frame 8 does not.
            m_finished.wait(lock, [&] {
                return m_stopping || m_unfinished.empty() || m_unfinished.begin()->first >= frame;
            });
            std::stable_sort(m_ready.begin(), m_ready.end(),
                             [](const Ready& a, const Ready& b) { return a.order < b.order; });
        }
        std::vector<Ready> waiting;
        for (auto& r : m_ready) {
            if (r.frame < frame) due.push_back(std::move(r.onMainThread));
            else waiting.push_back(std::move(r));
        }
        m_ready = std::move(waiting);
    }
    std::vector<Delayed> waiting;
    for (auto& d : m_delays) {
        // Even a delay of 0 seconds waits for a later frame. With due at 2.0, a clock at 1.999995
        // counts as there, since the tolerance adds 0.00001.
        if (d.frame < frame && unscaledNow + k_timeTolerance >= d.due) due.push_back(std::move(d.onMainThread));
        else waiting.push_back(std::move(d));
    }
    m_delays = std::move(waiting);
    return due;
}

void TaskPool::Shutdown() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_jobs.clear();
        // Moved out so that the joins below run without the lock, which a worker needs to leave
        // its wait or record the job it is finishing. A second call finds no threads to join.
        threads = std::move(m_threads);
        m_threads.clear();
    }
    m_wake.notify_all();
    m_finished.notify_all();
    for (auto& t : threads) t.join();
    std::lock_guard lock(m_mutex);
    m_ready.clear();
    m_unfinished.clear();
    m_delays.clear();
}

}  // namespace engine
