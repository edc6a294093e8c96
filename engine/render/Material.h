#pragma once
// A material: a named set of float properties read by the sprite drawing. The sprite look knows
// three of them: "_isHit" (1 flashes the sprite white), "_isBurnt" (1 darkens it to a charred tone)
// and "_Grey" (1 shows it in greyscale); values between 0 and 1 blend. Materials are shared by
// pointer: renderers and images that share one see its changes, so code that changes a single
// object's look takes its own copy first (SpriteRenderer::GetMaterial).

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Material {
public:
    explicit Material(std::string name = "Sprite") : m_name(std::move(name)) {}

    // The material that sprites start with; its properties are all 0.
    static std::shared_ptr<Material> Default();
    static constexpr const char* k_isHit = "_isHit";
    static constexpr const char* k_isBurnt = "_isBurnt";
    static constexpr const char* k_grey = "_Grey";

    const std::string& Name() const { return m_name; }
    void SetFloat(std::string_view property, float value);
    // 0 for a property never set.
    float GetFloat(std::string_view property) const;
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

private:
    std::string m_name;
    std::map<std::string, float, std::less<>> m_floats;
};

}  // namespace engine
