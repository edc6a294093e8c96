#pragma once
// Named physics layers (at most 32). Objects carry a layer index; queries take a mask with one bit
// per layer. The names come from the project's layer table (assets/config/layers.json), installed
// at start-up by the asset layer.

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using LayerMask = uint32_t;

class Layers {
public:
    static constexpr int k_maxLayers = 32;

    static void SetNames(std::vector<std::string> names) {
        if (names.size() > k_maxLayers) throw std::invalid_argument("at most 32 layers");
        Names() = std::move(names);
    }
    // -1 when no layer has this name.
    static int NameToLayer(std::string_view name) {
        const auto& n = Names();
        for (size_t i = 0; i < n.size(); ++i)
            if (n[i] == name) return static_cast<int>(i);
        return -1;
    }
    static std::string LayerToName(int layer) {
        const auto& n = Names();
        return layer >= 0 && static_cast<size_t>(layer) < n.size() ? n[layer] : std::string{};
    }
    // Mask of the named layers; throws on an unknown name.
    static LayerMask GetMask(std::initializer_list<std::string_view> names) {
        LayerMask mask = 0;
        for (auto name : names) {
            const int l = NameToLayer(name);
            if (l < 0) throw std::invalid_argument("unknown layer '" + std::string(name) + "'");
            mask |= LayerMask{1} << l;
        }
        return mask;
    }
    static constexpr LayerMask Bit(int layer) { return layer >= 0 && layer < k_maxLayers ? LayerMask{1} << layer : 0; }
    static constexpr LayerMask k_all = 0xFFFFFFFFu;

private:
    static std::vector<std::string>& Names() {
        static std::vector<std::string> names{"Default"};
        return names;
    }
};

}  // namespace engine
