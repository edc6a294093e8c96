#pragma once
// Private to engine/core: the routines started on components, in start order. A routine frame is
// only ever destroyed while none of its code is running: stopping a routine from inside itself
// (or from something it called) marks it and frees it when it next suspends.

#include "engine/core/Routine.h"

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

namespace engine {

class Component;

// Clocks accumulate float frame times; a wait of exactly k frames must not slip to k + 1. Timed
// waits of routines and delayed tasks both allow this much.
inline constexpr double k_timeTolerance = 1e-5;

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Takes the frame and runs it up to its first wait.
    RoutineHandle Start(Component& owner, Routine::Handle root);
    void Stop(const Component& owner, RoutineHandle handle);
    void StopAll(const Component& owner);
    void StopAllOf(const std::unordered_set<const Component*>& owners);
    // Resumes the routines whose wait is over; those started meanwhile wait for the next frame.
    void Run(int64_t frame, double elapsed, double unscaledElapsed);
    // Frees every routine (engine shutdown).
    void Clear();

private:
    struct Entry {
        uint64_t id = 0;
        Component* owner = nullptr;
        std::weak_ptr<const void> ownerLife;
        Routine::Handle root{};
        bool running = false;
        bool ended = false;
    };

    void Resume(Entry& e, Routine::Handle leaf);
    void End(Entry& e);
    static void Free(Entry& e);
    static void Report(const Entry& e, const char* what);

    static constexpr size_t k_spareEntries = 1024;

    std::vector<std::unique_ptr<Entry>> m_entries;  // start order
    std::vector<std::unique_ptr<Entry>> m_spare;    // ended, for reuse
    uint64_t m_nextId = 1;
};

}  // namespace engine
