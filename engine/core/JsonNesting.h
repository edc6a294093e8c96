#pragma once
// How deeply a JSON text nests its arrays and objects, counted on the text before it is parsed.
// Copying, comparing and printing a parsed document recurse once per level, so a file nested
// tens of thousands of levels deep would overflow the stack long after the parser accepted it:
// readers refuse such text up front instead.

#include <cstddef>
#include <string_view>

namespace engine {

// Far beyond any file we write; far below what the stack can hold.
inline constexpr size_t k_maxJsonDepth = 256;

// The deepest nesting of brackets outside strings, counting stops at `limit` + 1 (so a huge text
// is not scanned further once it is known to be too deep). Exact for valid JSON: outside a string
// every bracket opens or closes a level. Text that is not JSON gets some number; the parser
// rejects it anyway.
inline size_t JsonNestingDepth(std::string_view text, size_t limit = k_maxJsonDepth) {
    size_t depth = 0;
    size_t deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            if (deepest > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

}  // namespace engine
