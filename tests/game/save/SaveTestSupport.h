/*
 * Runs each save test against an engine of its own whose data folder is a new temporary folder, so
 * that tests neither see nor touch one another's saves. Helpers move whole files to and from
 * memory and turn hex text into bytes and back. The fixed key and vector are kept as hex and
 * decoded on demand, for use with the fixture files.
 */
#pragma once
// Shared by the save tests: a private data folder per test, the fixtures, and the fixed key and
// vector that the command-line fixtures were made with.

#include "src/save/EncryptionKeyUtility.h"
#include "src/save/EncryptionUtility.h"

#include "engine/app/EngineSetup.h"
#include "engine/services/DataFolder.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace save_test {

// A headless engine whose data folder is a fresh temporary folder, removed with it.
class TempDataFolder {
public:
    TempDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvane-save-XXXXXX").string();
        // mkdtemp writes the chosen name over the six X's, so the buffer must be writable and is
        // copied to the path only afterwards.
        if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "cannot create a temporary folder";
        m_path = pattern;
        engine::EngineOptions options = engine::HeadlessOptions();
        options.config.dataDir = m_path.string();
        m_engine = engine::CreateEngine(options);
    }
    ~TempDataFolder() {
        // The engine goes first, while its data folder still exists; the error code keeps a failed
        // removal from throwing out of the destructor.
        m_engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
    std::unique_ptr<engine::Engine> m_engine;
};

// A file that cannot be opened reads as no bytes, not as an error.
inline SaveSensitive::Bytes ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& file, const SaveSensitive::Bytes& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline SaveSensitive::Bytes Fixture(std::string_view name) {
    return ReadFile(std::filesystem::path(ORVANE_TEST_FIXTURES) / "save" / name);
}

// Takes two digits at a time, so "603d" gives 0x60 and 0x3d; a lone last digit is dropped.
inline SaveSensitive::Bytes FromHex(std::string_view hex) {
    SaveSensitive::Bytes bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

inline std::string ToHex(std::span<const uint8_t> bytes) {
    static constexpr char k_digits[] = "0123456789abcdef";
    std::string hex;
    for (uint8_t b : bytes) {
        hex += k_digits[b >> 4];
        hex += k_digits[b & 15];
    }
    return hex;
}

// The key and vector given to `openssl enc -aes-256-cbc -K ... -iv ...` for the fixtures.
inline constexpr std::string_view k_fixtureKeyHex = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
inline constexpr std::string_view k_fixtureIvHex = "000102030405060708090a0b0c0d0e0f";

inline SaveSensitive::AesKey FixtureKey() {
    const auto bytes = FromHex(k_fixtureKeyHex);
    // The span's length comes from SIZE and not from the vector, so the hex must decode to at
    // least that many bytes; 64 digits give the 32 of an AES-256 key.
    return SaveSensitive::AesKey(std::span<const uint8_t, SaveSensitive::AesKey::SIZE>(bytes.data(), SaveSensitive::AesKey::SIZE));
}

inline SaveSensitive::EncryptionUtility::IV FixtureIv() {
    const auto bytes = FromHex(k_fixtureIvHex);
    SaveSensitive::EncryptionUtility::IV iv{};
    std::copy(bytes.begin(), bytes.end(), iv.begin());
    return iv;
}

}  // namespace save_test
