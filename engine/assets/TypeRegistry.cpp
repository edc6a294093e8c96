#include "engine/assets/TypeRegistry.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/DataRecord.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::string detail::ReadableTypeName(const std::type_info& type) {
    if (std::string name = ComponentRegistry::NameOf(type); !name.empty()) return name;
    if (std::string name = DataRecordRegistry::NameOf(type); !name.empty()) return name;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

}  // namespace engine
