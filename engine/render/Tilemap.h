#pragma once
// A grid of tiles on its object: one tile per cell, square cells of one unit, cell (0, 0) with its
// bottom-left corner at the object's origin, so that in an unmoved tilemap cell (x, y) covers the
// world square from (x, y) to (x + 1, y + 1). Each cell also has a colour and a transform matrix.
//
// Cell transform convention: a tile's sprite is placed with its pivot on the cell's centre, and the
// cell's matrix maps the sprite's points (in cell units, around that centre) before they are put
// in place: world = objectMatrix × (cell + (0.5, 0.5) + cellMatrix × spritePoint). A pure translation
// by (0.25, 0) thus draws the tile a quarter of a cell to the right. Setting a tile gives the cell the
// tile's colour and transform; the transform and colour of an empty cell cannot be set.
//
// Drawing: cells are grouped in chunks of k_chunkSize × k_chunkSize; the SDL backend caches each
// chunk in a texture and redraws it only when one of its cells changed (a version number per
// chunk). Cells with a moved tile, or whose sprite spills out of the cell, are drawn one by one on
// top of their chunk, so a bumping tile never invalidates the cache every frame.

#include "engine/core/Math.h"
#include "engine/physics/ITileGrid.h"
#include "engine/render/Color.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/Tile.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

namespace engine {

class Tilemap : public RendererComponent, public ITileGrid {
public:
    static constexpr int k_chunkSize = 16;

    // What a painted cell holds: its tile and what was computed from it when it was set.
    struct Cell {
        std::shared_ptr<const Tile> tile;
        std::shared_ptr<const Sprite> sprite;
        Color color = Color::White();
        Matrix2D transform{};
        TileColliderType collider = TileColliderType::None;
    };

    // Fields: "color", "sortingLayer", "sortingOrder" (tiles are painted by code).
    // Fields: "color", the renderer's sorting fields, and optionally hand-painted cells ("palette"
    // of one-character keys naming sprites, "rows" of those characters, top row first).
    void LoadFields(const FieldReader& fields) override;

    // nullptr clears the cell.
    void SetTile(Vector2Int cell, std::shared_ptr<const Tile> tile);
    std::shared_ptr<const Tile> GetTile(Vector2Int cell) const;
    bool HasTile(Vector2Int cell) const override;
    // The sprite the cell shows (computed by its tile when it was set); nullptr when empty.
    std::shared_ptr<const Sprite> GetSprite(Vector2Int cell) const;
    void ClearAllTiles();
    size_t TileCount() const { return m_tileCount; }

    // Ignored on an empty cell; identity for an empty cell.
    void SetTransformMatrix(Vector2Int cell, const Matrix2D& matrix);
    Matrix2D GetTransformMatrix(Vector2Int cell) const;
    void SetCellColor(Vector2Int cell, Color color);
    Color GetCellColor(Vector2Int cell) const;

    // A tint over the whole tilemap.
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }

    // Grid geometry in world space (the object's transform applies).
    Vector3 CellToWorld(Vector2Int cell) const;        // the cell's bottom-left corner
    Vector3 GetCellCenterWorld(Vector2Int cell) const;
    Vector2Int WorldToCell(Vector3 world) const;
    // The smallest range holding every painted cell; empty when no cell holds a tile.
    CellRange CellBounds() const override;

    engine::Bounds WorldBounds() const override;
    void BuildDraw(FrameBuilder& frame) const override;

    // For the backends: the cells of a chunk that belong in its cached texture, in cell order, and
    // the chunk's content version (0 for a chunk that never held a tile).
    void ForEachCachedCell(Vector2Int chunk, const std::function<void(Vector2Int, const Cell&)>& visit) const;
    uint64_t ChunkVersion(Vector2Int chunk) const;
    static Vector2Int ChunkOf(Vector2Int cell);

protected:
    void OnRendererDisabled() override;

private:
    struct Chunk {
        std::array<Cell, k_chunkSize * k_chunkSize> cells;
        int count = 0;
        uint64_t version = 0;
    };
    void LoadPaintedCells(const FieldReader& fields);
    static int IndexInChunk(Vector2Int cell);
    const Cell* Find(Vector2Int cell) const;
    Cell* Find(Vector2Int cell);
    void Touch(Vector2Int cell);
    // Keep the painted range up to date as cells fill and empty; a cell leaving the range's edge
    // marks it for a rescan at the next query.
    void GrowRange(Vector2Int cell);
    void ShrinkRange(Vector2Int cell);
    void UpdateSingle(Vector2Int cell, const Cell& c);
    void DrawCell(FrameBuilder& frame, const Matrix2D& object, Vector2Int cell, const Cell& c) const;

    std::unordered_map<Vector2Int, Chunk> m_chunks;
    // The chunk that the last lookup found: queries walk neighbouring cells, mostly of one chunk.
    // Chunks are only ever added (their addresses stay put) or all cleared, which forgets it.
    // Main thread only, as every use of a tilemap.
    mutable const Chunk* m_lastChunk = nullptr;
    mutable Vector2Int m_lastChunkKey{};
    // Cells drawn one by one (moved or oversized tiles), ordered for a stable drawing order.
    std::set<std::pair<int32_t, int32_t>> m_singles;
    size_t m_tileCount = 0;
    Color m_color = Color::White();
    mutable bool m_rangeDirty = false;
    mutable CellRange m_range{};  // exact unless m_rangeDirty
};

}  // namespace engine
