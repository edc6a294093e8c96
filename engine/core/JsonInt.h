#pragma once
// Stored files hold 32-bit counters; a JSON value is one only when it is an integer in range.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>

namespace engine {

// The value as a 32-bit integer; nullopt for a fraction, an exponent, a non-number or an integer
// out of range.
inline std::optional<int32_t> JsonInt32(const nlohmann::json& value) {
    constexpr auto max = std::numeric_limits<int32_t>::max();
    constexpr auto min = std::numeric_limits<int32_t>::min();
    if (value.is_number_unsigned()) {
        const auto v = value.get<uint64_t>();
        if (v <= static_cast<uint64_t>(max)) return static_cast<int32_t>(v);
    } else if (value.is_number_integer()) {
        const auto v = value.get<int64_t>();
        if (v >= min && v <= max) return static_cast<int32_t>(v);
    }
    return std::nullopt;
}

}  // namespace engine
