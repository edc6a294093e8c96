#pragma once
// Paints one byte layer of the level into a tilemap, cell (x, y) of the grid into tilemap cell
// (x, y): the tile of a cell is the entry of its value in the tile list, and an empty entry clears
// the cell. It also animates single tiles when their block is hit: a bump (the tile jumps away from
// the hitter and back) or a pulse (the tile swells and shrinks about its centre). A cell has at
// most one animation at a time; a second one asked for meanwhile is ignored. Animations run on
// scaled time, so they stand still while the game is paused, and always give the cell back the
// transform it had when they began.
//
// Fields: "m_tilemap" ({"component": "...", "type": "Tilemap"}) and "m_tiles" ("@data/tiles/...",
// a TileListSO), both required.

#include "src/world/TileListSO.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Tile.h"
#include "engine/render/Tilemap.h"

#include <memory>
#include <vector>

namespace Orvane::Environment {

class EnvironmentLayer;

class TilemapViewer : public engine::Component {
public:
    void LoadFields(const engine::FieldReader& fields) override;

    // Every cell of the layer, x outer, y inner.
    void PaintAllTiles(const EnvironmentLayer& layer);
    // A value without an entry in the tile list clears the cell and is logged as an error.
    void PaintSingleTile(const EnvironmentLayer& layer, engine::Vector2Int cell);
    // Moves the cell's tile `distance` along the direction snapped to an axis over half the
    // duration and back over the other half. Nothing happens for an empty cell, a cell already
    // animating, or a direction too short to point anywhere.
    void BumpTile(engine::Vector2Int cell, engine::Vector3 direction, float distance, float duration);
    // Scales the cell's tile about its centre from 1 up to pulseScale over the first half of the
    // duration and back over the second.
    void PulseTile(engine::Vector2Int cell, float pulseScale, float pulseDuration);
    // Removes every tile of the tilemap.
    void Clear();

    // The axis (up, down, left, right, tried in that order) closest to the direction; an exact
    // diagonal gives the vertical axis. A direction of length 1e-5 or less gives the zero vector.
    static engine::Vector3 SnapToCardinalDirection(engine::Vector3 direction);

    engine::Tilemap* Tilemap() const { return m_tilemap.Get(); }
    void SetTilemap(engine::Tilemap* tilemap) { m_tilemap.Reset(tilemap); }
    const std::vector<std::shared_ptr<const engine::Tile>>& Tiles() const { return m_tiles; }
    void SetTiles(std::vector<std::shared_ptr<const engine::Tile>> tiles) { m_tiles = std::move(tiles); }
    bool IsInHitAnimation(engine::Vector2Int cell) const;

protected:
    // A routine stops with its object: the cells it was moving get their transforms back.
    void OnDisabled() override;

private:
    engine::Routine BumpAnimation(engine::Vector2Int cell, engine::Vector3 direction, float distance, float duration);
    engine::Routine PulseAnimation(engine::Vector2Int cell, float pulseScale, float pulseDuration);
    void BeginAnimation(engine::Vector2Int cell, const engine::Matrix2D& saved);
    void EndAnimation(engine::Vector2Int cell);
    void PaintCell(const EnvironmentLayer& layer, engine::Vector2Int cell, engine::Tilemap& tilemap);

    engine::Ref<engine::Tilemap> m_tilemap;
    std::vector<std::shared_ptr<const engine::Tile>> m_tiles;
    std::vector<engine::Vector2Int> m_inHitAnimation;
    // The transform each animating cell had when its animation began, in the same order.
    std::vector<engine::Matrix2D> m_savedTransforms;
    // A missing tile-list entry is reported once per viewer, not once per cell.
    bool m_reportedMissingTile = false;
};

}  // namespace Orvane::Environment
