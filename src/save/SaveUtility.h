#pragma once
// The save file "OrvSaveFile" in the data folder: the three numbers kept across runs, as compact
// JSON encrypted under the device's key (16-byte vector + AES-256-CBC ciphertext, nothing else).
//
// Nothing here throws. A file that cannot be read is reported, play goes on from an all-zero
// record, and the caller keeps the file aside (MoveAside) before its first save replaces it, so
// nothing is silently lost. Writes go to a temporary file that is flushed to the disk and renamed
// over the save, so a crash leaves the old file or the new one, never a torn one.

#include "src/save/EncryptionKeyUtility.h"
#include "src/save/EncryptionUtility.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace SaveSensitive {

// The saved record, in file order.
struct SaveValues {
    int32_t DiamondAmount = 0;
    int32_t Progression = 0;
    int32_t MetaShopProgression = 0;

    bool operator==(const SaveValues&) const = default;
};

enum class LoadStatus {
    Missing,         // no file (first launch): all zero, nothing to keep
    Ok,              // read as written
    Unreadable,      // not decryptable, not UTF-8 JSON or not an object: all zero
    NeedsKeepAside,  // read, but a member that is not a 32-bit integer reads as 0
};

struct LoadResult {
    SaveValues Values;
    LoadStatus Status = LoadStatus::Missing;

    // Whether MoveAside() must run before the first save replaces the file.
    bool MustKeepAside() const { return Status == LoadStatus::Unreadable || Status == LoadStatus::NeedsKeepAside; }
};

class SaveUtility {
public:
    static constexpr const char* k_fileName = "OrvSaveFile";
    // A save is under a hundred bytes; anything far larger is not one and is not read into memory.
    static constexpr size_t k_maxFileSize = 64 * 1024;

    static std::filesystem::path Path();
    // Where Write stages the next file before renaming it over the save.
    static std::filesystem::path TempPath();

    // Replaces the save with `bytes` atomically. False, with an error logged, on failure; the
    // previous file is then untouched.
    static bool Write(std::span<const uint8_t> bytes);
    // Renames the save to "OrvSaveFile.unreadable-N", N the first free number from 1. True when
    // it was moved or there is no file; false (logged) when it could not be moved, and then the
    // caller must not save over it.
    static bool MoveAside();

    // The plaintext: compact UTF-8 JSON, keys in field order.
    static std::string Encode(const SaveValues& values);
    // Reads a plaintext: members matched by key, absent ones and other keys ignored. Status Ok,
    // NeedsKeepAside (a member that is not a 32-bit integer, warned and read as 0) or Unreadable
    // (not UTF-8 JSON, or not an object; logged, values all zero).
    static LoadResult Decode(std::string_view plainText);

    // Reads, decrypts and decodes the save.
    static LoadResult Load(const AesKey& key);
    // Encodes, encrypts under a new vector and writes the save. False (logged) on failure.
    static bool Save(const SaveValues& values, const AesKey& key);
};

}  // namespace SaveSensitive
