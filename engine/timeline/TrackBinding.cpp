/*
 * Wraps the bound target and resolves it back to a scene object. A null pointer leaves the variant
 * at monostate, so IsSet() is false, just as for a default binding.
 */
#include "engine/timeline/TrackBinding.h"

namespace engine {

TrackBinding::TrackBinding(SceneObject* object) {
    if (object) m_target = Ref<SceneObject>(object);
}

TrackBinding::TrackBinding(Component* component) {
    if (component) m_target = Ref<Component>(component);
}

TrackBinding::TrackBinding(std::shared_ptr<const DataRecord> record) {
    if (record) m_target = std::move(record);
}

SceneObject* TrackBinding::GetObject() const {
    if (const auto* object = std::get_if<Ref<SceneObject>>(&m_target)) return object->Get();
    if (const auto* component = std::get_if<Ref<Component>>(&m_target)) {
        Component* c = component->Get();
        return c ? &c->GetObject() : nullptr;
    }
    // Reached when nothing or a data record is bound.
    return nullptr;
}

}  // namespace engine
