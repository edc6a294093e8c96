/*
 * Holds one table of layer names for the whole program, where a name's position is its index, and
 * a version that rises with each replacement.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<std::string>& Table() {
    static std::vector<std::string> names{"Default"};
    return names;
}
uint64_t g_version = 1;
}  // namespace

void SortingLayers::SetNames(std::vector<std::string> names) {
    // Inserting in front shifts the given names: {"UI"} becomes {"Default", "UI"}, with "UI" at
    // index 1.
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    Table() = std::move(names);
    ++g_version;
}

uint64_t SortingLayers::Version() { return g_version; }

const std::vector<std::string>& SortingLayers::Names() { return Table(); }

int SortingLayers::IndexOf(std::string_view name) {
    const auto& t = Table();
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
