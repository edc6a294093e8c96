/*
 * Runs the engine's frame stages and owns the scenes, with the order and bookkeeping of component
 * callbacks. Requests made during a frame (loads, unloads, destroys, first-frame calls) are queued
 * and worked off by their own stage, which takes a snapshot or moves the queue out first because
 * callbacks may add to it. Component callbacks pass through Invoke, so an exception is logged and
 * the stage goes on. Objects and components are freed in DestroyObjectNow and DestroyComponentNow,
 * after their callbacks ran and their routines were stopped.
 */
#include "engine/core/internal/CoreState.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <iterator>
#include <stdexcept>
#include <unordered_set>
#include <utility>

namespace engine {

namespace {

// Does not own the state. Atomic, so that setting and reading it from different threads is no data
// race.
std::atomic<CoreState*> g_current{nullptr};

// Kept outside CoreState, so a loader can be installed before an engine exists and outlasts it.
SceneManager::Loader& LoaderSlot() {
    static SceneManager::Loader loader;
    return loader;
}

// Events raised by the engine itself: a throwing handler is logged, the frame goes on.
template <typename... Args>
void RaiseSafely(const Event<Args...>& event, const char* name, Args... args) {
    try {
        event.Raise(args...);
    } catch (...) {
        Log::Error("a handler of {} threw: {}", name, ExceptionMessage());
    }
}

}  // namespace

CoreState::~CoreState() { Shutdown(); }

// For calls that make no sense without an engine: `who` names the caller in the exception. TryGet
// is the variant that gives null instead.
CoreState& CoreState::Get(std::string_view who) {
    CoreState* state = g_current.load();
    if (!state) throw std::logic_error(fmt::format("{}: no engine::Engine exists (create one first)", who));
    return *state;
}

CoreState* CoreState::TryGet() { return g_current.load(); }

void CoreState::SetCurrent(CoreState* state) { g_current.store(state); }

void CoreState::SetLoader(SceneManager::Loader loader) { LoaderSlot() = std::move(loader); }

// ---- lifecycle steps ----

void CoreState::Invoke(Component& c, void (Component::*callback)(), const char* name) {
    try {
        (c.*callback)();
    } catch (...) {
        Log::Error("{} of {} on '{}' threw: {}", name, c.TypeName(), c.m_object ? c.m_object->Name() : std::string{},
                   ExceptionMessage());
    }
}

void CoreState::Reconcile(Component& c) {
    // OnCreated may enable or disable its own component. Nothing is sent until it has returned;
    // Create then reconciles once with the final state.
    if (c.m_inCreation) return;
    const bool want = c.IsActiveAndEnabled();
    // Only a change is reported, so OnEnabled and OnDisabled alternate however often this is
    // called.
    if (want == c.m_enabledNotified) return;
    // The flag changes before the call, so a callback that flips the state again is answered
    // by a matching callback instead of being lost.
    c.m_enabledNotified = want;
    if (want) Invoke(c, &Component::OnEnabled, "OnEnabled");
    else Invoke(c, &Component::OnDisabled, "OnDisabled");
}

// Appends a parent before its children, depth first, which makes callbacks over the list run from
// the top down.
void CoreState::CollectTree(SceneObject& root, std::vector<SceneObject*>& out) {
    out.push_back(&root);
    for (const auto& child : root.m_children) CollectTree(*child, out);
}

// Brings a whole subtree's enable callbacks up to date, then stops the routines of components
// whose object ended up inactive.
void CoreState::ReconcileTree(SceneObject& root) {
    if (root.m_dormant || !root.m_scene) return;
    std::vector<SceneObject*>& objects = m_reconcileObjects;
    std::vector<Component*>& components = m_reconcileComponents;
    // The two member lists serve as stacks, because a callback may start a nested reconcile. Each
    // call works above its start index and cuts back to it: if the outer call holds entries 0 to
    // 4, a nested one appends from 5 and shrinks the list to 5 again. Access goes by index since
    // appending may move the storage.
    const size_t firstObject = objects.size();
    const size_t firstComponent = components.size();
    CollectTree(root, objects);
    for (size_t i = firstObject; i < objects.size(); ++i)
        for (const auto& c : objects[i]->m_components)
            if (c->m_created) components.push_back(c.get());
    objects.resize(firstObject);
    const size_t lastComponent = components.size();
    // Components are only freed at the end of the frame, so these pointers outlive the callbacks.
    for (size_t i = firstComponent; i < lastComponent; ++i) Reconcile(*components[i]);
    // Judged after all callbacks, because one of them may have switched the object back on. Only
    // an inactive object ends routines; a merely disabled component keeps them.
    std::unordered_set<const Component*> inactive;
    for (size_t i = firstComponent; i < lastComponent; ++i) {
        const Component* c = components[i];
        if (c->m_liveRoutines > 0 && !c->m_object->ActiveInHierarchy()) inactive.insert(c);
    }
    components.resize(firstComponent);
    routines.StopAllOf(inactive);
}

void CoreState::Create(Component& c) {
    // Comes first because Append files the component under this number. Numbers only grow, which
    // keeps the caller lists sorted.
    c.m_sequence = m_nextSequence++;
    if (c.m_wantsFrames) {
        m_frameCallers.Append(c);
        m_lateFrameCallers.Append(c);
    }
    // The queue place is taken before OnCreated, so what OnCreated creates comes after it.
    m_firstFrameQueue.push_back({&c, c.LifeToken(), false});
    // Set before the callback so that calls made inside OnCreated treat the component as live,
    // while m_inCreation holds back the enable callbacks.
    c.m_created = true;
    c.m_inCreation = true;
    Invoke(c, &Component::OnCreated, "OnCreated");
    c.m_inCreation = false;
    Reconcile(c);
}

void CoreState::FramesWanted(Component& c, bool wants) {
    if (wants) {
        // A class already found to have no override stays out of the list, even if it asks for
        // frames again.
        if (!c.m_keepsBaseFrame) m_frameCallers.Join(c);
        if (!c.m_keepsBaseLateFrame) m_lateFrameCallers.Join(c);
    } else {
        m_frameCallers.Leave(c);
        m_lateFrameCallers.Leave(c);
    }
}

void CoreState::RequestDestroy(Object& target, bool isObject) {
    // The life token is stored beside the pointer so that RunDestroys can tell whether the target
    // is still there before touching it.
    m_destroyQueue.push_back({&target, target.LifeToken(), isObject});
}

// Has to run before the component is freed: the caller lists keep raw pointers and would go on
// calling it.
void CoreState::Forget(Component& c) {
    c.EndLife();
    m_frameCallers.Leave(c);
    m_lateFrameCallers.Leave(c);
}

// Destroys an object with everything below it, in passes: mark all, OnDisabled for all,
// OnDestroyed for all, stop routines, free. Every component of the tree still exists while any of
// these callbacks runs.
void CoreState::DestroyObjectNow(SceneObject& root) {
    std::vector<SceneObject*> objects;
    CollectTree(root, objects);
    std::vector<Component*> components;
    for (SceneObject* o : objects) {
        // The whole tree is marked before the first callback, so a callback can neither start a
        // routine on a dying component nor queue it for destruction again.
        o->m_destroyRequested = true;
        o->m_dying = true;
        for (const auto& c : o->m_components) {
            c->m_destroyRequested = true;
            c->m_dying = true;
            components.push_back(c.get());
        }
    }
    for (Component* c : components) {
        if (c->m_enabledNotified) {
            // Cleared before the call: a reconcile triggered from inside OnDisabled then finds
            // nothing to report and does not send it twice.
            c->m_enabledNotified = false;
            Invoke(*c, &Component::OnDisabled, "OnDisabled");
        }
    }
    for (Component* c : components)
        if (c->m_created) Invoke(*c, &Component::OnDestroyed, "OnDestroyed");
    // Routines belong to their components and have to be gone before those are freed.
    routines.StopAllOf(std::unordered_set<const Component*>(components.begin(), components.end()));
    for (Component* c : components) Forget(*c);
    for (SceneObject* o : objects) o->EndLife();

    // A child is owned by its parent's list, a top-level object by its scene's.
    auto& owner = root.m_parent ? root.m_parent->m_children : root.m_scene->m_roots;
    auto it = std::find_if(owner.begin(), owner.end(), [&](const auto& p) { return p.get() == &root; });
    if (it == owner.end()) return;
    // Ownership is taken out and the empty slot erased before the object is freed, so its
    // destructor runs while the list is already in order.
    std::unique_ptr<SceneObject> doomed = std::move(*it);
    owner.erase(it);
    doomed.reset();
}

// The same sequence as for an object tree, for a single component whose object lives on.
void CoreState::DestroyComponentNow(Component& c) {
    c.m_dying = true;
    if (c.m_enabledNotified) {
        c.m_enabledNotified = false;
        Invoke(c, &Component::OnDisabled, "OnDisabled");
    }
    if (c.m_created) Invoke(c, &Component::OnDestroyed, "OnDestroyed");
    routines.StopAll(c);
    Forget(c);
    auto& list = c.m_object->m_components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it == list.end()) return;
    std::unique_ptr<Component> doomed = std::move(*it);
    list.erase(it);
    doomed.reset();
}

