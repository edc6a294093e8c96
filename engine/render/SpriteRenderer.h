#pragma once
// Draws one sprite at its object's transform: tinted by a colour, mirrored by the flips (about the
// pivot), optionally stretched to a drawn size, and shaded by the float properties of its material
// ("_isHit", "_isBurnt", "_Grey", see Material.h). The material is shared until GetMaterial() is
// first called, which gives this renderer its own copy so that its flags never show on others.

#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <optional>

namespace engine {

class SpriteRenderer : public RendererComponent {
public:
    // Fields: "sprite" ("sheet#sprite"), "color", "flipX", "flipY", "drawSize", "sortingLayer",
    // "sortingOrder".
    void LoadFields(const FieldReader& fields) override;

    const std::shared_ptr<const Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { m_sprite = std::move(sprite); }
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    bool FlipX() const { return m_flipX; }
    void SetFlipX(bool flip) { m_flipX = flip; }
    bool FlipY() const { return m_flipY; }
    void SetFlipY(bool flip) { m_flipY = flip; }

    // The size drawn in local units: the drawn size when set, else the sprite's own size (zero
    // without a sprite).
    Vector2 Size() const;
    void SetDrawSize(Vector2 size) { m_drawSize = size; }

    const std::shared_ptr<Material>& SharedMaterial() const { return m_material; }
    // Shares `material` (nullptr: the default material); drops this renderer's own copy.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material, copied from the shared one on the first call.
    Material& GetMaterial();
    bool HasOwnMaterial() const { return m_ownMaterial; }

    engine::Bounds WorldBounds() const override;
    void BuildDraw(FrameBuilder& frame) const override;

private:
    std::array<Vector2, 4> LocalCorners() const;
    std::shared_ptr<const Sprite> m_sprite;
    Color m_color = Color::White();
    bool m_flipX = false;
    bool m_flipY = false;
    std::optional<Vector2> m_drawSize;
    std::shared_ptr<Material> m_material = Material::Default();
    bool m_ownMaterial = false;
};

}  // namespace engine
