#pragma once
// The marker where the level root creates the miner; a level scene holds one. Its marker sprite
// helps placing it in the scene and is hidden as soon as the level runs.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

class PlayerSpawn : public engine::Component {
public:
    // Fields: "m_sprite" (optional, the marker's SpriteRenderer).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnCreated() override;

private:
    engine::Ref<engine::SpriteRenderer> m_sprite;
};
