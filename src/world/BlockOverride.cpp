/*
 * Turns the area of a collider into a map of forced wall types. The collider's bounds give the
 * candidate cells, and IsBlockInside keeps those whose centre the shape itself overlaps.
 * SetSurface and OnCreated run the same step that makes the shape a trigger and changes its
 * object's layer.
 */
#include "src/world/BlockOverride.h"

#include "src/world/Cells.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"

#include <cmath>

namespace Orvane::Environment::Modifier {

namespace {
constexpr const char* k_modifierLayer = "Modifiers";
}

BlockMap BlockOverride::GetBlockModified() const {
    BlockMap cells;
    const engine::Collider2D* surface = m_surface.Get();
    if (!surface) return cells;
    const engine::Bounds2D bounds = surface->Bounds();
    const engine::Vector2 c = bounds.Center();
    const engine::Vector2 e = bounds.Extents();
    // Rounding outwards with an exclusive upper end covers partly touched cells: bounds from 1.2
    // to 3.5 try cells 1, 2 and 3.
    const int x0 = static_cast<int>(std::floor(c.x - e.x));
    const int x1 = static_cast<int>(std::ceil(c.x + e.x));
    const int y0 = static_cast<int>(std::floor(c.y - e.y));
    const int y1 = static_cast<int>(std::ceil(c.y + e.y));
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y)
            if (IsBlockInside({x, y})) cells.emplace(engine::Vector2Int{x, y}, m_wallType);
    return cells;
}

bool BlockOverride::IsBlockInside(engine::Vector2Int cell) const {
    const engine::Collider2D* surface = m_surface.Get();
    return surface && surface->OverlapPoint(CellCentre(cell));
}

void BlockOverride::SetSurface(engine::Collider2D* surface) {
    m_surface = engine::Ref<engine::Collider2D>(surface);
    KeepSurfaceOutOfQueries();
}

void BlockOverride::OnCreated() { KeepSurfaceOutOfQueries(); }

void BlockOverride::KeepSurfaceOutOfQueries() {
    engine::Collider2D* surface = m_surface.Get();
    if (!surface) return;
    surface->SetIsTrigger(true);
    // A negative result counts as an unknown layer name; the object then keeps its layer and just
    // the trigger flag is set.
    if (const int layer = engine::Layers::NameToLayer(k_modifierLayer); layer >= 0) surface->GetObject().SetLayer(layer);
}

void BlockOverride::LoadFields(const engine::FieldReader& f) {
    f.Read("m_surface", m_surface);
    f.Read("m_wallType", m_wallType);
}

}  // namespace Orvane::Environment::Modifier
