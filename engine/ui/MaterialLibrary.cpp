/*
 * Keeps one process-wide table from name to material, which Get fills on demand and the other
 * calls query or empty.
 */
#include "engine/ui/MaterialLibrary.h"

#include <map>
#include <stdexcept>
#include <string>

namespace engine {

namespace {
// Built on first call; std::less<> lets a string_view be looked up without making a string.
std::map<std::string, std::shared_ptr<Material>, std::less<>>& Table() {
    static std::map<std::string, std::shared_ptr<Material>, std::less<>> table;
    return table;
}
}  // namespace

std::shared_ptr<Material> MaterialLibrary::Get(std::string_view name) {
    if (name.empty()) throw std::invalid_argument("engine::MaterialLibrary: a material name must not be empty");
    auto& table = Table();
    if (auto it = table.find(name); it != table.end()) return it->second;
    auto material = std::make_shared<Material>(std::string(name));
    table.emplace(std::string(name), material);
    return material;
}

bool MaterialLibrary::Contains(std::string_view name) { return Table().find(name) != Table().end(); }

// A later Get of a known name makes a new object, so pointers held from before no longer compare
// equal to it.
void MaterialLibrary::Clear() { Table().clear(); }

}  // namespace engine
