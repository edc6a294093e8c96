#pragma once
// Private to engine/core: the state of the running Engine that the static facades and the scene
// objects reach (scenes, clock, creation-ordered frame callers, first-frame queue, destroy queue,
// routines, worker tasks), and the lifecycle steps that several classes share. Only the main
// thread touches it, except the task pool, which locks.

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/internal/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/internal/TaskPool.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Clock {
    float unscaledDelta = 0.0f;
    float scaledDelta = 0.0f;
    float timeScale = 1.0f;
    std::atomic<double> elapsed{0.0};  // log stamps read it from workers too
    double unscaledElapsed = 0.0;
    double levelLoadStart = 0.0;
    std::atomic<int64_t> frame{0};  // workers stamp their results with it
    int targetFrameRate = -1;
    int vSyncCount = 1;
};

class CoreState {
public:
    CoreState() = default;
    ~CoreState();

    // The running engine's state; std::logic_error naming `who` when no Engine exists.
    static CoreState& Get(std::string_view who);
    static CoreState* TryGet();
    static void SetCurrent(CoreState* state);

    // One frame, stage by stage (Engine::Step drives it).
    void BeginFrame(double realDeltaSeconds);
    void RunSceneLoads();        // 1
    void RunTaskResults();       // 2
    void RunFirstFrames();       // 4
    void RunFrames();            // 5
    void RunRoutines();          // 6
    void RunLateFrames();        // 8
    void RunDestroys();          // 9
    void RunHook(FrameStage stage);
    void Shutdown();             // every scene destroyed with callbacks

    // Lifecycle steps shared by SceneObject, Component and Scene.
    static void Invoke(Component& c, void (Component::*callback)(), const char* name);
    static void Reconcile(Component& c);  // OnEnabled / OnDisabled to match IsActiveAndEnabled
    // Reconciles a subtree after its activity may have changed; stops the routines of what is no
    // longer active.
    void ReconcileTree(SceneObject& root);
    void Create(Component& c);            // joins the lists, OnCreated, OnEnabled
    // A live component asks to join (or leave) the frame and late-frame calls.
    void FramesWanted(Component& c, bool wants);
    // Whether this frame's OnFrame call is still to come for a component that wants it.
    bool FrameCallDue(const Component& c) const;
    void RequestDestroy(Object& target, bool isObject);
    static void CollectTree(SceneObject& root, std::vector<SceneObject*>& out);  // pre-order

    // Scene manager.
    Scene& NewScene(std::string name);
    bool IsLoadedScene(const Scene* scene) const;
    void SetActive(Scene* scene);  // raises ActiveSceneChanged when it changes
    std::shared_ptr<AsyncOperation> RequestSingleLoad(std::string name);
    std::shared_ptr<AsyncOperation> RequestAsyncLoad(std::string name, bool allowActivation);
    std::shared_ptr<AsyncOperation> RequestUnload(Scene& scene);
    static void SetLoader(SceneManager::Loader loader);

    std::vector<std::unique_ptr<Scene>> scenes;  // loaded, in load order
    Scene* activeScene = nullptr;
    Event<Scene*, Scene*> activeSceneChanged;
    Clock clock;
    RoutineScheduler routines;
    // Scratch of ReconcileTree, reused: a nested call (from an enable callback) works above the
    // part its caller uses.
    std::vector<SceneObject*> m_reconcileObjects;
    std::vector<Component*> m_reconcileComponents;
    TaskPool tasks;
    std::array<Event<>, 4> hooks;
    bool inFrame = false;

private:
    struct Tracked {
        Object* target;
        std::weak_ptr<const void> life;
        bool isObject;
    };
    struct PendingLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> op;
    };
    struct PendingUnload {
        Scene* scene;
        std::shared_ptr<AsyncOperation> op;
    };

    void DestroyObjectNow(SceneObject& root);
    void DestroyComponentNow(Component& c);
    void DestroySceneContent(Scene& scene);
    void LoadSingle(const std::string& name, AsyncOperation& op);
    // Runs the loader on `scene`; false: logged, its content destroyed, `error` set.
    bool RunLoader(Scene& scene, std::string& error);
    static void AwakenRoots(Scene& scene);
    void UnloadNow(Scene& scene, const std::shared_ptr<AsyncOperation>& op);
    std::unique_ptr<Scene> TakeScene(Scene& scene);
    void Forget(Component& c);

    // The components called every frame (or late frame), in creation order. Leaving only empties
    // a slot, so that a loop over the list is never disturbed; the holes go at the end of frame.
    class FrameCallers {
    public:
        void Append(Component& c);
        // Back at its creation-order place; while the list is being run, a place ahead of the
        // one being called is reached in this run.
        void Join(Component& c);
        void Leave(const Component& c);
        // Calls `callback` on each active and enabled component past its first frame; one whose
        // class keeps the base body (`keepsBase` set by the call) leaves.
        void Run(void (Component::*callback)(), bool Component::*keepsBase, const char* name, int64_t frame);
        // Whether the run of `frame` is still to reach `c`'s place.
        bool Due(const Component& c, int64_t frame) const;
        void Compact();
        void Clear();
        size_t Size() const { return m_entries.size(); }

    private:
        struct Entry {
            uint64_t sequence;
            Component* component;  // null: left
        };
        std::vector<Entry>::iterator Find(uint64_t sequence);
        std::vector<Entry> m_entries;  // by sequence
        size_t m_cursor = 0;
        int64_t m_ranFrame = -1;  // the frame of the last run
        bool m_running = false;
        bool m_holes = false;
    };
    static void Complete(AsyncOperation& op);

    FrameCallers m_frameCallers;
    FrameCallers m_lateFrameCallers;
    uint64_t m_nextSequence = 1;
    std::vector<Tracked> m_firstFrameQueue;
    std::vector<Tracked> m_destroyQueue;
    std::optional<PendingLoad> m_pendingSingle;
    std::vector<std::shared_ptr<AsyncOperation>> m_replacedSingles;  // asked for, then replaced by a later one
    std::vector<PendingLoad> m_pendingLoads;
    std::vector<PendingUnload> m_pendingUnloads;
};

}  // namespace engine
