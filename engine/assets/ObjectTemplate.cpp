/*
 * Turns a parsed JSON document into a reusable tree description and builds copies of it on demand.
 * The constructor reads the description, refuses unread keys and builds the detached prototype, so
 * a bad file throws before a template exists. The Instantiate overloads lead to two builders, one
 * for the top level of a scene and one for a place under a parent. Both create the root, build the
 * tree, resolve its references and apply the optional placement before anything is woken.
 */
#include "engine/assets/ObjectTemplate.h"

#include "engine/assets/LoadState.h"
#include "engine/assets/internal/TreeBuilder.h"
#include "engine/core/Scene.h"

#include <stdexcept>

namespace engine {

// The component descriptions under m_root point into *m_document, so the document must stay alive
// and unchanged as long as they do.
ObjectTemplate::ObjectTemplate(std::string path, std::string file, FieldReader::Json document)
    : m_path(std::move(path)),
      m_file(std::move(file)),
      m_document(std::make_unique<const FieldReader::Json>(std::move(document))),
      m_root(std::make_unique<detail::NodeDesc>()) {
    detail::LoadState parse;
    parse.file = m_file;
    const FieldReader reader(parse, *m_document, "");
    // The value is dropped: reading the key marks it as read, so that CheckUnread does not refuse
    // it.
    reader.ReadJson("kind");
    m_root->LoadFields(reader);
    parse.CheckUnread();

    // Building the prototype once also proves every field and reference of the file, so a
    // template that loads cannot fail to instantiate.
    m_prototype = SceneObject::CreateDetached(m_root->name);
    detail::TreeBuilder builder;
    // Passing *this from the constructor works because the build uses m_root and m_file, which are
    // already filled.
    builder.BuildTemplate(*this, *m_prototype);
    builder.ResolveReferences();
}

// Defined here because deleting m_root needs the full NodeDesc, which the header only declares.
ObjectTemplate::~ObjectTemplate() = default;

const std::string& ObjectTemplate::Name() const { return m_root->name; }

namespace {

Scene& ActiveScene() {
    Scene* scene = SceneManager::GetActiveScene();
    if (!scene) throw std::logic_error("no active scene to instantiate into");
    return *scene;
}

}  // namespace

SceneObject& ObjectTemplate::Instantiate() const { return InstantiateAtTop(ActiveScene(), nullptr); }

SceneObject& ObjectTemplate::Instantiate(Scene& scene) const { return InstantiateAtTop(scene, nullptr); }

SceneObject& ObjectTemplate::Instantiate(SceneObject& parent) const { return InstantiateUnder(parent, nullptr); }

SceneObject& ObjectTemplate::Instantiate(SceneObject& parent, Vector3 worldPosition) const {
    return InstantiateUnder(parent, &worldPosition);
}

SceneObject& ObjectTemplate::Instantiate(Vector3 worldPosition) const { return InstantiateAtTop(ActiveScene(), &worldPosition); }

SceneObject& ObjectTemplate::Instantiate(Vector3 worldPosition, Scene& scene) const {
    return InstantiateAtTop(scene, &worldPosition);
}

// A null worldPosition keeps the placement the template gives; otherwise position and rotation are
// replaced and the scale stays.
SceneObject& ObjectTemplate::InstantiateAtTop(Scene& scene, const Vector3* worldPosition) const {
    SceneObject& root = scene.CreateObject(Name(), true);
    try {
        detail::TreeBuilder builder;
        builder.BuildTemplate(*this, root);
        builder.ResolveReferences();
    } catch (...) {
        // The root is already in the scene, so a failed build must remove it before the error goes
        // on.
        detail::Discard(root);
        throw;
    }
    if (worldPosition) {
        root.GetTransform().SetLocalRotation(0.0f);
        root.GetTransform().SetLocalPosition(*worldPosition);
    }
    root.Awaken();
    return root;
}

SceneObject& ObjectTemplate::InstantiateUnder(SceneObject& parent, const Vector3* worldPosition) const {
    // Under a dormant parent the new tree wakes up with it; under a live one it is built as a
    // dormant object of the parent's scene and moved under the parent before it wakes up.
    const bool live = !parent.IsDormant();
    SceneObject* root = nullptr;
    if (live) {
        Scene* scene = parent.GetScene();
        if (!scene) throw std::logic_error("cannot instantiate under an object that is in no scene");
        root = &scene->CreateObject(Name(), true);
        root->SetParent(&parent, false);
    } else {
        root = &parent.CreateChild(Name());
    }
    try {
        detail::TreeBuilder builder;
        builder.BuildTemplate(*this, *root);
        builder.ResolveReferences();
    } catch (...) {
        detail::Discard(*root);
        throw;
    }
    if (worldPosition) {
        // The root already has its parent here, so the world setters are used, not the local ones
        // as at the top level.
        root->GetTransform().SetRotation(0.0f);
        root->GetTransform().SetPosition(*worldPosition);
    }
    if (live) root->Awaken();
    return *root;
}

}  // namespace engine
