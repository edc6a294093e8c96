#pragma once
// A sprite: a rectangle of a texture with a pivot and a pixels-per-unit density, which together give
// its size and placement in world units. Sprites are shared, immutable values.

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace engine {

// Pixel rectangle of a texture, from its top-left corner (as in the picture file).
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

// Where a sprite's rectangle lies in its texture, in 0..1 texture points from the top-left corner:
// uv0 is the point at the sprite's bottom-left corner, uv1 at its top-right.
struct SpriteUv {
    Vector2 uv0;
    Vector2 uv1;
};

class Sprite {
public:
    static constexpr float k_defaultPixelsPerUnit = 100.0f;

    // A sprite of `rect` of `texture`; pivot in 0..1 from the rectangle's bottom-left corner. Throws
    // std::invalid_argument when the rectangle leaves the texture or the density is not positive.
    static std::shared_ptr<const Sprite> Create(std::shared_ptr<const Texture> texture, PixelRect rect,
                                                Vector2 pivot = {0.5f, 0.5f},
                                                float pixelsPerUnit = k_defaultPixelsPerUnit, std::string name = {});
    // The whole texture, pivot at the centre, 100 pixels per unit: sprites made at run time.
    static std::shared_ptr<const Sprite> CreateFromTexture(std::shared_ptr<const Texture> texture);

    const std::string& Name() const { return m_name; }
    const std::shared_ptr<const Texture>& GetTexture() const { return m_texture; }
    PixelRect Rect() const { return m_rect; }
    const SpriteUv& Uv() const { return m_uv; }
    Vector2 Pivot() const { return m_pivot; }
    float PixelsPerUnit() const { return m_pixelsPerUnit; }
    // Size in world units.
    Vector2 Size() const { return {m_rect.width / m_pixelsPerUnit, m_rect.height / m_pixelsPerUnit}; }
    // Local rectangle in world units around the pivot (the pivot is at local (0, 0)).
    engine::Rect LocalRect() const;

private:
    Sprite() = default;
    std::string m_name;
    std::shared_ptr<const Texture> m_texture;
    PixelRect m_rect;
    SpriteUv m_uv;
    Vector2 m_pivot{0.5f, 0.5f};
    float m_pixelsPerUnit = k_defaultPixelsPerUnit;
};

}  // namespace engine
