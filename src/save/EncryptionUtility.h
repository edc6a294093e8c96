#pragma once
// The save file's cipher: AES-256 in CBC mode with PKCS#7 padding. An encrypted buffer is the
// 16-byte initialisation vector followed by the ciphertext (16 × k bytes, k ≥ 1), which is also
// the whole save file.

#include "src/save/EncryptionKeyUtility.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace SaveSensitive {

using Bytes = std::vector<uint8_t>;

class EncryptionUtility {
public:
    static constexpr size_t IV_SIZE = 16;
    static constexpr size_t BLOCK_SIZE = 16;

    using IV = std::array<uint8_t, IV_SIZE>;

    // Loads OpenSSL's configuration and fetches the key derivation, the cipher and the secure
    // generator once per process, on throwaway input (no key of this device is made), so that the
    // first save, often the victory's in its own frame, does not pay for them. Logs nothing: a
    // failure here shows again, logged, in the call that needs the piece.
    static void Prepare();

    // A fresh vector from OpenSSL's secure generator; nullopt (logged) if it has no entropy.
    static std::optional<IV> GenerateIV();

    // A new random vector followed by the ciphertext of `plainText`; nullopt (logged) on failure.
    static std::optional<Bytes> Encrypt(std::string_view plainText, const AesKey& key);

    // As Encrypt with a given vector, for known-answer checks. A vector must never be reused for a
    // real save: Encrypt draws a new one every time.
    static std::optional<Bytes> EncryptWithIV(std::string_view plainText, const AesKey& key, const IV& iv);

    // The plaintext of vector + ciphertext; nullopt when the buffer is shorter than a vector and one
    // block, when the ciphertext is not whole blocks, or when the padding is wrong (another key, a
    // damaged file). `fault`, when given, receives what was wrong.
    static std::optional<std::string> Decrypt(std::span<const uint8_t> bytes, const AesKey& key, std::string* fault = nullptr);
};

}  // namespace SaveSensitive
