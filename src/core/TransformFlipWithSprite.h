#pragma once
// Mirrors its object with a sprite: when the sprite's horizontal flip changes, the object's local
// x scale changes sign, so colliders, effects and child sprites under it mirror too. Without a
// sprite it switches itself off.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

class TransformFlipWithSprite : public engine::Component {
public:
    // Fields: "m_spriteRenderer" (the SpriteRenderer to follow).
    void LoadFields(const engine::FieldReader& f) override;
    void SetSprite(engine::SpriteRenderer* sprite) { m_spriteRenderer = sprite; }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
    bool m_previousFlipX = false;
    float m_originalXValue = 1.0f;
};
