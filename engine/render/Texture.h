#pragma once
// A picture that sprites cut rectangles from. A texture knows its size without its pixels: the
// headless mode reads sizes from the sprite-sheet JSON and never opens the PNG; the SDL backend loads
// the file (or uploads the in-memory pixels of a generated texture) the first time it is drawn.

#include "engine/render/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class FilterMode { Point, Bilinear };

class Texture {
public:
    // A picture stored in a file (absolute path); width and height are the declared size.
    static std::shared_ptr<Texture> FromFile(std::string name, std::string path, int width, int height);
    // A picture made at run time; pixels are row-major from the top-left corner.
    static std::shared_ptr<Texture> FromPixels(std::string name, int width, int height, std::vector<Color32> pixels);
    // One opaque white pixel: the texture of untextured particles and lines.
    static std::shared_ptr<const Texture> WhitePixel();

    const std::string& Name() const { return m_name; }
    const std::string& Path() const { return m_path; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool HasPixels() const { return !m_pixels.empty(); }
    const std::vector<Color32>& Pixels() const { return m_pixels; }
    FilterMode Filter() const { return m_filter; }
    void SetFilter(FilterMode filter) { m_filter = filter; }
    // Unique for the life of the process; backends key their caches on it.
    uint64_t Id() const { return m_id; }

private:
    Texture() = default;
    std::string m_name;
    std::string m_path;
    int m_width = 0;
    int m_height = 0;
    std::vector<Color32> m_pixels;
    FilterMode m_filter = FilterMode::Point;
    uint64_t m_id = 0;
};

}  // namespace engine