// ---- frame callers ----

bool CoreState::FrameCallDue(const Component& c) const { return m_frameCallers.Due(c, clock.frame.load()); }

// Emptied slots keep their sequence number, so the list stays sorted and the binary search works
// with holes in it.
std::vector<CoreState::FrameCallers::Entry>::iterator CoreState::FrameCallers::Find(uint64_t sequence) {
    return std::lower_bound(m_entries.begin(), m_entries.end(), sequence,
                            [](const Entry& e, uint64_t s) { return e.sequence < s; });
}

void CoreState::FrameCallers::Append(Component& c) {
    // Creation hands out increasing sequences, so a new component goes last.
    m_entries.push_back({c.m_sequence, &c});
}

// Puts a returning component at its creation-order place, not at the end.
void CoreState::FrameCallers::Join(Component& c) {
    auto it = Find(c.m_sequence);
    if (it != m_entries.end() && it->sequence == c.m_sequence) {
        it->component = &c;  // its slot was not compacted yet
        return;
    }
    // Taken as an index now, because the insert invalidates the iterator.
    const size_t at = static_cast<size_t>(it - m_entries.begin());
    m_entries.insert(it, {c.m_sequence, &c});
    // An insert at or before the cursor shifts the running entry by one, and the cursor has to
    // follow. With sequences 10, 20, 30 and 20 running, 15 joins at index 1; 20 moves to index 2.
    // Without the step 20 would be called a second time. The newcomer's turn has passed, so it
    // starts next frame.
    if (m_running && at <= m_cursor) ++m_cursor;
}

