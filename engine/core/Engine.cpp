/*
 * Builds, drives and tears down the single engine. The constructor checks its config, fills the
 * core state and then publishes both the core and itself through global pointers, which Current()
 * and Exists() read. Step() runs one frame as a fixed sequence of core calls, with subsystems
 * joining through hooks added by AddStageHook. The destructor undoes this in an order that keeps
 * the globals valid while scenes and modules die.
 */
#include "engine/core/Engine.h"

#include "engine/core/internal/CoreState.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace engine {

namespace {

std::atomic<Engine*> g_engine{nullptr};

const char* StageName(FrameStage stage) {
    switch (stage) {
        case FrameStage::Input: return "input";
        case FrameStage::Timeline: return "timeline";
        case FrameStage::Layout: return "layout";
        case FrameStage::Render: return "render";
    }
    return "?";
}

}  // namespace

struct Engine::Impl {
    CoreState core;
};

Engine::Engine(EngineConfig config) : m_config(std::move(config)) {
    if (g_engine.load()) throw std::logic_error("engine::Engine: only one Engine may exist at a time");
    // Written as a negated comparison so that NaN fails too: NaN > 0.0 is false. Infinity passes
    // that test, hence the second one.
    if (!(m_config.fixedDeltaTime > 0.0) || std::isinf(m_config.fixedDeltaTime))
        throw std::invalid_argument("engine::EngineConfig: fixedDeltaTime must be a positive number of seconds");
    m_impl = std::make_unique<Impl>();
    m_impl->core.tasks.SetDeterministic(m_config.deterministicTasks);
    // Tests whether a seed is present, not its value, so an explicit seed of 0 is used as given.
    Random::InitState(m_config.seed ? *m_config.seed
                                    : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    CoreState::SetCurrent(&m_impl->core);
    // Published last, so a constructor that throws earlier leaves Exists() false.
    g_engine.store(this);
}

Engine::~Engine() {
    // Workers are joined and the scenes destroyed while every module and facade still works.
    m_impl->core.Shutdown();
    while (!m_modules.empty()) m_modules.pop_back();
    // Cleared only after the modules are gone, so their destructors can still call Current().
    g_engine.store(nullptr);
    CoreState::SetCurrent(nullptr);
    m_impl.reset();
}

Engine& Engine::Current() {
    Engine* engine = g_engine.load();
    if (!engine) throw std::logic_error("engine::Engine::Current: no engine::Engine exists (create one first)");
    return *engine;
}

bool Engine::Exists() { return g_engine.load() != nullptr; }

void Engine::Step() { Step(m_config.fixedDeltaTime); }

void Engine::Step(double realDeltaSeconds) {
    CoreState& core = m_impl->core;
    if (core.inFrame) throw std::logic_error("engine::Engine::Step: called from inside a frame");
    core.inFrame = true;
    // Clears the flag even when a stage throws; otherwise every later Step() would be refused as
    // nested.
    struct FrameGuard {
        bool& inFrame;
        ~FrameGuard() { inFrame = false; }
    } guard{core.inFrame};

    core.BeginFrame(realDeltaSeconds);
    core.RunSceneLoads();
    core.RunTaskResults();
    core.RunHook(FrameStage::Input);
    core.RunFirstFrames();
    core.RunFrames();
    core.RunRoutines();
    core.RunHook(FrameStage::Timeline);
    core.RunLateFrames();
    core.RunDestroys();
    core.RunHook(FrameStage::Layout);
    core.RunHook(FrameStage::Render);
}

Subscription Engine::AddStageHook(FrameStage stage, std::function<void()> hook) {
    return m_impl->core.hooks[static_cast<size_t>(stage)].Subscribe([stage, hook = std::move(hook)] {
        // A throwing hook is logged and the frame goes on to the remaining hooks and stages.
        try {
            hook();
        } catch (...) {
            Log::Error("the {} stage hook threw: {}", StageName(stage), ExceptionMessage());
        }
    });
}

}  // namespace engine
