/*
 * Picks the type name shown in messages: the component registry's, else the data record
 * registry's, else the demangled C++ name when both are empty.
 */
#include "engine/assets/TypeRegistry.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/DataRecord.h"
#include "engine/core/Component.h"

namespace engine {

std::string detail::ReadableTypeName(const std::type_info& type) {
    if (std::string name = ComponentRegistry::NameOf(type); !name.empty()) return name;
    if (std::string name = DataRecordRegistry::NameOf(type); !name.empty()) return name;
    return detail::DemangledTypeName(type);
}

}  // namespace engine
