#pragma once
// Scene objects: a name, a tag, a physics layer, an active flag, a transform, ordered children and
// components. A scene owns its top-level objects; an object owns its children and components.
//
// Dormant objects: an object tree created dormant (Scene::CreateObject(name, true), or
// SceneObject::CreateDetached) takes components without running any callback, so that a loader can
// fill fields and resolve references first; Awaken() then makes the tree live, running each
// component's OnCreated (and OnEnabled when active) in creation order: depth-first, parent before
// children, components in the order they were added. A detached tree (in no scene) never gets
// callbacks: templates keep one as their readable prototype; Awaken does nothing on it.
//
// Destruction (deferred to the end of the frame) runs OnDisabled for every component of the
// subtree that was active and enabled, then OnDestroyed for every live component; both passes go
// parent before children, components in the order they were added. While that runs the dying
// objects take no new children or components and cannot be re-parented (std::logic_error).

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;
class SceneObject;

// Told of the changes of the transforms it watches (Transform::SetWatcher), with the token it gave
// each: a cache of world placements keeps itself fresh from these instead of rechecking them all.
class TransformWatcher {
public:
    // The local position, rotation or scale changed.
    virtual void TransformMoved(uint32_t token) = 0;
    // The object went under another parent (it already has the new one); `oldParent` is where it was.
    virtual void TransformReparented(uint32_t token, SceneObject* oldParent) = 0;
    // The transform is being freed while still watched.
    virtual void TransformDestroyed(uint32_t token) = 0;

protected:
    ~TransformWatcher() = default;
};

// Who watches a transform: each slot holds one watcher.
enum class WatchSlot { Physics, Render };

// Position (3D), rotation about the view axis (degrees) and 3D scale, local to the parent.
// World values go through every parent; a negative x scale mirrors.
class Transform {
public:
    Transform() = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform();

    // The world rotation and scale are such that the world matrix is R(Rotation()) times the
    // diagonal of LossyScale() (exact unless a non-uniform scale meets a rotation further up).
    Vector3 LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 p);
    float LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(float degrees);
    Vector3 LocalScale() const { return m_localScale; }
    void SetLocalScale(Vector3 s);

    Vector3 Position() const;          // world
    void SetPosition(Vector3 world);
    float Rotation() const;            // world, degrees
    void SetRotation(float worldDegrees);
    Vector3 LossyScale() const;        // world scale (product of the scales)

    Matrix2D LocalToWorldMatrix() const;
    Matrix2D WorldToLocalMatrix() const;
    Vector2 TransformPoint(Vector2 local) const;
    Vector2 InverseTransformPoint(Vector2 world) const;

    SceneObject& GetObject() const { return *m_object; }

    // A process-wide counter that every placement change of any transform advances (the local
    // setters, SetPosition, SetRotation, SetParent), so that a cache of world placements can tell
    // in O(1) that nothing moved. Only its changes mean anything, not its value.
    static uint64_t ChangeStamp();

    // One watcher per slot learns of this transform's own changes (not its parents': a watcher that
    // follows world placements watches the parents too); nullptr stops it. The slots keep the
    // physics world and the renderer's caches from taking each other's place.
    void SetWatcher(WatchSlot slot, TransformWatcher* watcher, uint32_t token) { m_watches[static_cast<size_t>(slot)] = {watcher, token}; }
    TransformWatcher* Watcher(WatchSlot slot) const { return m_watches[static_cast<size_t>(slot)].watcher; }
    uint32_t WatchToken(WatchSlot slot) const { return m_watches[static_cast<size_t>(slot)].token; }

private:
    friend class SceneObject;
    static void Touch();
    void Moved();
    SceneObject* m_object = nullptr;
    struct Watch {
        TransformWatcher* watcher = nullptr;
        uint32_t token = 0;
    };
    std::array<Watch, 2> m_watches{};  // by WatchSlot
    Vector3 m_localPosition{};
    float m_localRotation = 0.0f;
    Vector3 m_localScale{1.0f, 1.0f, 1.0f};
};

class SceneObject : public Object {
public:
    ~SceneObject() override;

    // A dormant tree in no scene (see the top of this file).
    static std::unique_ptr<SceneObject> CreateDetached(std::string name);

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const;
    // Runs OnEnabled / OnDisabled of the affected components during the call; deactivation stops
    // the routines of the subtree.
    void SetActive(bool active);

    Transform& GetTransform() { return m_transform; }
    const Transform& GetTransform() const { return m_transform; }

    Scene* GetScene() const;
    SceneObject* Parent() const { return m_parent; }
    // Moves this object under `parent` (nullptr: top level of its scene), keeping its world
    // placement unless worldPositionStays is false. Parenting under its own subtree, moving a
    // tree between a scene and the detached world, or moving a detached root throws
    // std::logic_error.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    size_t ChildCount() const { return m_children.size(); }
    SceneObject& Child(size_t index) const { return *m_children.at(index); }
    // A new child (dormant when this object is dormant).
    SceneObject& CreateChild(std::string name);
    // First descendant with this name, depth-first; nullptr when none.
    SceneObject* FindChild(std::string_view name) const;

    bool IsDormant() const { return m_dormant; }
    void Awaken();

    // Adds a component; on a live object its OnCreated (and OnEnabled) runs before this returns.
    // On a dormant object the callbacks wait for Awaken.
    Component& AddComponent(std::unique_ptr<Component> component);
    template <typename T, typename... A>
    T& AddComponent(A&&... args) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<A>(args)...)));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // First component of type T (or implementing interface T) on this object.
    template <typename T> T* GetComponent() const {
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // First enabled component of type T on this object. Only the component's own switch counts:
    // whether the object is active is the caller's question.
    template <typename T> T* GetEnabledComponent() const {
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->Enabled()) return t;
        return nullptr;
    }
    // On this object or its descendants, depth-first pre-order; inactive objects are skipped
    // unless includeInactive.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy() && !m_dormant && m_scene) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : m_children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // On this object or its parents, nearest first.
    template <typename T> T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->m_parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <typename T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy() && !m_dormant && m_scene) return;
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& child : m_children) child->GetComponentsInChildren<T>(out, includeInactive);
    }

    // Destroys this object, its children and its components at the end of the frame. A detached
    // prototype is freed by its owner instead (std::logic_error).
    void Destroy();
    bool IsDestroyRequested() const { return m_destroyRequested; }

private:
    friend class Scene;
    friend class Component;
    friend class Engine;
    friend class CoreState;
    SceneObject();

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_dormant = false;
    bool m_destroyRequested = false;
    bool m_dying = false;  // its end-of-frame destruction has begun
    Transform m_transform;
    Scene* m_scene = nullptr;
    SceneObject* m_parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
};

template <typename T> T* Component::GetComponent() const { return m_object->GetComponent<T>(); }
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_object->GetComponentInChildren<T>(includeInactive);
}
template <typename T> T* Component::GetComponentInParent() const { return m_object->GetComponentInParent<T>(); }

}  // namespace engine
