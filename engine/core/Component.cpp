/*
 * Holds the parts of a component that need the engine's shared state. Calls that change whether it
 * is active, wants frames, runs routines or is to be destroyed first update or check the
 * component's own flags and then pass on to CoreState. Most of them do without an engine; starting
 * a routine and requesting destruction require one.
 */
#include "engine/core/Component.h"

#include "engine/core/internal/CoreState.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace engine {

namespace {

// Registered at start-up, read by logs that workers may write too.
std::mutex g_typeNamesMutex;
// Built on first use, so types can be registered during static initialisation. The caller must
// hold g_typeNamesMutex.
std::unordered_map<std::type_index, std::string>& TypeNames() {
    static std::unordered_map<std::type_index, std::string> names;
    return names;
}

}  // namespace

std::string detail::DemangledTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The demangler allocates with malloc, so the buffer is released with free, after the name was
    // copied out; a null pointer is fine here.
    std::free(demangled);
    return name;
}

Component::~Component() = default;

Transform& Component::GetTransform() const { return m_object->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // Before creation only the flag is kept; CoreState::Create compares it at the end and sends
    // OnEnabled if it is due.
    if (m_created) CoreState::Reconcile(*this);
}

bool Component::IsActiveAndEnabled() const {
    return m_enabled && m_created && !m_dying && m_object && m_object->m_scene && !m_object->m_dormant &&
           m_object->ActiveInHierarchy();
}

void Component::LoadFields(const FieldReader&) {}

// Reached only when the class has no override. The frame loop reads the flag right after the call
// and drops the component from its list.
void Component::OnFrame() { m_keepsBaseFrame = true; }

void Component::OnLateFrame() { m_keepsBaseLateFrame = true; }

bool Component::FrameCallDue() const {
    const CoreState* core = CoreState::TryGet();
    return core && core->FrameCallDue(*this);
}

void Component::SetWantsFrames(bool wants) {
    if (m_wantsFrames == wants) return;
    m_wantsFrames = wants;
    // A wish made before creation is only stored, and Create reads it. A dying component must not
    // get back into the caller lists, which hold raw pointers.
    if (!m_created || m_dying) return;
    if (CoreState* core = CoreState::TryGet()) core->FramesWanted(*this, wants);
}

void Component::RegisterTypeName(const std::type_info& type, std::string name) {
    std::lock_guard lock(g_typeNamesMutex);
    TypeNames()[std::type_index(type)] = std::move(name);
}

std::string Component::TypeName() const {
    const std::type_info& type = typeid(*this);
    {
        // Held for the lookup and the copy of the name, not for the slower demangling.
        std::lock_guard lock(g_typeNamesMutex);
        if (auto it = TypeNames().find(std::type_index(type)); it != TypeNames().end()) return it->second;
    }
    return detail::DemangledTypeName(type);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    CoreState& core = CoreState::Get("Component::StartRoutine");
    if (!routine.Valid()) return {};
    // A disabled component on an active object passes this test: routines depend on the object's
    // activity, not on the enabled flag.
    if (!m_object || !m_object->m_scene || m_object->m_dormant || m_dying || m_object->m_dying ||
        !m_object->ActiveInHierarchy()) {
        Log::Warning("routine not started: {} on '{}' is not active", TypeName(), m_object ? m_object->Name() : "");
        return {};
    }
    return core.routines.Start(*this, routine.Release());
}

void Component::StopRoutine(RoutineHandle handle) {
    // Without an engine there are no routines to stop, so the call does nothing rather than throw.
    if (CoreState* core = CoreState::TryGet()) core->routines.Stop(*this, handle);
}

void Component::StopAllRoutines() {
    if (CoreState* core = CoreState::TryGet()) core->routines.StopAll(*this);
}

void Component::Destroy() {
    if (!m_object) throw std::logic_error("Component::Destroy: the component is on no object");
    if (!m_object->m_scene)
        throw std::logic_error("Component::Destroy: '" + m_object->Name() + "' is a detached prototype");
    // Repeated calls queue nothing more. The flag is also set when the owning object is destroyed,
    // so asking again from a destroy callback has no effect.
    if (m_destroyRequested) return;
    m_destroyRequested = true;
    CoreState::Get("Component::Destroy").RequestDestroy(*this, false);
}

}  // namespace engine
