/*
 * Builds sprites through one checked path: Create validates the rectangle and density, then stores
 * the texture points derived from them, and CreateFromTexture passes it the whole texture.
 */
#include "engine/render/Sprite.h"

#include <cstdint>
#include <stdexcept>

namespace engine {

std::shared_ptr<const Sprite> Sprite::Create(std::shared_ptr<const Texture> texture, PixelRect rect, Vector2 pivot,
                                             float pixelsPerUnit, std::string name) {
    if (!texture) throw std::invalid_argument("sprite '" + name + "' has no texture");
    // Summed in 64 bits: a corner near the int limit must be refused, not overflow.
    if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 ||
        int64_t{rect.x} + rect.width > texture->Width() || int64_t{rect.y} + rect.height > texture->Height())
        throw std::invalid_argument("sprite '" + name + "': rectangle outside texture '" + texture->Name() + "'");
    // Written as a negation so that NaN is refused too.
    if (!(pixelsPerUnit > 0.0f)) throw std::invalid_argument("sprite '" + name + "': pixels per unit must be above 0");
    std::shared_ptr<Sprite> s(new Sprite());
    // The texture's name has to be read before the pointer is moved away on the next line.
    s->m_name = name.empty() ? texture->Name() : std::move(name);
    s->m_texture = std::move(texture);
    s->m_rect = rect;
    const float tw = static_cast<float>(s->m_texture->Width());
    const float th = static_cast<float>(s->m_texture->Height());
    // Pixel rows run downward, so the bottom edge is y + height: rectangle {0, 16, 32, 16} in a 64
    // by 64 texture gives uv0 (0, 0.5) and uv1 (0.5, 0.25).
    s->m_uv = {{rect.x / tw, (rect.y + rect.height) / th}, {(rect.x + rect.width) / tw, rect.y / th}};
    s->m_pivot = pivot;
    s->m_pixelsPerUnit = pixelsPerUnit;
    return s;
}

std::shared_ptr<const Sprite> Sprite::CreateFromTexture(std::shared_ptr<const Texture> texture) {
    if (!texture) throw std::invalid_argument("sprite from a missing texture");
    const PixelRect whole{0, 0, texture->Width(), texture->Height()};
    return Create(std::move(texture), whole, {0.5f, 0.5f}, k_defaultPixelsPerUnit);
}

// A 200 by 100 pixel sprite at 100 per unit with a centred pivot gives {-1, -0.5, 2, 1}.
Rect Sprite::LocalRect() const {
    const Vector2 size = Size();
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

}  // namespace engine
