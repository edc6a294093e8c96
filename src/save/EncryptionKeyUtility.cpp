/*
 * Turns a device identifier and a salt into the AES key and controls how long the key bytes stay
 * in memory. The overload without parameters gathers both inputs and hands them to the other,
 * which runs PBKDF2 directly inside the AesKey it returns.
 */
#include "src/save/EncryptionKeyUtility.h"

#include "src/save/SaveSettings.h"

#include "engine/core/Log.h"
#include "engine/services/Device.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <exception>
#include <string>

namespace SaveSensitive {

AesKey::AesKey(std::span<const uint8_t, SIZE> bytes) { std::copy(bytes.begin(), bytes.end(), m_bytes.begin()); }

// OPENSSL_cleanse rather than memset, which a compiler may drop for storage that is about to die.
AesKey::~AesKey() { OPENSSL_cleanse(m_bytes.data(), m_bytes.size()); }

// An array has no cheaper move than a copy, so the bytes are copied and the source is wiped at
// once.
AesKey::AesKey(AesKey&& other) noexcept : m_bytes(other.m_bytes) { OPENSSL_cleanse(other.m_bytes.data(), other.m_bytes.size()); }

AesKey& AesKey::operator=(AesKey&& other) noexcept {
    // Without this test a self-move would wipe the key it had just assigned to itself.
    if (this != &other) {
        m_bytes = other.m_bytes;
        OPENSSL_cleanse(other.m_bytes.data(), other.m_bytes.size());
    }
    return *this;
}

std::optional<AesKey> EncryptionKeyUtility::DeriveKey() {
    SaveSettings settings;
    // The salt is needed even when the device reports an identifier, so unreadable settings always
    // mean no key.
    try {
        settings = SaveSettings::Load();
    } catch (const std::exception& e) {
        engine::Log::Error("cannot derive the save key: {}", e.what());
        return std::nullopt;
    }
    std::string identifier = engine::Device::UniqueIdentifier();
    if (identifier.empty()) {
        engine::Log::Warning("{}", k_fallbackWarning);
        identifier = settings.FallbackIdentifier;
    }
    return DeriveKey(identifier, settings.Salt);
}

std::optional<AesKey> EncryptionKeyUtility::DeriveKey(std::string_view deviceId, std::string_view salt) {
    // OpenSSL wants real pointers even for empty inputs.
    if (deviceId.empty()) deviceId = "";
    if (salt.empty()) salt = "";
    AesKey key;
    auto& out = key.m_bytes;
    // Every argument shapes the result: with another iteration count or digest the key differs and
    // existing saves no longer decrypt.
    const int ok = PKCS5_PBKDF2_HMAC(deviceId.data(), static_cast<int>(deviceId.size()),
                                     reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                                     ITERATIONS, EVP_sha256(), static_cast<int>(out.size()), out.data());
    if (ok != 1) {
        engine::Log::Error("cannot derive the save key: the key derivation failed");
        return std::nullopt;
    }
    return key;
}

}  // namespace SaveSensitive
