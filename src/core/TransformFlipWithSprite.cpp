/*
 * Copies a sprite's horizontal flip to the sign of the object's local x scale, writing only when
 * the flip differs from the one last applied.
 */
#include "src/core/TransformFlipWithSprite.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"

void TransformFlipWithSprite::LoadFields(const engine::FieldReader& f) { f.Read("m_spriteRenderer", m_spriteRenderer); }

void TransformFlipWithSprite::OnCreated() {
    if (!m_spriteRenderer) {
        SetEnabled(false);
        return;
    }
    m_originalXValue = GetTransform().LocalScale().x;
}

void TransformFlipWithSprite::OnFrame() {
    const engine::SpriteRenderer* sprite = m_spriteRenderer.Get();
    if (!sprite) return;
    // Only the flip at frame time counts: flipping back and forth within a frame changes nothing.
    const bool flipped = sprite->FlipX();
    if (flipped == m_previousFlipX) return;
    engine::Vector3 scale = GetTransform().LocalScale();
    // Built from the recorded value, not the current one: 1.5 gives -1.5 when flipped and 1.5
    // again afterwards.
    scale.x = flipped ? -m_originalXValue : m_originalXValue;
    GetTransform().SetLocalScale(scale);
    m_previousFlipX = flipped;
}
