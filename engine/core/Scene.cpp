/*
 * Puts new root objects into a scene, searches scenes for tagged objects and turns the static
 * scene manager calls into work on the core state. Apart from SetLoader, which needs no instance,
 * the manager calls fetch that state through CoreState::Get and pass their own name along. Load
 * and unload calls hand over a request and return its operation, while the lookups read the core's
 * scene list and active scene directly.
 */
#include "engine/core/Scene.h"

#include "engine/core/internal/CoreState.h"

#include <stdexcept>

namespace engine {

namespace {

// Pre-order, so a parent wins over its descendants. Testing each object's own flag is enough only
// because the walk starts at a root and stops at the first inactive object; started lower down, it
// would miss an inactive ancestor.
SceneObject* FindActiveWithTag(const SceneObject& o, std::string_view tag) {
    // An inactive object's subtree is inactive too.
    if (!o.ActiveSelf() || o.IsDormant()) return nullptr;
    if (o.CompareTag(tag)) return const_cast<SceneObject*>(&o);
    for (size_t i = 0; i < o.ChildCount(); ++i)
        if (SceneObject* found = FindActiveWithTag(o.Child(i), tag)) return found;
    return nullptr;
}

}  // namespace

Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string name, bool dormant) {
    if (m_unloading) throw std::logic_error("Scene::CreateObject: scene '" + m_name + "' is being unloaded");
    std::unique_ptr<SceneObject> object(new SceneObject());
    object->m_name = std::move(name);
    object->m_scene = this;
    object->m_dormant = dormant;
    // The list holds pointers, so the returned reference survives later growth of m_roots and
    // lasts as long as the object.
    m_roots.push_back(std::move(object));
    return *m_roots.back();
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& root : m_roots)
        if (SceneObject* found = FindActiveWithTag(*root, tag)) return found;
    return nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadScene(std::string name) {
    return CoreState::Get("SceneManager::LoadScene").RequestSingleLoad(std::move(name));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string name, bool allowActivation) {
    return CoreState::Get("SceneManager::LoadSceneAsync").RequestAsyncLoad(std::move(name), allowActivation);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    return CoreState::Get("SceneManager::UnloadSceneAsync").RequestUnload(scene);
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    // Names need not be unique; the first match in list order wins.
    for (const auto& s : CoreState::Get("SceneManager::GetSceneByName").scenes)
        if (s->Name() == name) return s.get();
    return nullptr;
}

Scene* SceneManager::GetActiveScene() { return CoreState::Get("SceneManager::GetActiveScene").activeScene; }

std::string SceneManager::ActiveSceneName() {
    const Scene* s = CoreState::Get("SceneManager::ActiveSceneName").activeScene;
    return s ? s->Name() : std::string{};
}

bool SceneManager::SetActiveScene(Scene& scene) {
    CoreState& core = CoreState::Get("SceneManager::SetActiveScene");
    // The address is looked up first, so m_unloading is read only from a scene the core still
    // knows.
    if (!core.IsLoadedScene(&scene) || scene.m_unloading) return false;
    core.SetActive(&scene);
    return true;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> out;
    // A copy of the list, so a caller may create scenes while iterating over it.
    for (const auto& s : CoreState::Get("SceneManager::LoadedScenes").scenes) out.push_back(s.get());
    return out;
}

Scene& SceneManager::CreateScene(std::string name) {
    CoreState& core = CoreState::Get("SceneManager::CreateScene");
    Scene& scene = core.NewScene(std::move(name));
    if (!core.activeScene) core.SetActive(&scene);
    return scene;
}

Event<Scene*, Scene*>& SceneManager::ActiveSceneChanged() {
    return CoreState::Get("SceneManager::ActiveSceneChanged").activeSceneChanged;
}

void SceneManager::SetLoader(Loader loader) { CoreState::SetLoader(std::move(loader)); }

SceneObject* SceneManager::FindWithTag(std::string_view tag) {
    for (const auto& s : CoreState::Get("SceneManager::FindWithTag").scenes)
        if (SceneObject* found = s->FindWithTag(tag)) return found;
    return nullptr;
}

}  // namespace engine
