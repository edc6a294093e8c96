#include "engine/core/TaskPool.h"

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>

namespace engine {

TaskPool::~TaskPool() { Shutdown(); }

void TaskPool::Post(std::function<void()> work, std::function<void()> onMainThread, int64_t frame) {
    std::lock_guard lock(m_mutex);
    if (m_stopping) return;
    if (m_threads.empty()) {
        // A small pool: the game's background work is one heatmap rebuild at a time.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
        for (unsigned i = 0; i < count; ++i) m_threads.emplace_back([this] { WorkerLoop(); });
    }
    m_jobs.push_back({std::move(work), std::move(onMainThread), frame});
    m_wake.notify_one();
}

void TaskPool::Delay(double dueUnscaled, int64_t frame, std::function<void()> onMainThread) {
    m_delays.push_back({dueUnscaled, frame, std::move(onMainThread)});
}

void TaskPool::WorkerLoop() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_stopping) return;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        ++m_busy;
        lock.unlock();
        try {
            job.work();
        } catch (...) {
            Log::Error("worker task failed: {}", ExceptionMessage());
        }
        lock.lock();
        --m_busy;
        m_ready.push_back({std::move(job.onMainThread), job.frame});
        if (m_jobs.empty() && m_busy == 0) m_idle.notify_all();
    }
}

void TaskPool::WaitIdle() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_stopping || (m_jobs.empty() && m_busy == 0); });
}

std::vector<std::function<void()>> TaskPool::TakeDue(int64_t frame, double unscaledNow) {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(m_mutex);
        std::vector<Ready> waiting;
        for (auto& r : m_ready) {
            if (r.frame < frame) due.push_back(std::move(r.onMainThread));
            else waiting.push_back(std::move(r));
        }
        m_ready = std::move(waiting);
    }
    std::vector<Delayed> waiting;
    for (auto& d : m_delays) {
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
        threads = std::move(m_threads);
        m_threads.clear();
    }
    m_wake.notify_all();
    m_idle.notify_all();
    for (auto& t : threads) t.join();
    std::lock_guard lock(m_mutex);
    m_ready.clear();
    m_delays.clear();
}

}  // namespace engine