void CoreState::FrameCallers::Leave(const Component& c) {
    auto it = Find(c.m_sequence);
    if (it == m_entries.end() || it->sequence != c.m_sequence || !it->component) return;
    // The slot is only emptied, since erasing it during a run would shift later entries under the
    // cursor and skip one.
    it->component = nullptr;
    m_holes = true;
}

void CoreState::FrameCallers::Run(void (Component::*callback)(), bool Component::*keepsBase, const char* name,
                                  int64_t frame) {
    // By index: callbacks may make components join (which can move the entries) or leave.
    m_ranFrame = frame;
    m_running = true;
    for (m_cursor = 0; m_cursor < m_entries.size(); ++m_cursor) {
        Component* c = m_entries[m_cursor].component;
        // A component that has not had its OnFirstFrame yet is passed over but keeps its slot.
        if (!c || !c->m_firstFrameDone || !c->IsActiveAndEnabled()) continue;
        Invoke(*c, callback, name);
        // The base body has just set this flag, which shows the class has no override. The slot is
        // found through m_cursor because a join during the call may have moved it.
        if (c->*keepsBase) {
            m_entries[m_cursor].component = nullptr;
            m_holes = true;
        }
    }
    m_running = false;
}

bool CoreState::FrameCallers::Due(const Component& c, int64_t frame) const {
    // During the run, whatever was created after the component now being called is still to come.
    // Outside it, the call is due as long as this frame's run has not happened.
    if (m_running) return m_cursor < m_entries.size() && c.m_sequence > m_entries[m_cursor].sequence;
    return m_ranFrame != frame;
}

