#pragma once
// An object template: a tree of scene objects with their components and editor-set fields, kept
// in a JSON file under assets/ and loaded by path (Assets::LoadTemplate("templates/player")).
// Each instantiation builds the tree dormant, loads every component's fields, resolves the
// references inside the tree, then wakes it up, so OnCreated already sees its fields and
// references. A template also keeps a detached prototype of its tree (never live, no callbacks)
// for reading its components without instantiating it.

#include "engine/assets/FieldReader.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

#include <memory>
#include <string>

namespace engine {

class Scene;

namespace detail {
struct NodeDesc;
class TreeBuilder;
}  // namespace detail

class ObjectTemplate {
public:
    ~ObjectTemplate();
    ObjectTemplate(const ObjectTemplate&) = delete;
    ObjectTemplate& operator=(const ObjectTemplate&) = delete;

    // The asset path ("templates/player"), the file it came from and its root object's name.
    const std::string& Path() const { return m_path; }
    const std::string& File() const { return m_file; }
    const std::string& Name() const;

    // At the top level of the active scene (or of `scene`), at the template's own placement.
    SceneObject& Instantiate() const;
    SceneObject& Instantiate(Scene& scene) const;
    // As a child of `parent`, keeping the template's local placement.
    SceneObject& Instantiate(SceneObject& parent) const;
    // As a child of `parent` at a world position, with no world rotation.
    SceneObject& Instantiate(SceneObject& parent, Vector3 worldPosition) const;
    // At the top level at a world position, with no rotation.
    SceneObject& Instantiate(Vector3 worldPosition) const;
    SceneObject& Instantiate(Vector3 worldPosition, Scene& scene) const;

    // The detached prototype tree and the first component of type T on its root (nullptr when
    // there is none). Reading them runs no callback.
    const SceneObject& Prototype() const { return *m_prototype; }
    template <typename T>
    const T* GetPrototypeComponent() const {
        return m_prototype->GetComponent<T>();
    }

private:
    friend class Assets;
    friend class detail::TreeBuilder;
    ObjectTemplate(std::string path, std::string file, FieldReader::Json document);
    SceneObject& InstantiateAtTop(Scene& scene, const Vector3* worldPosition) const;
    SceneObject& InstantiateUnder(SceneObject& parent, const Vector3* worldPosition) const;

    std::string m_path;
    std::string m_file;
    std::unique_ptr<const FieldReader::Json> m_document;  // component fields are read from it at each build
    std::unique_ptr<detail::NodeDesc> m_root;
    std::unique_ptr<SceneObject> m_prototype;
};

}  // namespace engine
