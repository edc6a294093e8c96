#pragma once
// The two fixed inputs of the save key besides the device id, read from config/save.json: the salt
// and the identifier used on devices that report none. A save can only be read back with the values
// it was written with, so the file is checked strictly and its values must never change.

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace SaveSensitive {

struct SaveSettings {
    static constexpr const char* k_assetPath = "config/save";
    static constexpr int k_saltLength = 21;                // characters: ASCII letters, digits, '€'
    static constexpr int k_fallbackIdentifierLength = 18;  // characters: 'a'..'z' and '-'

    std::string Salt;                // UTF-8
    std::string FallbackIdentifier;

    // Reads the game's settings file. Throws engine::AssetError naming the file and the field.
    static SaveSettings Load();
    // Checks and reads an already parsed document; `file` names it in errors.
    static SaveSettings FromJson(const nlohmann::ordered_json& document, const std::string& file);
};

}  // namespace SaveSensitive