void CoreState::FrameCallers::Compact() {
    // Never during a run: removing holes would move entries under the cursor.
    if (!m_holes || m_running) return;
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.component; }),
                    m_entries.end());
    m_holes = false;
}

void CoreState::FrameCallers::Clear() {
    m_entries.clear();
    m_holes = false;
}

// ---- frame stages ----

void CoreState::BeginFrame(double realDeltaSeconds) {
    double real = realDeltaSeconds > 0.0 ? realDeltaSeconds : 0.0;  // also drops NaN
    // A longer frame counts as MaximumDeltaTime, for the unscaled clock too. Below that cap and
    // with a timeScale of 0.5, a frame of 0.02 s adds 0.02 to unscaledElapsed and 0.01 to elapsed.
    real = std::min(real, static_cast<double>(Time::MaximumDeltaTime));
    clock.unscaledDelta = static_cast<float>(real);
    clock.scaledDelta = clock.unscaledDelta * clock.timeScale;
    clock.elapsed += clock.scaledDelta;
    clock.unscaledElapsed += clock.unscaledDelta;
    clock.frame.fetch_add(1);
}

// Reports replaced loads first, then runs the pending single load, which swaps out all scenes, and
// last moves the additive loads on by one step each.
void CoreState::RunSceneLoads() {
    // The list is emptied before the handlers run, so what they add to it is not lost and waits
    // for the next call.
    for (const auto& op : std::exchange(m_replacedSingles, {})) Complete(*op);
    if (m_pendingSingle) {
        // Moved out before loading, so a single load requested by the new scene becomes a fresh
        // request for the next frame.
        const PendingLoad load = std::move(*m_pendingSingle);
        m_pendingSingle.reset();
        LoadSingle(load.name, *load.op);
    }

    // Loads requested from here on (by what a scene creates) start next frame.
    const size_t count = m_pendingLoads.size();
    std::vector<PendingLoad> waiting;
    for (size_t i = 0; i < count; ++i) {
        // A copy, not a reference: what the loader creates may request further loads and so move
        // the list's storage.
        PendingLoad load = m_pendingLoads[i];
        AsyncOperation& op = *load.op;
        // From a progress of 0, an operation reads 0.45 after the first pass and 0.9 after the
        // second, and loads in the third. If activation is not allowed it stays at 0.9 until it
        // is.
        if (op.m_progress >= 0.9f && op.m_allowActivation) {
            Scene* before = activeScene;
            Scene& scene = NewScene(load.name);
            std::string error;
            if (RunLoader(scene, error)) {
                AwakenRoots(scene);
                op.m_progress = 1.0f;
                // An additive load leaves the active scene alone unless there is none.
                if (!activeScene) SetActive(&scene);
            } else {
                // The scenes that were open, the one that asked for this load among them, go on.
                if (activeScene == &scene) SetActive(IsLoadedScene(before) && before != &scene ? before : nullptr);
                // RunLoader has already destroyed the content; this takes the empty scene off the
                // list and frees it.
                TakeScene(scene).reset();
                op.m_failed = true;
                op.m_error = std::move(error);
            }
            Complete(op);
        } else {
            op.m_progress = op.m_progress < 0.45f ? 0.45f : 0.9f;
            waiting.push_back(std::move(load));
        }
    }
    // Requests that arrived during this pass go behind those still waiting, which keeps the order
    // in which they were made.
    std::move(m_pendingLoads.begin() + static_cast<std::ptrdiff_t>(count), m_pendingLoads.end(),
              std::back_inserter(waiting));
    m_pendingLoads = std::move(waiting);
}

