/*
 * Reads the salt and the fallback identifier from the settings document and refuses anything that
 * departs from the expected shape. Load fetches the parsed document and FromJson checks it field
 * by field, throwing an AssetError at the first mismatch, so a SaveSettings that is returned has
 * passed every check.
 */
#include "src/save/SaveSettings.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <string_view>

namespace SaveSensitive {
namespace {

// One character but three bytes in UTF-8, which is why the salt's length cannot be taken from
// size().
constexpr std::string_view k_euro = "\xE2\x82\xAC";

bool IsAsciiLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Counts characters, or returns -1 at the first one outside the salt's alphabet.
int CountSaltCharacters(std::string_view text) {
    // The loop advances the count by one per character and `i` by that character's bytes: "a€7"
    // takes steps of 1, 3 and 1 and counts 3.
    int count = 0;
    for (size_t i = 0; i < text.size(); ++count) {
        if (IsAsciiLetterOrDigit(text[i])) {
            ++i;
        } else if (text.substr(i, k_euro.size()) == k_euro) {
            i += k_euro.size();
        } else {
            return -1;
        }
    }
    return count;
}

std::string ReadText(const nlohmann::ordered_json& document, const std::string& file, const char* field) {
    const auto it = document.find(field);
    if (it == document.end()) throw engine::AssetError(file, field, "missing required field");
    if (!it->is_string()) throw engine::AssetError(file, field, "expected a string");
    return it->get<std::string>();
}

}  // namespace

SaveSettings SaveSettings::Load() {
    return FromJson(engine::Assets::ReadDocument(k_assetPath, "save"), engine::Assets::FilePath(k_assetPath));
}

SaveSettings SaveSettings::FromJson(const nlohmann::ordered_json& document, const std::string& file) {
    if (!document.is_object()) throw engine::AssetError(file, "", "expected a JSON object at the top level");
    // A misspelt name is reported as unknown here, before the field it was meant for is reported
    // as missing. "kind" is accepted but not read in this function.
    for (const auto& [key, value] : document.items()) {
        if (key != "kind" && key != "salt" && key != "fallbackIdentifier")
            throw engine::AssetError(file, key, "unknown field");
    }

    SaveSettings settings;
    settings.Salt = ReadText(document, file, "salt");
    // -1 never equals the expected length, so a foreign character and a wrong count end in the
    // same error.
    if (CountSaltCharacters(settings.Salt) != k_saltLength)
        throw engine::AssetError(file, "salt", fmt::format("expected {} characters, each an ASCII letter, a digit or '€'", k_saltLength));

    settings.FallbackIdentifier = ReadText(document, file, "fallbackIdentifier");
    // Bytes can stand for characters here: the loop below admits only ASCII, one byte each.
    bool shaped = settings.FallbackIdentifier.size() == static_cast<size_t>(k_fallbackIdentifierLength);
    for (char c : settings.FallbackIdentifier) shaped = shaped && ((c >= 'a' && c <= 'z') || c == '-');
    if (!shaped)
        throw engine::AssetError(file, "fallbackIdentifier",
                                 fmt::format("expected {} characters, each 'a' to 'z' or '-'", k_fallbackIdentifierLength));
    return settings;
}

}  // namespace SaveSensitive
