/*
 * Joins the save's three layers: the values as JSON text, the encryption of that text and the file
 * in the data folder. Save runs Encode, Encrypt and Write in turn; Load reads the file, decrypts
 * it and passes the text to Decode. Both catch standard exceptions and turn them into a failed
 * result, so callers go by the return value. MoveAside is a separate step that a caller must take
 * before Save if the old file is to be kept.
 */
#include "src/save/SaveUtility.h"

#include "engine/core/JsonInt.h"
#include "engine/core/Log.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <exception>

namespace SaveSensitive {
namespace {

namespace fs = std::filesystem;

// These names are the file format: Encode writes them and Decode looks them up, so renaming one
// makes that member of existing saves read as 0.
constexpr const char* k_fieldNames[] = {"DiamondAmount", "Progression", "MetaShopProgression"};
constexpr int k_maxAsideFiles = 1000;

// Serves the warning in Decode, after JsonInt32 has turned the value down; an integer that gets
// this far is therefore described as out of range.
const char* Describe(const nlohmann::json& value) {
    if (value.is_number_integer()) return "an integer outside the 32-bit range";
    if (value.is_number_float()) return "a number with a fraction or an exponent";
    if (value.is_string()) return "a string";
    if (value.is_boolean()) return "a boolean";
    if (value.is_null()) return "null";
    if (value.is_array()) return "an array";
    return "an object";
}

}  // namespace

fs::path SaveUtility::Path() { return engine::DataFolder::Path() / k_fileName; }

fs::path SaveUtility::TempPath() { return engine::Files::TempPathFor(Path()); }

bool SaveUtility::Write(std::span<const uint8_t> bytes) {
    const fs::path target = Path();
    std::string error;
    // Mode 0600 gives read and write access to the file's owner and none to others.
    if (!engine::Files::Replace(target, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, fs::perms(0600), error)) {
        engine::Log::Error("cannot save {}: {}", target.string(), error);
        return false;
    }
    return true;
}

bool SaveUtility::MoveAside() {
    const fs::path target = Path();
    // Nothing to move counts as success, so the caller can go on and write.
    if (!engine::Files::Exists(target)) return true;
    // Takes the first free number: with .unreadable-1 and .unreadable-2 present the file becomes
    // .unreadable-3. Earlier copies are not overwritten, and after 1000 of them the move is
    // refused.
    for (int n = 1; n <= k_maxAsideFiles; ++n) {
        fs::path aside = target;
        aside += fmt::format(".unreadable-{}", n);
        if (engine::Files::Exists(aside)) continue;
        std::string error;
        // A failed rename ends the search at once instead of trying the next number.
        if (!engine::Files::Rename(target, aside, error)) {
            engine::Log::Error("{}: cannot keep the unreadable save as {}: {}", target.string(), aside.filename().string(),
                               error);
            return false;
        }
        engine::Log::Warning("{}: the unreadable save was kept as {}", target.string(), aside.filename().string());
        return true;
    }
    engine::Log::Error("{}: cannot keep the unreadable save: {} earlier ones are already kept", target.string(),
                       k_maxAsideFiles);
    return false;
}

// Doubled braces print as single ones, giving for example
// {"DiamondAmount":5,"Progression":2,"MetaShopProgression":0}. The values are plain integers, so
// nothing needs escaping.
std::string SaveUtility::Encode(const SaveValues& values) {
    return fmt::format(R"({{"{}":{},"{}":{},"{}":{}}})", k_fieldNames[0], values.DiamondAmount, k_fieldNames[1],
                       values.Progression, k_fieldNames[2], values.MetaShopProgression);
}

LoadResult SaveUtility::Decode(std::string_view plainText) {
    // The parser checks UTF-8 as it goes and skips a leading byte-order mark.
    const auto document = nlohmann::json::parse(plainText.begin(), plainText.end(), nullptr, false);
    // The parser was told not to throw, so malformed text arrives as a discarded value. Text such
    // as 12 or [] parses well but has no members to look up, and is refused too.
    if (document.is_discarded() || !document.is_object()) {
        engine::Log::Error("{}: the decrypted save is {}; playing on from an empty record", k_fileName,
                           document.is_discarded() ? "not valid UTF-8 JSON" : "not a JSON object");
        return {{}, LoadStatus::Unreadable};
    }

    LoadResult result{{}, LoadStatus::Ok};
    // Same order as k_fieldNames, since the loop pairs the two arrays by index; a new member needs
    // an entry in both, and in Encode.
    int32_t* fields[] = {&result.Values.DiamondAmount, &result.Values.Progression, &result.Values.MetaShopProgression};
    for (size_t i = 0; i < std::size(fields); ++i) {
        const auto it = document.find(k_fieldNames[i]);
        // An absent member keeps its 0 and leaves the status alone, so a save without it still
        // loads as Ok.
        if (it == document.end()) continue;
        if (const auto value = engine::JsonInt32(*it)) {
            *fields[i] = *value;
        } else {
            engine::Log::Warning("{}: \"{}\" is {}, not a 32-bit integer; it reads as 0", k_fileName, k_fieldNames[i],
                                 Describe(*it));
            // The loop goes on after a bad member. With "Progression" stored as a string, the
            // diamonds and the shop progress are still read, and the status tells the caller to
            // keep the file.
            result.Status = LoadStatus::NeedsKeepAside;
        }
    }
    return result;
}

LoadResult SaveUtility::Load(const AesKey& key) {
    try {
        const fs::path path = Path();
        const engine::Files::ReadResult file = engine::Files::Read(path, k_maxFileSize);
        // A file that is not there is an ordinary state and is not logged here; one that exists
        // but cannot be read is an error.
        switch (file.status) {
            case engine::Files::ReadStatus::Missing: return {{}, LoadStatus::Missing};
            case engine::Files::ReadStatus::Failed:
                engine::Log::Error("{}: cannot be read: {}", path.string(), file.error);
                return {{}, LoadStatus::Unreadable};
            case engine::Files::ReadStatus::Read: break;
        }
        std::string fault;
        const auto plainText = EncryptionUtility::Decrypt(
            {reinterpret_cast<const uint8_t*>(file.bytes.data()), file.bytes.size()}, key, &fault);
        // `fault` has been filled by Decrypt on each path that returns no text, so the log line
        // can say why.
        if (!plainText) {
            engine::Log::Error("{}: unreadable save ({}); playing on from an empty record", path.string(), fault);
            return {{}, LoadStatus::Unreadable};
        }
        return Decode(*plainText);
    } catch (const std::exception& e) {
        engine::Log::Error("{}: unreadable save ({}); playing on from an empty record", k_fileName, e.what());
        return {{}, LoadStatus::Unreadable};
    }
}

bool SaveUtility::Save(const SaveValues& values, const AesKey& key) {
    try {
        const auto bytes = EncryptionUtility::Encrypt(Encode(values), key);
        // When encryption yields nothing, Write is not called and the existing file stays
        // untouched.
        return bytes && Write(*bytes);
    } catch (const std::exception& e) {
        engine::Log::Error("cannot save {}: {}", k_fileName, e.what());
        return false;
    }
}

}  // namespace SaveSensitive
