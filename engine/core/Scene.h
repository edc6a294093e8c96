#pragma once
// Scenes and the scene manager. A scene is a JSON file under assets/scenes/, filled by the scene
// loader that the asset layer installs. Loading a scene as the only scene takes effect at the start
// of the next frame (the rest of the current frame still runs); an additive background load can
// hold its activation back (progress stops at 0.9 until allowed).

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

    // A new top-level object of this scene; dormant objects wait for Awaken().
    SceneObject& CreateObject(std::string name, bool dormant = false);
    const std::vector<std::unique_ptr<SceneObject>>& RootObjects() const { return m_roots; }

    // First object with this tag, active ones only; nullptr when none.
    SceneObject* FindWithTag(std::string_view tag) const;

private:
    friend class SceneManager;
    friend class SceneObject;
    friend class Engine;
    friend struct SceneAccess;  // implementation hook
    Scene() = default;

    std::string m_name;
    bool m_loaded = false;
    std::vector<std::unique_ptr<SceneObject>> m_roots;
};

// Progress of a background scene operation.
class AsyncOperation {
public:
    float Progress() const { return m_progress; }
    bool IsDone() const { return m_done; }
    bool AllowSceneActivation() const { return m_allowActivation; }
    void SetAllowSceneActivation(bool allow) { m_allowActivation = allow; }
    // Raised once, on the main thread, when the operation completes.
    Event<> Completed;

private:
    friend class SceneManager;
    friend class Engine;
    friend struct SceneAccess;
    float m_progress = 0.0f;
    bool m_done = false;
    bool m_allowActivation = true;
};

class SceneManager {
public:
    // Replaces every loaded scene with `name` at the start of the next frame.
    static void LoadScene(std::string name);
    // Loads `name` next to the loaded scenes over the next frames; with activation held back the
    // progress stops at 0.9 until SetAllowSceneActivation(true).
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name, bool allowActivation = true);
    // Destroys the scene's objects (with their callbacks) at the end of the current frame.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);

    static Scene* GetSceneByName(std::string_view name);
    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene& scene);
    static std::vector<Scene*> LoadedScenes();
    // An empty loaded scene made at run time (tests, generated content).
    static Scene& CreateScene(std::string name);

    // Raised with (previous, new) when the active scene changes.
    static Event<Scene*, Scene*>& ActiveSceneChanged();

    // Fills a scene from its asset (installed by the asset layer). Throws on a bad scene.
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