void CoreState::RunTaskResults() {
    // Delivery depends on the frame number and the unscaled time, so a timeScale of 0 does not
    // hold results back.
    for (auto& deliver : tasks.TakeDue(clock.frame.load(), clock.unscaledElapsed)) {
        try {
            deliver();
        } catch (...) {
            Log::Error("a worker task's main-thread callback threw: {}", ExceptionMessage());
        }
    }
}

void CoreState::RunFirstFrames() {
    // Snapshot: components created from here on wait for the next frame.
    const size_t count = m_firstFrameQueue.size();
    std::vector<Tracked> waiting;
    for (size_t i = 0; i < count; ++i) {
        // Copied because OnFirstFrame may create components, and growing the queue would
        // invalidate a reference into it.
        const Tracked entry = m_firstFrameQueue[i];
        // Has to come before the target is used: the component may have been destroyed while it
        // waited.
        if (entry.life.expired()) continue;
        auto& c = static_cast<Component&>(*entry.target);
        if (c.m_firstFrameDone) continue;
        if (!c.IsActiveAndEnabled()) {
            waiting.push_back(entry);  // keeps its place in the queue
            continue;
        }
        // Set before the call, so a callback that throws is not repeated, and the component can
        // take part in this frame's OnFrame run.
        c.m_firstFrameDone = true;
        Invoke(c, &Component::OnFirstFrame, "OnFirstFrame");
    }
    std::move(m_firstFrameQueue.begin() + static_cast<std::ptrdiff_t>(count), m_firstFrameQueue.end(),
              std::back_inserter(waiting));
    m_firstFrameQueue = std::move(waiting);
}

void CoreState::RunFrames() {
    m_frameCallers.Run(&Component::OnFrame, &Component::m_keepsBaseFrame, "OnFrame", clock.frame.load());
}

void CoreState::RunRoutines() { routines.Run(clock.frame.load(), clock.elapsed, clock.unscaledElapsed); }

void CoreState::RunLateFrames() {
    m_lateFrameCallers.Run(&Component::OnLateFrame, &Component::m_keepsBaseLateFrame, "OnLateFrame", clock.frame.load());
}

void CoreState::RunDestroys() {
    // What the destroy callbacks destroy in turn goes in the same stage.
    while (!m_destroyQueue.empty() || !m_pendingUnloads.empty()) {
        // Destroy callbacks may queue more, so the batch is moved out and the loop above picks up
        // the additions.
        std::vector<Tracked> queue = std::move(m_destroyQueue);
        m_destroyQueue.clear();
        for (const Tracked& t : queue) {
            // A child queued after its parent was already freed with it; its pointer must not be
            // followed.
            if (t.life.expired()) continue;
            if (t.isObject) DestroyObjectNow(static_cast<SceneObject&>(*t.target));
            else DestroyComponentNow(static_cast<Component&>(*t.target));
        }
        // Unloads come after the batch's single destroys, and moved out as well, since the
        // teardown of a scene runs callbacks.
        std::vector<PendingUnload> unloads = std::move(m_pendingUnloads);
        m_pendingUnloads.clear();
        for (const PendingUnload& u : unloads) UnloadNow(*u.scene, u.op);
    }
    // No caller list is running at this stage, so the emptied slots can be removed.
    m_frameCallers.Compact();
    m_lateFrameCallers.Compact();
}

void CoreState::RunHook(FrameStage stage) { hooks[static_cast<size_t>(stage)].Raise(); }

