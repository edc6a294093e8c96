#pragma once
// The engine instance: owns the scenes, the clock, the first-frame queue, the routines and the
// worker tasks, and runs one frame in this order:
//   1. a requested single-scene load takes effect (and background loads advance / activate)
//   2. results of worker tasks run on the main thread
//   3. input (stage hook)
//   4. first-frame callbacks
//   5. frame callbacks
//   6. routines that are due
//   7. timeline players (stage hook)
//   8. late-frame callbacks
//   9. deferred destroys (then the layout stage hook)
//  10. render and audio (stage hook; window mode)
// One Engine exists at a time; the static facades (Time, SceneManager, Random, Tasks, ...) reach it.

#include "engine/core/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct EngineConfig {
    double fixedDeltaTime = 1.0 / 60.0;  // Step() without an argument uses this
    std::optional<uint64_t> seed;        // none: seeded from the clock
    std::string assetDir;                // empty: the compiled-in assets folder
    std::string dataDir;                 // the persistent data folder; empty: the user's
    // Worker results land in the frame right after the one their work was posted in (that frame
    // waits for them), in posting order; headless runs set it so that a seed and an input script
    // always give the same run. Off: results land as soon as they are ready.
    bool deterministicTasks = false;
};

enum class FrameStage { Input, Timeline, Layout, Render };

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();  // destroys every scene, with callbacks
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    const EngineConfig& Config() const { return m_config; }

    // Runs one frame with the fixed frame time, or with the given real frame time.
    void Step();
    void Step(double realDeltaSeconds);

    // Subsystems of the engine (input, timelines, UI layout, rendering) plug into their stage.
    [[nodiscard]] Subscription AddStageHook(FrameStage stage, std::function<void()> hook);

    void RequestQuit() { m_quitRequested = true; }
    bool QuitRequested() const { return m_quitRequested; }

private:
    struct Impl;
    EngineConfig m_config;
    bool m_quitRequested = false;
    std::unique_ptr<Impl> m_impl;
    friend struct EngineAccess;  // implementation hook for the other core files
};

}  // namespace engine
