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
// It also owns the modules (EngineModule) that hold the rest of the runtime state; destroying it
// joins the workers, destroys every scene with callbacks while all modules still run, destroys
// the modules in the reverse order of their addition, and last the core state.

#include "engine/core/EngineModule.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

    // Builds a module and keeps it until the Engine dies; modules die in the reverse order.
    template <class T, class... Args>
    T& AddModule(Args&&... args) {
        auto module = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *module;
        m_modules.push_back(std::move(module));
        return added;
    }
    // The first module of that type, nullptr when none was added.
    template <class T>
    T* FindModule() const {
        for (const auto& module : m_modules)
            if (auto* found = dynamic_cast<T*>(module.get())) return found;
        return nullptr;
    }

    void RequestQuit() { m_quitRequested = true; }
    bool QuitRequested() const { return m_quitRequested; }

private:
    struct Impl;
    EngineConfig m_config;
    bool m_quitRequested = false;
    std::unique_ptr<Impl> m_impl;
    std::vector<std::unique_ptr<EngineModule>> m_modules;  // in the order added
};

}  // namespace engine
