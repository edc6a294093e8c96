#pragma once
// What a track is bound to on one timeline player, set at run time (TimelinePlayer::SetBinding):
// nothing, a scene object, a component or a data record. Every behaviour of the track's clips
// receives it with each call. Objects and components are held as Refs, so a bound target that has
// been destroyed reads as null instead of dangling.

#include "engine/assets/DataRecord.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

class TrackBinding {
public:
    TrackBinding() = default;
    TrackBinding(std::nullptr_t) {}
    TrackBinding(SceneObject* object);
    TrackBinding(Component* component);
    TrackBinding(std::shared_ptr<const DataRecord> record);
    template <typename R>
        requires std::is_base_of_v<DataRecord, R>
    TrackBinding(std::shared_ptr<const R> record) : TrackBinding(std::shared_ptr<const DataRecord>(std::move(record))) {}

    // Something was bound (it may have been destroyed since).
    bool IsSet() const { return !std::holds_alternative<std::monostate>(m_target); }

    // The bound object, or the object of the bound component; nullptr when none or destroyed.
    SceneObject* GetObject() const;
    // The bound component as a C, else the first C on the bound object; nullptr when none.
    template <typename C>
    C* GetComponent() const {
        if (const auto* ref = std::get_if<Ref<Component>>(&m_target)) {
            if (auto* typed = dynamic_cast<C*>(ref->Get())) return typed;
        }
        SceneObject* object = GetObject();
        return object ? object->GetComponent<C>() : nullptr;
    }
    // The bound data record when it is an R; nullptr otherwise.
    template <typename R = DataRecord>
    std::shared_ptr<const R> GetRecord() const {
        const auto* record = std::get_if<std::shared_ptr<const DataRecord>>(&m_target);
        return record ? std::dynamic_pointer_cast<const R>(*record) : nullptr;
    }

private:
    std::variant<std::monostate, Ref<SceneObject>, Ref<Component>, std::shared_ptr<const DataRecord>> m_target;
};

}  // namespace engine
