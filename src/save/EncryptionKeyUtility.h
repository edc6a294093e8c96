#pragma once
// The save file's key: PBKDF2-HMAC-SHA-256 of the device's unique identifier under the configured
// salt. Binding the key to the device keeps a save from being copied to another one. The key is
// derived afresh for every load and save, is never logged, and its bytes are wiped when the AesKey
// holding them goes away.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace SaveSensitive {

class EncryptionKeyUtility;

// 32 key bytes that are wiped on destruction and on move; not copyable, so no stray copy outlives use.
class AesKey {
public:
    static constexpr size_t SIZE = 32;

    AesKey() = default;
    explicit AesKey(std::span<const uint8_t, SIZE> bytes);
    ~AesKey();
    AesKey(AesKey&& other) noexcept;
    AesKey& operator=(AesKey&& other) noexcept;
    AesKey(const AesKey&) = delete;
    AesKey& operator=(const AesKey&) = delete;

    std::span<const uint8_t, SIZE> Bytes() const { return m_bytes; }

private:
    friend class EncryptionKeyUtility;  // derives straight into the storage, leaving no other copy

    std::array<uint8_t, SIZE> m_bytes{};
};

class EncryptionKeyUtility {
public:
    static constexpr int ITERATIONS = 6439;
    static constexpr const char* k_fallbackWarning = "deviceUniqueIdentifier is null or empty. Fallback to default.";

    // The key of this device: its identifier, or the configured fallback (with a warning) when it
    // reports none. Nullopt, with an error logged, when the save settings cannot be read or the
    // derivation fails; never throws.
    static std::optional<AesKey> DeriveKey();

    // The key for a given identifier and salt (their UTF-8 bytes). Nullopt, logged, if the
    // derivation fails.
    static std::optional<AesKey> DeriveKey(std::string_view deviceId, std::string_view salt);
};

}  // namespace SaveSensitive
