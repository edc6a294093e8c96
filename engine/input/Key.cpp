/*
 * Converts between Key values and their names through one table indexed by the enum's integer
 * value.
 */
#include "engine/input/Key.h"

#include <array>

namespace engine {

namespace {

// The order must match the Key enumerators: "0" sits at index 26, the value of Key::Digit0. A key
// inserted in only one place would shift the names after it.
constexpr std::array<std::string_view, k_keyCount> k_keyNames = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Up", "Down", "Left", "Right", "Escape", "Space", "Return",
};

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    for (int i = 0; i < k_keyCount; ++i)
        if (k_keyNames[static_cast<size_t>(i)] == name) return static_cast<Key>(i);
    return std::nullopt;
}

std::string_view KeyName(Key key) {
    const int i = static_cast<int>(key);
    return i >= 0 && i < k_keyCount ? k_keyNames[static_cast<size_t>(i)] : std::string_view{"?"};
}

}  // namespace engine
