/*
 * Encrypts and decrypts whole buffers in memory through OpenSSL's EVP interface. Encrypt draws a
 * vector and passes it to EncryptWithIV, which stores it in front of the ciphertext; Decrypt takes
 * it from there, so only the key has to be supplied again. The cipher calls are chained so that
 * the first failure skips the rest, and a context is released on every return path.
 */
#include "src/save/EncryptionUtility.h"

#include "engine/core/Log.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>

namespace SaveSensitive {
namespace {

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

// Lets Decrypt report a reason without testing at each exit whether the caller asked for one.
void SetFault(std::string* fault, const char* text) {
    if (fault) *fault = text;
}

}  // namespace

void EncryptionUtility::Prepare() {
    // The initialiser of a local static runs once, even with several threads calling; later calls
    // find it done and return.
    static const bool prepared = [] {
        std::array<uint8_t, AesKey::SIZE> scratch{};
        // Gives the zero-length salt a real address to point to.
        const unsigned char empty = 0;
        // One iteration over empty text: the same derivation, MAC and digest as a save's key.
        PKCS5_PBKDF2_HMAC("", 0, &empty, 0, 1, EVP_sha256(), static_cast<int>(scratch.size()), scratch.data());
        IV iv{};
        RAND_bytes(iv.data(), static_cast<int>(iv.size()));
        const CipherContext context(EVP_CIPHER_CTX_new());
        std::array<uint8_t, BLOCK_SIZE> block{};
        int written = 0;
        if (context && EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, scratch.data(), iv.data()) == 1)
            EVP_EncryptFinal_ex(context.get(), block.data(), &written);
        OPENSSL_cleanse(scratch.data(), scratch.size());
        return true;
    }();
    static_cast<void>(prepared);
}

std::optional<EncryptionUtility::IV> EncryptionUtility::GenerateIV() {
    IV iv;
    // RAND_bytes reports success as 1 only; other results leave the vector unusable, so it is not
    // returned.
    if (RAND_bytes(iv.data(), static_cast<int>(iv.size())) != 1) {
        engine::Log::Error("cannot draw a random initialisation vector for the save file");
        return std::nullopt;
    }
    return iv;
}

std::optional<Bytes> EncryptionUtility::Encrypt(std::string_view plainText, const AesKey& key) {
    const auto iv = GenerateIV();
    if (!iv) return std::nullopt;
    return EncryptWithIV(plainText, key, *iv);
}

// The output size is known beforehand: 20 bytes of text give (20 / 16 + 1) * 16 = 32 bytes of
// ciphertext and a 48-byte buffer, while 32 bytes of text give 48 and 64.
std::optional<Bytes> EncryptionUtility::EncryptWithIV(std::string_view plainText, const AesKey& key, const IV& iv) {
    // PKCS#7 always adds 1 to 16 bytes, so a whole block of padding follows a plaintext of whole blocks.
    const size_t cipherSize = (plainText.size() / BLOCK_SIZE + 1) * BLOCK_SIZE;
    // OpenSSL takes lengths as int. The ciphertext is always longer than the text, so this one
    // test covers both casts below.
    if (cipherSize > static_cast<size_t>(INT_MAX)) {
        engine::Log::Error("cannot encrypt the save: {} bytes is too large", plainText.size());
        return std::nullopt;
    }
    Bytes out(IV_SIZE + cipherSize);
    std::copy(iv.begin(), iv.end(), out.begin());

    const CipherContext context(EVP_CIPHER_CTX_new());
    int written = 0;
    int finalWritten = 0;
    // Update writes the whole blocks and Final adds the padded last one right behind them, hence
    // the offset by `written`. The closing size comparison makes sure that no part of the buffer
    // was left unfilled.
    const bool ok = context &&
                    EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.Bytes().data(), iv.data()) == 1 &&
                    EVP_EncryptUpdate(context.get(), out.data() + IV_SIZE, &written,
                                      reinterpret_cast<const unsigned char*>(plainText.data()),
                                      static_cast<int>(plainText.size())) == 1 &&
                    EVP_EncryptFinal_ex(context.get(), out.data() + IV_SIZE + written, &finalWritten) == 1 &&
                    static_cast<size_t>(written + finalWritten) == cipherSize;
    if (!ok) {
        engine::Log::Error("cannot encrypt the save: the cipher failed");
        return std::nullopt;
    }
    return out;
}

std::optional<std::string> EncryptionUtility::Decrypt(std::span<const uint8_t> bytes, const AesKey& key, std::string* fault) {
    // Even an empty text encrypts to one block of padding, so 16 + 16 = 32 bytes is the shortest
    // possible buffer.
    if (bytes.size() < IV_SIZE + BLOCK_SIZE) {
        SetFault(fault, "shorter than an initialisation vector and one block");
        return std::nullopt;
    }
    // A 48-byte buffer holds 32 bytes of ciphertext, two blocks; one of 50 bytes leaves 34, which
    // is not a multiple of 16 and is refused before OpenSSL sees it.
    const size_t cipherSize = bytes.size() - IV_SIZE;
    if (cipherSize % BLOCK_SIZE != 0) {
        SetFault(fault, "the ciphertext is not a whole number of blocks");
        return std::nullopt;
    }
    if (cipherSize > static_cast<size_t>(INT_MAX)) {
        SetFault(fault, "too large");
        return std::nullopt;
    }

    // OpenSSL asks for a block of room beyond the input, whatever the padding turns out to be.
    std::string plain(cipherSize + BLOCK_SIZE, '\0');
    auto* plainBytes = reinterpret_cast<unsigned char*>(plain.data());
    const CipherContext context(EVP_CIPHER_CTX_new());
    int written = 0;
    int finalWritten = 0;
    // The vector is read straight from the first 16 bytes of the buffer, which the length test
    // above guarantees are there.
    const bool ok = context &&
                    EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.Bytes().data(), bytes.data()) == 1 &&
                    EVP_DecryptUpdate(context.get(), plainBytes, &written, bytes.data() + IV_SIZE, static_cast<int>(cipherSize)) == 1;
    if (!ok) {
        SetFault(fault, "the cipher failed");
        return std::nullopt;
    }
    // Update holds back the last block, since only Final knows that it carries the padding. Kept
    // apart from the steps above so that a wrong key gets its own message. Matching padding does
    // not prove the key right, so the caller still has to check the text.
    if (EVP_DecryptFinal_ex(context.get(), plainBytes + written, &finalWritten) != 1) {
        SetFault(fault, "the padding is wrong (another device or a damaged file)");
        return std::nullopt;
    }
    // Cuts off the padding and the spare block: for 20 bytes of text Update wrote 16 and Final 4,
    // so the 48-byte string shrinks to 20.
    plain.resize(static_cast<size_t>(written + finalWritten));
    return plain;
}

}  // namespace SaveSensitive
