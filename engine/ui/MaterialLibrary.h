#pragma once
// Named materials shared across templates: every image whose template names "UIGrey" draws with
// the same Material object, so code can compare an image's material with a shared one by pointer.
// A name is made on first use, with every property 0. Main thread only.

#include "engine/render/Material.h"

#include <memory>
#include <string_view>

namespace engine {

class MaterialLibrary {
public:
    // The shared material of this name (made on first use). The empty name is refused
    // (std::invalid_argument).
    static std::shared_ptr<Material> Get(std::string_view name);
    static bool Contains(std::string_view name);
    // Forgets every name (materials still held stay alive with their holders).
    static void Clear();
};

}  // namespace engine