void CoreState::Shutdown() {
    // Workers may be reading scene data: they finish before anything is destroyed.
    tasks.Shutdown();
    // Loads still pending are dropped without raising Completed.
    m_pendingSingle.reset();
    m_replacedSingles.clear();
    m_pendingLoads.clear();
    // All scenes are marked before the first teardown, so a callback in one cannot put new objects
    // into another that is due next.
    for (auto& s : scenes) s->m_unloading = true;
    for (size_t i = 0; i < scenes.size(); ++i) DestroySceneContent(*scenes[i]);
    // The teardown callbacks may have queued requests that point at objects and scenes about to be
    // freed.
    m_destroyQueue.clear();
    m_pendingUnloads.clear();
    activeScene = nullptr;
    scenes.clear();
    routines.Clear();
    m_frameCallers.Clear();
    m_lateFrameCallers.Clear();
    m_firstFrameQueue.clear();
}

// ---- scenes ----

Scene& CoreState::NewScene(std::string name) {
    std::unique_ptr<Scene> scene(new Scene());
    scene->m_name = std::move(name);
    scene->m_loaded = true;
    scenes.push_back(std::move(scene));
    // The list holds pointers to scenes, so the reference stays valid when it grows.
    return *scenes.back();
}

// Compares addresses only, so it may be asked about a scene that could be gone already.
bool CoreState::IsLoadedScene(const Scene* scene) const {
    return std::any_of(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == scene; });
}

// Passes ownership to the caller, who decides when the scene is freed; null if the scene is not on
// the list.
std::unique_ptr<Scene> CoreState::TakeScene(Scene& scene) {
    auto it = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it == scenes.end()) return nullptr;
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes.erase(it);
    return owned;
}

void CoreState::DestroySceneContent(Scene& scene) {
    scene.m_unloading = true;
    // The scene takes no new objects meanwhile, so this ends.
    while (!scene.m_roots.empty()) DestroyObjectNow(*scene.m_roots.front());
}

void CoreState::LoadSingle(const std::string& name, AsyncOperation& op) {
    // The new scene is filled beside the open ones, which are only torn down once it has loaded:
    // a missing or broken scene file leaves the game as it was. While the loader runs the new
    // scene is the active one, so that what it instantiates lands there.
    std::unique_ptr<Scene> staged(new Scene());
    staged->m_name = name;
    staged->m_loaded = true;
    Scene* previous = activeScene;
    activeScene = staged.get();
    std::string error;
    const bool loaded = RunLoader(*staged, error);
    // The active scene is set directly here and above, without an event: handlers hear of the swap
    // once, after it has succeeded. The previous scene is looked up again because the loader ran
    // in between.
    activeScene = IsLoadedScene(previous) ? previous : nullptr;
    if (!loaded) {
        op.m_failed = true;
        op.m_error = std::move(error);
        Complete(op);
        return;
    }

    for (auto& s : scenes) s->m_unloading = true;
    for (size_t i = 0; i < scenes.size(); ++i) DestroySceneContent(*scenes[i]);
    // Kept readable until ActiveSceneChanged has told everyone about the swap.
    std::vector<std::unique_ptr<Scene>> retired = std::move(scenes);
    // A vector that was moved from has no guaranteed content, so it is emptied explicitly before
    // the new scene goes in.
    scenes.clear();
    // The scenes these unloads were meant for have just been torn down, so the requests end as
    // done.
    for (auto& u : m_pendingUnloads) Complete(*u.op);
    m_pendingUnloads.clear();
    scenes.push_back(std::move(staged));
    Scene& scene = *scenes.back();
    activeScene = &scene;
    // Runs with the new scene listed and active, so objects created during awakening land in it.
    AwakenRoots(scene);
    clock.levelLoadStart = clock.elapsed;
    RaiseSafely(activeSceneChanged, "ActiveSceneChanged", previous, activeScene);
    // From here on `previous` may no longer be read.
    retired.clear();
    op.m_progress = 1.0f;
    Complete(op);
}

