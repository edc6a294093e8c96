#pragma once
// Keyboard keys the game and the scripted input name. Keys are physical positions named after the
// US layout, so WASD stays under the left hand on any keyboard layout.

#include <optional>
#include <string_view>

namespace engine {

enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Up, Down, Left, Right, Escape, Space, Return,
    Count
};

constexpr int k_keyCount = static_cast<int>(Key::Count);

// "A".."Z", "0".."9", "Up", "Down", "Left", "Right", "Escape", "Space", "Return" (exact spelling).
std::optional<Key> KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

}  // namespace engine
