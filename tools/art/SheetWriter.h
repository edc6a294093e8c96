#pragma once
// Packs named pictures into one sprite sheet and writes it as <name>.png with the <name>.json that
// the engine reads (kind "spritesheet": rectangles from the top-left, pivots from the bottom-left).

#include "Canvas.h"

#include <string>
#include <utility>
#include <vector>

namespace art {

class SheetWriter {
public:
    SheetWriter(std::string name, float pixelsPerUnit) : m_name(std::move(name)), m_ppu(pixelsPerUnit) {}

    // pivot in 0..1 from the bottom-left corner; ppu 0 uses the sheet's.
    void Add(std::string sprite, Canvas picture, float pivotX = 0.5f, float pivotY = 0.5f, float ppu = 0.0f);
    // Writes both files into `folder`; throws std::runtime_error when a file cannot be written.
    void Write(const std::string& folder) const;

private:
    struct Entry {
        std::string name;
        Canvas picture;
        float pivotX, pivotY, ppu;
    };
    std::string m_name;
    float m_ppu;
    std::vector<Entry> m_entries;
};

}  // namespace art
