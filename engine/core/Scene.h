#pragma once
// Scenes and the scene manager. A scene is a JSON file under assets/scenes/, filled by the scene
// loader that the asset layer installs. Loading a scene as the only scene takes effect at the start
// of the next frame (the rest of the current frame still runs); an additive background load can
// hold its activation back (progress stops at 0.9 until allowed).
//
// A single load, at stage 1: the loader fills the new scene (as the active scene, the open scenes
// still there); when it throws, the error is logged with its message (an asset file's names the
// file and the field), what it made is destroyed, the open scenes stay as they were and the load
// reads failed. Otherwise the open scenes' objects are destroyed with their callbacks, the new
// scene becomes the active scene, its dormant roots are awakened, then ActiveSceneChanged(previous,
// new) is raised (the previous scene is empty but still readable during the raise, freed after it)
// and the load is done. A background load advances at each stage 1 (0.45, then 0.9); at the first
// stage 1 that finds it at 0.9 with activation allowed, the scene is filled, progress becomes 1,
// it is done and Completed is raised; it does not change the active scene unless there was none.
// Whatever the loader leaves dormant at the top level is awakened after it returns (the asset
// loader leaves everything dormant). A background load whose loader throws is logged the same
// way, its partly filled scene is destroyed, and it is done and failed; the other scenes go on.
// Scene pointers become invalid once their scene is unloaded.

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene {
public:
    ~Scene();
    const std::string& Name() const { return m_name; }
    bool IsLoaded() const { return m_loaded; }

    // A new top-level object of this scene; dormant objects wait for Awaken(). A scene that is
    // being unloaded takes no new objects (std::logic_error).
    SceneObject& CreateObject(std::string name, bool dormant = false);
    const std::vector<std::unique_ptr<SceneObject>>& RootObjects() const { return m_roots; }

    // First object with this tag, active ones only; nullptr when none.
    SceneObject* FindWithTag(std::string_view tag) const;

private:
    friend class SceneManager;
    friend class SceneObject;
    friend class Engine;
    friend class CoreState;
    Scene() = default;

    std::string m_name;
    bool m_loaded = false;
    bool m_unloading = false;
    std::vector<std::unique_ptr<SceneObject>> m_roots;
};

// Progress of a background scene operation.
class AsyncOperation {
public:
    float Progress() const { return m_progress; }
    bool IsDone() const { return m_done; }
    bool AllowSceneActivation() const { return m_allowActivation; }
    void SetAllowSceneActivation(bool allow) { m_allowActivation = allow; }
    // A load whose loader threw (or that a later single load replaced, or an unload of a scene
    // that is not loaded) is done and failed; Error() holds the message.
    bool HasFailed() const { return m_failed; }
    const std::string& Error() const { return m_error; }
    // Raised once, on the main thread, when the operation completes (also when it failed).
    Event<> Completed;

private:
    friend class SceneManager;
    friend class Engine;
    friend class CoreState;
    float m_progress = 0.0f;
    bool m_done = false;
    bool m_allowActivation = true;
    bool m_failed = false;
    std::string m_error;
};

class SceneManager {
public:
    // Replaces every loaded scene with `name` at the start of the next frame; the operation is done
    // then, failed when the scene could not be loaded (the open scenes stay) or when a later
    // LoadScene in the same frame replaced this one.
    static std::shared_ptr<AsyncOperation> LoadScene(std::string name);
    // Loads `name` next to the loaded scenes over the next frames; with activation held back the
    // progress stops at 0.9 until SetAllowSceneActivation(true).
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name, bool allowActivation = true);
    // Destroys the scene's objects (with their callbacks) at the end of the current frame, then
    // the scene; when it was the active scene, the first other loaded scene becomes active.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);

    static Scene* GetSceneByName(std::string_view name);
    // Null when no scene is loaded.
    static Scene* GetActiveScene();
    // False (and no change) when the scene is not loaded.
    static bool SetActiveScene(Scene& scene);
    static std::vector<Scene*> LoadedScenes();
    // An empty loaded scene made at run time (tests, generated content); it becomes the active
    // scene when there was none.
    static Scene& CreateScene(std::string name);

    // Raised with (previous, new) when the active scene changes; either may be null (no scene).
    static Event<Scene*, Scene*>& ActiveSceneChanged();
    // The active scene's name; empty when there is none.
    static std::string ActiveSceneName();

    // Fills a scene from its asset (installed by the asset layer). Throws on a bad scene. The
    // loader is process-wide and can be installed before the Engine exists.
    using Loader = std::function<void(Scene& scene)>;
    static void SetLoader(Loader loader);

    // Lookups across every loaded scene (also those loaded in the background).
    template <typename T> static T* FindFirstObjectByType(bool includeInactive = false) {
        for (Scene* s : LoadedScenes())
            for (const auto& root : s->RootObjects())
                if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T> static std::vector<T*> FindObjectsByType(bool includeInactive = false) {
        std::vector<T*> out;
        for (Scene* s : LoadedScenes())
            for (const auto& root : s->RootObjects()) root->GetComponentsInChildren<T>(out, includeInactive);
        return out;
    }
    static SceneObject* FindWithTag(std::string_view tag);
};

}  // namespace engine
