#include "engine/render/SpriteSheet.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/assets/FieldReader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void Fail(const std::string& file, std::string_view field, std::string_view what) {
    throw AssetError(file, std::string(field), std::string(what));
}

float ReadPositive(const Json& j, const char* key, const std::string& file, std::string_view field) {
    if (!j.contains(key)) Fail(file, field, "missing");
    if (!j[key].is_number()) Fail(file, field, "must be a number");
    const float v = j[key].get<float>();
    if (!(v > 0.0f)) Fail(file, field, "must be above 0");
    return v;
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
    if (!json.is_object()) Fail(file, "", "must be an object");
    for (auto it = json.begin(); it != json.end(); ++it)
        if (it.key() != "kind" && it.key() != "texture" && it.key() != "width" && it.key() != "height" &&
            it.key() != "pixelsPerUnit" && it.key() != "filter" && it.key() != "sprites")
            Fail(file, it.key(), "unknown field");
    if (!json.contains("texture") || !json["texture"].is_string()) Fail(file, "texture", "missing or not a string");
    const int width = static_cast<int>(ReadPositive(json, "width", file, "width"));
    const int height = static_cast<int>(ReadPositive(json, "height", file, "height"));
    const float sheetPpu = json.contains("pixelsPerUnit") ? ReadPositive(json, "pixelsPerUnit", file, "pixelsPerUnit")
                                                          : Sprite::k_defaultPixelsPerUnit;
    const auto folder = std::filesystem::path(file).parent_path();
    const std::string picture = json["texture"].get<std::string>();
    auto texture = Texture::FromFile(picture, (folder / picture).string(), width, height);
    if (json.contains("filter")) {
        const auto& f = json["filter"];
        if (f == "point") texture->SetFilter(FilterMode::Point);
        else if (f == "bilinear") texture->SetFilter(FilterMode::Bilinear);
        else Fail(file, "filter", "must be \"point\" or \"bilinear\"");
    }

    auto sheet = std::make_shared<SpriteSheet>();
    sheet->m_texture = texture;
    if (!json.contains("sprites") || !json["sprites"].is_array()) Fail(file, "sprites", "missing or not an array");
    const auto& sprites = json["sprites"];
    for (size_t i = 0; i < sprites.size(); ++i) {
        const auto& s = sprites[i];
        const std::string at = fmt::format("sprites[{}]", i);
        if (!s.is_object()) Fail(file, at, "must be an object");
        if (!s.contains("name") || !s["name"].is_string()) Fail(file, at + ".name", "missing or not a string");
        const std::string name = s["name"].get<std::string>();
        if (sheet->m_byName.count(name)) Fail(file, at + ".name", "duplicate sprite '" + name + "'");
        const auto& r = s.contains("rect") ? s["rect"] : Json();
        if (!r.is_array() || r.size() != 4 || !std::all_of(r.begin(), r.end(), [](auto& v) { return v.is_number_integer(); }))
            Fail(file, at + ".rect", "must be four integers [x, y, width, height]");
        const PixelRect rect{r[0].get<int>(), r[1].get<int>(), r[2].get<int>(), r[3].get<int>()};
        Vector2 pivot{0.5f, 0.5f};
        if (s.contains("pivot")) {
            const auto& p = s["pivot"];
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
                Fail(file, at + ".pivot", "must be two numbers");
            pivot = {p[0].get<float>(), p[1].get<float>()};
        }
        const float ppu = s.contains("pixelsPerUnit") ? ReadPositive(s, "pixelsPerUnit", file, at + ".pixelsPerUnit") : sheetPpu;
        try {
            sheet->m_sprites.push_back(Sprite::Create(texture, rect, pivot, ppu, name));
        } catch (const std::invalid_argument& e) {
            Fail(file, at + ".rect", e.what());
        }
        sheet->m_byName.emplace(name, sheet->m_sprites.size() - 1);
    }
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
    cache.sheets.emplace(std::string(sheetPath), sheet);
    return sheet;
}

std::shared_ptr<const Sprite> SpriteAssets::GetSprite(std::string_view reference) {
    if (!reference.empty() && reference[0] == '@') reference.remove_prefix(1);
    const auto hash = reference.find('#');
    if (hash == std::string_view::npos)
        throw std::runtime_error(fmt::format("sprite reference '{}' must read \"<sheet>#<sprite>\"", reference));
    auto sheet = Sheet(reference.substr(0, hash));
    auto sprite = sheet->Find(reference.substr(hash + 1));
    if (!sprite) throw std::runtime_error(fmt::format("sprite '{}' does not exist", reference));
    return sprite;
}

std::shared_ptr<const Texture> SpriteAssets::GetTexture(std::string_view sheetPath) {
    return Sheet(sheetPath)->GetTexture();
}

void SpriteAssets::Add(std::string sheetPath, std::shared_ptr<const SpriteSheet> sheet) {
    TheCache().sheets[std::move(sheetPath)] = std::move(sheet);
}

void SpriteAssets::Clear() { TheCache().sheets.clear(); }

bool ReadSpriteField(const FieldReader& fields, std::string_view name, std::shared_ptr<const Sprite>& out) {
    const FieldReader::Json* value = fields.ReadJson(name);
    if (!value) return false;
    if (value->is_null()) {
        out = nullptr;
        return true;
    }
    if (!value->is_string()) fields.Fail(name, "expected a sprite name \"sheet#sprite\" or null");
    try {
        out = SpriteAssets::GetSprite(value->get<std::string>());
    } catch (const AssetError&) {
        throw;
    } catch (const std::exception& e) {
        fields.Fail(name, e.what());
    }
    return true;
}

}  // namespace engine
