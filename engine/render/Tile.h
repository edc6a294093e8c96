#pragma once
// A tile: what a tilemap cell shows. The plain tile has one sprite, a colour, a transform and a
// collision kind; subclasses compute the sprite from the cell (a wall that alternates four pictures
// over the grid, say) by overriding GetSprite. Tiles are shared assets: one tile fills many cells.

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>

namespace engine {

enum class TileColliderType { None, Sprite, Grid };

class Tile {
public:
    Tile() = default;
    explicit Tile(std::shared_ptr<const Sprite> sprite) : m_sprite(std::move(sprite)) {}
    virtual ~Tile() = default;

    // The sprite that `cell` shows; the plain tile shows its own sprite everywhere.
    virtual std::shared_ptr<const Sprite> GetSprite(Vector2Int cell) const;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::shared_ptr<const Sprite>& BaseSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { m_sprite = std::move(sprite); }
    Color GetColor() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    // The transform a cell takes when this tile is set in it (see Tilemap for its convention).
    const Matrix2D& Transform() const { return m_transform; }
    void SetTransform(const Matrix2D& m) { m_transform = m; }
    TileColliderType ColliderType() const { return m_collider; }
    void SetColliderType(TileColliderType type) { m_collider = type; }

private:
    std::string m_name;
    std::shared_ptr<const Sprite> m_sprite;
    Color m_color = Color::White();
    Matrix2D m_transform{};
    TileColliderType m_collider = TileColliderType::Grid;
};

}  // namespace engine
