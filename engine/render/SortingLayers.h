#pragma once
// Named sorting layers, drawn in table order (the first is drawn first, under the others). Within a
// layer, renderers draw by sorting order, then farther z first, then in the order they were enabled.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    // Replaces the table; "Default" is added first when missing.
    static void SetNames(std::vector<std::string> names);
    static const std::vector<std::string>& Names();
    // -1 when no layer has this name.
    static int IndexOf(std::string_view name);
    // Changes whenever the table is replaced, so that cached indices know to look again; never 0.
    static uint64_t Version();
};

}  // namespace engine
