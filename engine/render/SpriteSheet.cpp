/*
 * Parses sprite-sheet JSON into a shared texture and its named sprites, and keeps the loaded
 * sheets in one map for the whole process. A reference goes from ReadSpriteField to GetSprite,
 * which splits it, then to Sheet, which loads on the first request, and last to Find. Errors
 * travel back the same way and are reported against the field that held the reference.
 */
#include "engine/render/SpriteSheet.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/assets/FieldReader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <vector>

namespace engine {

// This specialization must be declared before the first Read of a FilterMode, since C++ does not
// allow specializing a template after its implicit instantiation.
template <>
struct EnumNames<FilterMode> {
    static constexpr EnumName<FilterMode> k_names[] = {{"point", FilterMode::Point}, {"bilinear", FilterMode::Bilinear}};
};

namespace {

using Json = nlohmann::ordered_json;

int ReadPixels(const FieldReader& f, std::string_view name) {
    int pixels = 0;
    f.ReadRequired(name, pixels);
    if (pixels <= 0) f.Fail(name, fmt::format("must be above 0, got {}", pixels));
    return pixels;
}

float ReadDensity(const FieldReader& f, float fallback) {
    float ppu = fallback;
    // Written as !(ppu > 0) so that NaN is refused as well as zero and negatives. The fallback
    // chain is the sprite's value, then the sheet's, then Sprite::k_defaultPixelsPerUnit.
    if (f.Read("pixelsPerUnit", ppu) && !(ppu > 0.0f)) f.Fail("pixelsPerUnit", fmt::format("must be above 0, got {}", ppu));
    return ppu;
}

using SpriteIndex = std::map<std::string, size_t, std::less<>>;

// Hands the sprite's name back through `name` so that Parse can index it; `known` holds the
// sprites read before this one, so the second of two equal names is the one reported.
std::shared_ptr<const Sprite> ReadSprite(const FieldReader& f, const std::shared_ptr<Texture>& texture, float sheetPpu,
                                         const SpriteIndex& known, std::string& name) {
    f.ReadRequired("name", name);
    if (known.count(name)) f.Fail("name", "duplicate sprite '" + name + "'");
    std::vector<int> r;
    f.ReadRequired("rect", r);
    if (r.size() != 4) f.Fail("rect", fmt::format("expected [x, y, width, height], got an array of {}", r.size()));
    Vector2 pivot{0.5f, 0.5f};
    f.Read("pivot", pivot);
    const float ppu = ReadDensity(f, sheetPpu);
    // Has to follow the last read of the item, or an optional field such as "pivot" would count as
    // unknown.
    f.RefuseUnread();
    try {
        return Sprite::Create(texture, PixelRect{r[0], r[1], r[2], r[3]}, pivot, ppu, name);
    } catch (const std::invalid_argument& e) {
        // Sprite::Create reports bad input without knowing the document, so its message is raised
        // again against the "rect" field.
        f.Fail("rect", e.what());
    }
}

struct Cache {
    std::map<std::string, std::shared_ptr<const SpriteSheet>, std::less<>> sheets;
};
Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

std::shared_ptr<const SpriteSheet> SpriteSheet::Parse(const Json& json, const std::string& file) {
    auto sheet = std::make_shared<SpriteSheet>();
    FieldReader::ReadTopLevel(json, file, [&](const FieldReader& top) {
        // The value is not used here; reading it keeps RefuseUnread from rejecting the field.
        top.ReadJson("kind");
        std::string picture;
        top.ReadRequired("texture", picture);
        const int width = ReadPixels(top, "width");
        const int height = ReadPixels(top, "height");
        const float sheetPpu = ReadDensity(top, Sprite::k_defaultPixelsPerUnit);
        FilterMode filter = FilterMode::Point;
        // Remembers whether the field was present, so that the texture's own default filter stays
        // when it was not.
        const bool filtered = top.Read("filter", filter);
        const std::vector<FieldReader> sprites = top.Items("sprites");
        top.RefuseUnread();
        if (!top.Has("sprites")) top.Fail("sprites", "missing required field");

        const auto folder = std::filesystem::path(file).parent_path();
        // The picture is looked up beside the sheet: "tiles.png" in a sheet under sprites/ becomes
        // sprites/tiles.png, while the texture's name stays "tiles.png".
        auto texture = Texture::FromFile(picture, (folder / picture).string(), width, height);
        if (filtered) texture->SetFilter(filter);
        sheet->m_texture = texture;
        for (const FieldReader& item : sprites) {
            std::string name;
            sheet->m_sprites.push_back(ReadSprite(item, texture, sheetPpu, sheet->m_byName, name));
            // Runs after push_back, so size() - 1 is the new sprite's index: 0 for the first. Find
            // relies on m_byName and m_sprites growing together.
            sheet->m_byName.emplace(std::move(name), sheet->m_sprites.size() - 1);
        }
    });
    return sheet;
}

std::shared_ptr<const Sprite> SpriteSheet::Find(std::string_view name) const {
    const auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : m_sprites[it->second];
}

std::shared_ptr<const SpriteSheet> SpriteAssets::Sheet(std::string_view sheetPath) {
    auto& cache = TheCache();
    if (auto it = cache.sheets.find(sheetPath); it != cache.sheets.end()) return it->second;
    const Json document = Assets::ReadDocument(sheetPath, "spritesheet");
    auto sheet = SpriteSheet::Parse(document, Assets::FilePath(sheetPath));
    // Stored only after Parse has succeeded, so a sheet that failed to load is tried again on the
    // next request.
    cache.sheets.emplace(std::string(sheetPath), sheet);
    return sheet;
}

std::shared_ptr<const Sprite> SpriteAssets::GetSprite(std::string_view reference) {
    if (!reference.empty() && reference[0] == '@') reference.remove_prefix(1);
    const auto hash = reference.find('#');
    if (hash == std::string_view::npos)
        throw std::runtime_error(fmt::format("sprite reference '{}' must read \"<sheet>#<sprite>\"", reference));
    // "@sprites/tiles#dirt_0" loses its '@' and splits at the first '#' into "sprites/tiles" and
    // "dirt_0"; any later '#' belongs to the sprite's name.
    auto sheet = Sheet(reference.substr(0, hash));
    auto sprite = sheet->Find(reference.substr(hash + 1));
    if (!sprite) throw std::runtime_error(fmt::format("sprite '{}' does not exist", reference));
    return sprite;
}

std::shared_ptr<const Texture> SpriteAssets::GetTexture(std::string_view sheetPath) {
    return Sheet(sheetPath)->GetTexture();
}

// Replaces a sheet already cached under this path. Sprites handed out earlier stay alive through
// their own shared pointers but still come from the old sheet.
void SpriteAssets::Add(std::string sheetPath, std::shared_ptr<const SpriteSheet> sheet) {
    TheCache().sheets[std::move(sheetPath)] = std::move(sheet);
}

void SpriteAssets::Clear() { TheCache().sheets.clear(); }

bool ReadSpriteField(const FieldReader& fields, std::string_view name, std::shared_ptr<const Sprite>& out) {
    const FieldReader::Json* value = fields.ReadJson(name);
    // An absent field leaves `out` as it was, whereas an explicit null clears it and counts as
    // present.
    if (!value) return false;
    if (value->is_null()) {
        out = nullptr;
        return true;
    }
    if (!value->is_string()) fields.Fail(name, "expected a sprite name \"sheet#sprite\" or null");
    const auto& reference = value->get_ref<const std::string&>();
    try {
        out = SpriteAssets::GetSprite(reference);
    } catch (const AssetError& e) {
        // As for other asset references: the sheet's own error, inside one naming this field.
        fields.Fail(name, fmt::format("cannot load \"{}\": {}", reference, e.what()));
    } catch (const std::exception& e) {
        fields.Fail(name, e.what());
    }
    return true;
}

}  // namespace engine
