/*
 * Turns a sprite, its pivot and its flips into four corners that serve both the culling box and
 * the drawn quad. LocalCorners works in local space, and WorldBounds and BuildDraw each put its
 * result through the object's matrix, so a change there moves both together.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/RenderFrame.h"

namespace engine {

void SpriteRenderer::LoadFields(const FieldReader& fields) {
    ReadSpriteField(fields, "sprite", m_sprite);
    fields.Read("color", m_color);
    fields.Read("flipX", m_flipX);
    fields.Read("flipY", m_flipY);
    Vector2 size;
    // Read through a temporary, so an absent field leaves m_drawSize empty and the size keeps
    // following the sprite.
    if (fields.Read("drawSize", size)) m_drawSize = size;
    LoadRendererFields(fields);
}

Vector2 SpriteRenderer::Size() const {
    if (m_drawSize) return *m_drawSize;
    return m_sprite ? m_sprite->Size() : Vector2{};
}

void SpriteRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // Replacing null lets GetMaterial and BuildDraw dereference m_material without a check.
    m_material = material ? std::move(material) : Material::Default();
    m_ownMaterial = false;
}

// The returned reference is to the copy held in m_material, so do not keep it across
// SetSharedMaterial.
Material& SpriteRenderer::GetMaterial() {
    if (!m_ownMaterial) {
        m_material = m_material->Clone();
        m_ownMaterial = true;
    }
    return *m_material;
}

std::array<Vector2, 4> SpriteRenderer::LocalCorners() const {
    const Vector2 size = Size();
    const Vector2 pivot = m_sprite ? m_sprite->Pivot() : Vector2{0.5f, 0.5f};
    // Width 2 with pivot.x 0.25 gives x from -0.5 to 1.5; flipped, from 0.5 to -1.5.
    float x0 = -pivot.x * size.x, x1 = x0 + size.x;
    float y0 = -pivot.y * size.y, y1 = y0 + size.y;
    // A flip mirrors about the pivot; the corner order stays bottom-left first so that the texture
    // coordinates follow the mirror.
    if (m_flipX) { x0 = -x0; x1 = -x1; }
    if (m_flipY) { y0 = -y0; y1 = -y1; }
    return {Vector2{x0, y0}, Vector2{x1, y0}, Vector2{x1, y1}, Vector2{x0, y1}};
}

Bounds SpriteRenderer::WorldBounds() const {
    const Transform& t = GetTransform();
    const Vector3 pos = t.Position();
    if (!m_sprite) return Bounds::FromPoint(pos);
    const Matrix2D m = t.LocalToWorldMatrix();
    const auto corners = LocalCorners();
    Bounds b = Bounds::FromPoint({m.MultiplyPoint(corners[0]), pos.z});
    // Under rotation any corner can be the outermost, so all four are added.
    for (size_t i = 1; i < 4; ++i) b.Encapsulate({m.MultiplyPoint(corners[i]), pos.z});
    return b;
}

void SpriteRenderer::BuildDraw(FrameBuilder& frame) const {
    if (!m_sprite || m_color.a <= 0.0f) return;
    const Matrix2D m = GetTransform().LocalToWorldMatrix();
    auto corners = LocalCorners();
    for (auto& c : corners) c = m.MultiplyPoint(c);
    const SpriteUv& uv = m_sprite->Uv();
    frame.AddQuad(m_sprite->GetTexture(), corners, uv.uv0, uv.uv1, m_color, MaterialEffect::From(*m_material));
}

}  // namespace engine
