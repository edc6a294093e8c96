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
// The engine only calls OnFrame / OnLateFrame on components whose class overrides them (the base
// bodies tell it otherwise on their first call, so an override must not call them), and only
// while the component wants frames (SetWantsFrames).
//   OnDisabled    when it stops being active and enabled (deactivation, disabling, destruction)
//   OnDestroyed   when it is really destroyed, at the end of the frame of the Destroy call
// A component on an inactive object still gets OnCreated in the add call; its OnEnabled waits for
// the object to become active. An exception thrown from a callback (OnCreated included) is caught
// by the engine, logged as an error with the component's type and object name, and the frame goes
// on; the component keeps its state and its later callbacks.

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <string>
#include <typeinfo>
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
    // Names a component type for TypeName (the asset registry calls it for each registered type).
    static void RegisterTypeName(const std::type_info& type, std::string name);

    // Lookups on the owning object, for brevity.
    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;

    // Routines run on this component (see Routine.h). Starting one on an object that is not
    // active in the hierarchy logs a warning and gives the "none" handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Destroys this component at the end of the frame (components of a detached prototype cannot
    // be destroyed: std::logic_error).
    void Destroy();
    bool IsDestroyRequested() const { return m_destroyRequested; }

protected:
    // A component with nothing to do for a while leaves the frame and late-frame calls and comes
    // back at its creation-order place (within the frame it asks, if its turn has not passed).
    void SetWantsFrames(bool wants);
    bool WantsFrames() const { return m_wantsFrames; }
    // Whether this frame's OnFrame call is still to come for it, were it wanting frames (the stage
    // has not run yet, or has not reached its place).
    bool FrameCallDue() const;

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame();
    virtual void OnLateFrame();
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

private:
    friend class SceneObject;
    friend class Engine;
    friend class CoreState;
    friend class RoutineScheduler;

    SceneObject* m_object = nullptr;
    bool m_enabled = true;
    bool m_created = false;          // OnCreated has run (or is running): the component is live
    bool m_inCreation = false;       // inside OnCreated: the enable callback waits for its end
    bool m_enabledNotified = false;  // OnEnabled delivered and not yet matched by OnDisabled
    bool m_firstFrameDone = false;
    bool m_destroyRequested = false;
    bool m_dying = false;            // its end-of-frame destruction has begun
    bool m_wantsFrames = true;
    bool m_keepsBaseFrame = false;      // its class has no OnFrame of its own
    bool m_keepsBaseLateFrame = false;  // nor OnLateFrame
    int m_liveRoutines = 0;             // routines started on it and not yet ended
    uint64_t m_sequence = 0;            // creation order, from 1; 0 before creation
};

namespace detail {
// The demangled C++ name of a type (the raw name if it cannot be demangled), for messages.
std::string DemangledTypeName(const std::type_info& type);
}  // namespace detail

}  // namespace engine
