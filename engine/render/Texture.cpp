/*
 * Builds textures from a file path or from pixels in memory and gives each one a fresh id.
 */
#include "engine/render/Texture.h"

#include <atomic>
#include <stdexcept>

namespace engine {

namespace {
uint64_t NextTextureId() {
    // Counting from 1 leaves 0, the member's default, unused by any finished texture; the atomic
    // keeps ids distinct across threads.
    static std::atomic<uint64_t> next{1};
    return next++;
}
}  // namespace

std::shared_ptr<Texture> Texture::FromFile(std::string name, std::string path, int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("texture '" + name + "' has no size");
    // The constructor is private, which std::make_shared cannot reach.
    std::shared_ptr<Texture> t(new Texture());
    t->m_name = std::move(name);
    t->m_path = std::move(path);
    t->m_width = width;
    t->m_height = height;
    t->m_id = NextTextureId();
    return t;
}

std::shared_ptr<Texture> Texture::FromPixels(std::string name, int width, int height, std::vector<Color32> pixels) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("texture '" + name + "' has no size");
    // Widened before multiplying, since 65536 x 65536 would overflow a 32-bit int.
    if (pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        throw std::invalid_argument("texture '" + name + "': pixel count does not match its size");
    std::shared_ptr<Texture> t(new Texture());
    t->m_name = std::move(name);
    t->m_width = width;
    t->m_height = height;
    t->m_pixels = std::move(pixels);
    t->m_id = NextTextureId();
    return t;
}

std::shared_ptr<const Texture> Texture::WhitePixel() {
    // Built on the first call and then shared, so every caller sees the same id.
    static const std::shared_ptr<const Texture> white = FromPixels("white", 1, 1, {Color32{255, 255, 255, 255}});
    return white;
}

}  // namespace engine
