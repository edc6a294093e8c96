/*
 * Stores float properties by name and builds, on first use, the one default material that all
 * callers of Default share, so setting a property on it shows wherever it is used.
 */
#include "engine/render/Material.h"

namespace engine {

std::shared_ptr<Material> Material::Default() {
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>("Sprite");
        m->SetFloat(k_isHit, 0.0f);
        m->SetFloat(k_isBurnt, 0.0f);
        m->SetFloat(k_grey, 0.0f);
        return m;
    }();
    return material;
}

void Material::SetFloat(std::string_view property, float value) {
    // The map compares without building a string, so only a new property allocates a key.
    if (auto it = m_floats.find(property); it != m_floats.end()) it->second = value;
    else m_floats.emplace(std::string(property), value);
}

float Material::GetFloat(std::string_view property) const {
    const auto it = m_floats.find(property);
    return it == m_floats.end() ? 0.0f : it->second;
}


}  // namespace engine
