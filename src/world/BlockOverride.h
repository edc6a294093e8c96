#pragma once
// Forces one wall type on every cell whose centre lies inside a collider shape drawn in the scene.
// The shape is only an area: on creation it is made a trigger on the "Modifiers" layer, which no
// gameplay mask names, so neither mask queries nor a collider's own-shape overlap can meet it.

#include "src/world/EnviroModifier.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"

namespace Orvane::Environment::Modifier {

class BlockOverride : public EnviroModifier {
public:
    // Empty without a shape; otherwise the cells of the shape's bounds whose centre it contains,
    // x outer and y inner, each with m_wallType.
    BlockMap GetBlockModified() const override;

    void SetSurface(engine::Collider2D* surface);
    void SetWallType(WallType type) { m_wallType = type; }

    // Fields: m_surface (a collider reference), m_wallType.
    void LoadFields(const engine::FieldReader& f) override;

protected:
    bool IsBlockInside(engine::Vector2Int cell) const override;
    void OnCreated() override;

private:
    void KeepSurfaceOutOfQueries();

    engine::Ref<engine::Collider2D> m_surface;
    WallType m_wallType = WallType::None;
};

}  // namespace Orvane::Environment::Modifier