// Fills the scene through the installed loader. On failure it logs, destroys whatever the loader
// had already built and returns false with the reason in `error`; the scene itself stays with the
// caller.
bool CoreState::RunLoader(Scene& scene, std::string& error) {
    try {
        const SceneManager::Loader& loader = LoaderSlot();
        // Thrown inside the try block, so a missing loader is reported like any other failed load.
        if (!loader) throw std::runtime_error("no scene loader is installed");
        loader(scene);
        return true;
    } catch (...) {
        error = ExceptionMessage();
    }
    Log::Error("scene '{}' failed to load: {}", scene.m_name, error);
    DestroySceneContent(scene);
    return false;
}

void CoreState::AwakenRoots(Scene& scene) {
    // By index: what an awakened object creates at the top level is live already.
    for (size_t i = 0; i < scene.m_roots.size(); ++i) {
        SceneObject* root = scene.m_roots[i].get();
        if (root->m_dormant) root->Awaken();
    }
}

void CoreState::SetActive(Scene* scene) {
    if (scene == activeScene) return;
    Scene* previous = activeScene;
    activeScene = scene;
    RaiseSafely(activeSceneChanged, "ActiveSceneChanged", previous, scene);
}

void CoreState::Complete(AsyncOperation& op) {
    // Set before the handlers run, so they see a finished operation; callers fill in progress or
    // error beforehand for the same reason.
    op.m_done = true;
    RaiseSafely(op.Completed, "AsyncOperation::Completed");
}

std::shared_ptr<AsyncOperation> CoreState::RequestSingleLoad(std::string name) {
    // One single load can be pending, and the latest wins: after asking for A and then B, A's
    // operation is marked failed at once and B is loaded. A's Completed is raised by the next
    // RunSceneLoads, not inside this call.
    if (m_pendingSingle) {
        AsyncOperation& replaced = *m_pendingSingle->op;
        replaced.m_failed = true;
        replaced.m_error = "replaced by the load of scene '" + name + "' asked for later in the same frame";
        m_replacedSingles.push_back(std::move(m_pendingSingle->op));
    }
    auto op = std::make_shared<AsyncOperation>();
    m_pendingSingle = PendingLoad{std::move(name), op};
    return op;
}

std::shared_ptr<AsyncOperation> CoreState::RequestAsyncLoad(std::string name, bool allowActivation) {
    auto op = std::make_shared<AsyncOperation>();
    op->m_allowActivation = allowActivation;
    m_pendingLoads.push_back({std::move(name), op});
    return op;
}

std::shared_ptr<AsyncOperation> CoreState::RequestUnload(Scene& scene) {
    // Asking twice for the same scene gives the same operation, so it is unloaded once.
    for (const auto& u : m_pendingUnloads)
        if (u.scene == &scene) return u.op;
    auto op = std::make_shared<AsyncOperation>();
    // A refused request comes back already done and failed, and nothing is queued for it.
    if (!IsLoadedScene(&scene) || scene.m_unloading) {
        op->m_done = true;
        op->m_failed = true;
        op->m_error = "scene '" + scene.m_name + "' is not loaded";
        Log::Warning("UnloadSceneAsync: {}", op->m_error);
        return op;
    }
    m_pendingUnloads.push_back({&scene, op});
    return op;
}

void CoreState::UnloadNow(Scene& scene, const std::shared_ptr<AsyncOperation>& op) {
    // A batch entry may refer to a scene that went away after the request, so its address is
    // looked up before anything in it is used.
    if (!IsLoadedScene(&scene)) {
        op->m_failed = true;
        op->m_error = "scene is no longer loaded";
        Complete(*op);
        return;
    }
    DestroySceneContent(scene);
    // Off the list before a successor is picked, so the front is one of the remaining scenes. The
    // scene is freed only after SetActive, because handlers of the change still receive a pointer
    // to it.
    std::unique_ptr<Scene> owned = TakeScene(scene);
    if (activeScene == &scene) SetActive(scenes.empty() ? nullptr : scenes.front().get());
    owned.reset();
    op->m_progress = 1.0f;
    Complete(*op);
}

}  // namespace engine
