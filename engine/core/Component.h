#pragma once
// A component: behaviour attached to a scene object, driven by the engine's callbacks. Every
// callback is optional:
//   OnCreated     inside the AddComponent / instantiate call, before it returns (after the
//                 template's fields were loaded)
//   OnEnabled     when the component becomes active and enabled (right after OnCreated too)
//   OnFirstFrame  once, before its first OnFrame, in first-frame queue order (FIFO: a component
//                 joins the queue when it is added, before its OnCreated runs), only while active
//                 and enabled; a component created during frame N gets it at the start of N+1
//   OnFrame       every frame while active and enabled, in creation order
//   OnLateFrame   after every OnFrame, routine and timeline of the frame, in creation order
//   OnDisabled    when it stops being active and enabled (deactivation, disabling, destruction)
//   OnDestroyed   when it is really destroyed, at the end of the frame of the Destroy call
// An exception thrown from a callback is caught by the engine, logged as an error and the frame
// goes on.

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace engine {

class SceneObject;
class Transform;
class FieldReader;  // engine/assets: the editor-set fields of a template or scene

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    SceneObject& GetObject() const { return *m_object; }
    Transform& GetTransform() const;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Reads the editor-set fields from a template or scene; called before OnCreated. The default
    // accepts no fields.
    virtual void LoadFields(const FieldReader& fields);

    // The registered type name (set by the asset registry), else a readable C++ name; used in logs.
    std::string TypeName() const;

    // Lookups on the owning object, for brevity.
    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;

    // Routines run on this component (see Routine.h).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Destroys this component at the end of the frame.
    void Destroy();

protected:
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

private:
    friend class SceneObject;
    friend class Engine;
    friend struct ComponentAccess;  // implementation hook for the engine internals

    SceneObject* m_object = nullptr;
    bool m_enabled = true;
    // Implementation state (first-frame done, live-list index, ...) is added by the implementation.
};

}  // namespace engine
