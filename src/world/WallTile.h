#pragma once
// A wall tile that alternates four sprites over the grid by the parity of the cell, so that large
// walls of one material do not show a repeating picture. The x parity picks the top or bottom
// pair and the y parity the left or right sprite of the pair:
//   x even, y even: m_topLeft      x even, y odd: m_topRight
//   x odd,  y even: m_bottomLeft   x odd,  y odd: m_bottomRight
// Fields: the four sprites (required, "sheet#sprite") and the plain tile's fields.

#include "src/world/TileAsset.h"

#include <memory>

namespace Orvane::Environment {

class WallTile : public TileAsset {
public:
    void LoadFields(const engine::FieldReader& fields) override;
    std::shared_ptr<const engine::Sprite> GetSprite(engine::Vector2Int cell) const override;

    void SetSprites(std::shared_ptr<const engine::Sprite> topLeft, std::shared_ptr<const engine::Sprite> topRight,
                    std::shared_ptr<const engine::Sprite> bottomLeft, std::shared_ptr<const engine::Sprite> bottomRight);

private:
    std::shared_ptr<const engine::Sprite> m_topLeft;
    std::shared_ptr<const engine::Sprite> m_topRight;
    std::shared_ptr<const engine::Sprite> m_bottomLeft;
    std::shared_ptr<const engine::Sprite> m_bottomRight;
};

}  // namespace Orvane::Environment
