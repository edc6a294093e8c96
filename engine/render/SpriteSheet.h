#pragma once
// Sprite sheets: one PNG under assets/sprites/ with a JSON file beside it that names its sprites.
//
//   { "kind": "spritesheet", "texture": "tiles.png", "width": 256, "height": 128, "pixelsPerUnit": 32, "filter": "point",
//     "sprites": [ { "name": "dirt_0", "rect": [0, 0, 32, 32], "pivot": [0.5, 0.5] }, ... ] }
//
// "rect" is x, y, width, height in pixels from the picture's top-left corner; "pivot" is 0..1 from
// the rectangle's bottom-left corner (default the centre); a sprite may override "pixelsPerUnit".
// The texture's size comes from the JSON so that the headless mode never opens the picture.
//
// A sprite is named by "<sheet path>#<sprite name>", the sheet path being relative to the assets
// folder without extension: "sprites/tiles#dirt_0". A sheet's path alone names its whole texture.

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FieldReader;

// Reads a sprite field written as "sheet#sprite" (a leading '@' is allowed) or null; a missing
// sprite or a sheet that cannot be loaded stops the load naming the field. Returns whether the
// field was present.
bool ReadSpriteField(const FieldReader& fields, std::string_view name, std::shared_ptr<const Sprite>& out);

class SpriteSheet {
public:
    // Reads a sheet; `file` names it in error messages and locates the picture (same folder).
    // Throws AssetError naming the file and the field on bad input (the field reader's rules).
    static std::shared_ptr<const SpriteSheet> Parse(const nlohmann::ordered_json& json, const std::string& file);

    const std::shared_ptr<const Texture>& GetTexture() const { return m_texture; }
    // nullptr when the sheet has no sprite of this name.
    std::shared_ptr<const Sprite> Find(std::string_view name) const;
    const std::vector<std::shared_ptr<const Sprite>>& Sprites() const { return m_sprites; }

private:
    std::shared_ptr<const Texture> m_texture;
    std::vector<std::shared_ptr<const Sprite>> m_sprites;
    std::map<std::string, size_t, std::less<>> m_byName;
};

// The process-wide cache of loaded sheets, by asset path.
class SpriteAssets {
public:
    // Sheets are asset files (Assets::ReadDocument, kind "spritesheet"). These throw AssetError for
    // a bad sheet and std::runtime_error naming the reference for a missing sprite. A sprite
    // reference may start with '@', as asset references do in documents.
    static std::shared_ptr<const SpriteSheet> Sheet(std::string_view sheetPath);
    static std::shared_ptr<const Sprite> GetSprite(std::string_view reference);
    static std::shared_ptr<const Texture> GetTexture(std::string_view sheetPath);
    // Makes a sheet made in memory (tests, generated content) answer for `sheetPath`.
    static void Add(std::string sheetPath, std::shared_ptr<const SpriteSheet> sheet);
    static void Clear();
};

}  // namespace engine
