/*
 * Keeps one table of component factories behind static functions, found by name or by type. Adding
 * an entry also tells Component the type's name.
 */
#include "engine/assets/ComponentRegistry.h"

#include "engine/assets/TypeRegistry.h"

namespace engine {

namespace {

detail::TypeRegistry<Component>& Table() {
    // Built on first use, so a registration made during static initialisation still finds a
    // constructed table.
    static detail::TypeRegistry<Component> table;
    return table;
}

}  // namespace

void ComponentRegistry::Add(std::string name, const std::type_info& type, std::function<std::unique_ptr<Component>()> factory) {
    // The name is copied here because it is moved from below.
    Table().Add(name, type, std::move(factory), "component");
    // Logs name components by their registered names.
    Component::RegisterTypeName(type, std::move(name));
}

bool ComponentRegistry::Contains(std::string_view name) { return Table().Contains(name); }

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) { return Table().Create(name); }

std::string ComponentRegistry::NameOf(const std::type_info& type) { return Table().NameOf(type); }

}  // namespace engine
