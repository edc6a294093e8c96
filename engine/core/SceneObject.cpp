/*
 * Keeps the object tree: its ownership links, active flags, components and the switch from dormant
 * to live. An object is owned by a scene's root list, by its parent's child list or, as a detached
 * root, by its creator, and the raw m_parent and m_scene pointers must agree with that place.
 * Changes that can affect callbacks are handed to CoreState when the object is live and in a
 * scene; on dormant or detached objects they are only stored.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/internal/CoreState.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

SceneObject::SceneObject() { m_transform.m_object = this; }

SceneObject::~SceneObject() = default;

std::unique_ptr<SceneObject> SceneObject::CreateDetached(std::string name) {
    std::unique_ptr<SceneObject> object(new SceneObject());
    object->m_name = std::move(name);
    // Dormant with a null m_scene is what marks a detached tree; Awaken returns early on it, so it
    // stays dormant.
    object->m_dormant = true;
    return object;
}

bool SceneObject::ActiveInHierarchy() const {
    // Starts with the object's own flag, then climbs to the root. Dormancy is not considered here.
    for (const SceneObject* o = this; o; o = o->m_parent)
        if (!o->m_activeSelf) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    // The flag is stored in every case, so a dormant object comes up with the right state when it
    // is awakened.
    if (!m_dormant && m_scene) CoreState::Get("SceneObject::SetActive").ReconcileTree(*this);
}

Scene* SceneObject::GetScene() const { return m_scene; }

// All checks come before the first change, so a throw leaves the tree as it was.
void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    if (m_dying || (parent && parent->m_dying))
        throw std::logic_error("SceneObject::SetParent: '" + m_name + "' or its new parent is being destroyed");
    // The climb starts at the new parent itself, so this also catches an object being parented to
    // itself. A cycle would make every walk up the parents endless.
    for (const SceneObject* p = parent; p; p = p->m_parent)
        if (p == this) throw std::logic_error("SceneObject::SetParent: '" + m_name + "' cannot go under its own subtree");
    const bool detached = m_scene == nullptr;
    if (detached && !parent)
        throw std::logic_error("SceneObject::SetParent: detached '" + m_name + "' needs a detached parent");
    if (detached && !m_parent)
        throw std::logic_error("SceneObject::SetParent: detached root '" + m_name + "' belongs to its creator");
    if (parent && (parent->m_scene == nullptr) != detached)
        throw std::logic_error("SceneObject::SetParent: '" + m_name + "' cannot move between a scene and a detached tree");

    // World values are computed through the parent chain, so they must be read before the object
    // leaves its old parent.
    const Vector3 worldPosition = m_transform.Position();
    const float worldRotation = m_transform.Rotation();
    const Vector3 worldScale = m_transform.LossyScale();

    // The checks above guarantee a scene here when there is no parent, so m_scene can be
    // dereferenced.
    auto& from = m_parent ? m_parent->m_children : m_scene->m_roots;
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == this; });
    // Ownership is held in a local while the object is in neither list; erase then removes just
    // the emptied slot and keeps the siblings in order.
    std::unique_ptr<SceneObject> self = std::move(*it);
    from.erase(it);

    Scene* scene = parent ? parent->m_scene : m_scene;
    SceneObject* const oldParent = m_parent;
    m_parent = parent;
    (parent ? parent->m_children : scene->m_roots).push_back(std::move(self));
    // Needed here because with worldPositionStays false no transform setter runs below, yet the
    // world placement may have changed.
    Transform::Touch();
    // Watchers are told before the scene pointers and local values are updated, so they see the
    // new parent with the old local placement.
    for (const Transform::Watch& w : m_transform.m_watches)
        if (w.watcher) w.watcher->TransformReparented(w.token, oldParent);
    if (scene != m_scene) {
        // Each object stores its own scene pointer, so the whole subtree has to be updated.
        std::vector<SceneObject*> tree;
        CoreState::CollectTree(*this, tree);
        for (SceneObject* o : tree) o->m_scene = scene;
    }

    if (worldPositionStays) {
        const Vector3 parentScale = parent ? parent->m_transform.LossyScale() : Vector3::One();
        // Turns a world scale into a local one: world 6 under a parent scale of 2 gives 3. When
        // the parent's part is practically zero no local value can restore the world scale, so the
        // old local one is kept.
        auto divide = [](float world, float parentPart, float old) {
            return std::fabs(parentPart) > 1e-12f ? world / parentPart : old;
        };
        const Vector3 oldScale = m_transform.m_localScale;
        m_transform.SetLocalScale({divide(worldScale.x, parentScale.x, oldScale.x),
                                   divide(worldScale.y, parentScale.y, oldScale.y),
                                   divide(worldScale.z, parentScale.z, oldScale.z)});
        m_transform.SetRotation(worldRotation);
        m_transform.SetPosition(worldPosition);
    }
    // Runs last, so callbacks meet the final parent, scene and placement. A new parent may change
    // whether the subtree counts as active.
    if (!m_dormant && m_scene) CoreState::Get("SceneObject::SetParent").ReconcileTree(*this);
}

SceneObject& SceneObject::CreateChild(std::string name) {
    if (m_dying) throw std::logic_error("SceneObject::CreateChild: '" + m_name + "' is being destroyed");
    if (m_scene && m_scene->m_unloading)
        throw std::logic_error("SceneObject::CreateChild: scene '" + m_scene->Name() + "' is being unloaded");
    std::unique_ptr<SceneObject> child(new SceneObject());
    child->m_name = std::move(name);
    // Scene and dormancy are inherited, which keeps a detached or dormant tree uniform. A new
    // child has no components, so there is nothing to call yet.
    child->m_scene = m_scene;
    child->m_dormant = m_dormant;
    child->m_parent = this;
    m_children.push_back(std::move(child));
    return *m_children.back();
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    // Each child's subtree is searched before the next child, so a match deep under the first
    // child beats a direct second child of that name. Inactive objects are found too.
    for (const auto& child : m_children) {
        if (child->m_name == name) return child.get();
        if (SceneObject* found = child->FindChild(name)) return found;
    }
    return nullptr;
}

void SceneObject::Awaken() {
    if (!m_dormant || !m_scene) return;
    CoreState& core = CoreState::Get("SceneObject::Awaken");
    std::vector<SceneObject*> objects;
    CoreState::CollectTree(*this, objects);
    for (SceneObject* o : objects) {
        // A callback run earlier in this loop may already have awakened this object.
        if (!o->m_dormant) continue;
        // Cleared before the components are created, so that AddComponent called from OnCreated
        // takes the live path. The m_created test below then skips what was created that way.
        o->m_dormant = false;
        // Index loop: an OnCreated may add components to this object (they run at once).
        for (size_t i = 0; i < o->m_components.size(); ++i) {
            Component& c = *o->m_components[i];
            if (!c.m_created) core.Create(c);
        }
    }
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) throw std::invalid_argument("SceneObject::AddComponent: null component on '" + m_name + "'");
    if (component->m_object)
        throw std::logic_error("SceneObject::AddComponent: the component already belongs to '" +
                               component->m_object->Name() + "'");
    if (m_dying) throw std::logic_error("SceneObject::AddComponent: '" + m_name + "' is being destroyed");
    component->m_object = this;
    m_components.push_back(std::move(component));
    // Refers to the component, not to its slot: Create may run code that adds more components and
    // reallocates the vector.
    Component& added = *m_components.back();
    if (!m_dormant && m_scene) CoreState::Get("SceneObject::AddComponent").Create(added);
    return added;
}

void SceneObject::Destroy() {
    if (!m_scene)
        throw std::logic_error("SceneObject::Destroy: '" + m_name + "' is a detached prototype; its owner frees it");
    if (m_destroyRequested) return;
    // Set before the request, so repeated calls do not queue the object again.
    m_destroyRequested = true;
    CoreState::Get("SceneObject::Destroy").RequestDestroy(*this, true);
}

}  // namespace engine
