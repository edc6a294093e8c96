/*
 * Checks the encryption of the save from the cipher up to the settings that feed the key. The
 * cipher tests work with a fixture key and vector, while the key tests start a headless engine
 * over the shipped assets, because the salt and the fallback identifier are read from there.
 * Encrypted data is the 16-byte vector followed by the AES-256-CBC blocks, so expected results are
 * put together in that order. The device identifier override outlives a single test, and the key
 * fixture therefore clears it at its end. The refusal cases parse their JSON from memory and start
 * no engine.
 */
#include "SaveTestSupport.h"

#include "src/save/EncryptionKeyUtility.h"
#include "src/save/EncryptionUtility.h"
#include "src/save/SaveSettings.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/services/Device.h"
#include "support/ParamNames.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace {

using SaveSensitive::AesKey;
using SaveSensitive::EncryptionKeyUtility;
using SaveSensitive::EncryptionUtility;
using SaveSensitive::SaveSettings;
using namespace save_test;

// Copies byte for byte with no decoding, so the length and any non-ASCII bytes stay as they are.
std::string AsText(const SaveSensitive::Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

TEST(EncryptionUtility, MatchesTheOpenSslCommandLineForAKnownKeyVectorAndText) {
    // tests/fixtures/save/known_vector.bin is
    //   openssl enc -aes-256-cbc -K <k_fixtureKeyHex> -iv <k_fixtureIvHex> -in known_vector.txt
    const std::string text = AsText(Fixture("known_vector.txt"));
    // The command line tool writes the ciphertext without the vector, while the code under test
    // puts the vector in front. The expected bytes are therefore the vector first and the file's
    // content after it.
    const auto iv = FixtureIv();
    SaveSensitive::Bytes expected(iv.begin(), iv.end());
    const auto cipher = Fixture("known_vector.bin");
    expected.insert(expected.end(), cipher.begin(), cipher.end());
    ASSERT_EQ(cipher.size(), 64u);

    // The vector is passed in, since the output can only be compared with a stored file when key,
    // vector and text are all fixed.
    const auto encrypted = EncryptionUtility::EncryptWithIV(text, FixtureKey(), iv);
    ASSERT_TRUE(encrypted);
    EXPECT_EQ(*encrypted, expected);
    EXPECT_EQ(EncryptionUtility::Decrypt(expected, FixtureKey()), text);
}

class EncryptionLength : public ::testing::TestWithParam<size_t> {};

// PKCS#7 always pads, so whole blocks of plaintext gain a whole block.
TEST_P(EncryptionLength, IsVectorPlusTheNextWholeBlockAndRoundTrips) {
    const size_t n = GetParam();
    const std::string text(n, 'x');
    const auto encrypted = EncryptionUtility::Encrypt(text, FixtureKey());
    ASSERT_TRUE(encrypted);
    // The division drops the remainder: 15 bytes give 16 + 16 * (0 + 1) = 32, and 16 bytes give 16
    // + 16 * (1 + 1) = 48. Empty text still yields 32.
    EXPECT_EQ(encrypted->size(), 16 + 16 * (n / 16 + 1));
    EXPECT_EQ(EncryptionUtility::Decrypt(*encrypted, FixtureKey()), text);
}

// The sizes sit on both sides of a block boundary, at 16 and at 64. The 59 is the length of the
// JSON text of an all-zero save, which comes out at 80 bytes.
INSTANTIATE_TEST_SUITE_P(Sizes, EncryptionLength, ::testing::Values(0u, 1u, 15u, 16u, 59u, 63u, 64u, 65u),
                         testsupport::NumberParamName{"Bytes"});

// These read the shipped settings.
class ShippedSettings : public ::testing::Test {
protected:
    // Created anew for each test and kept for its whole length, because SaveSettings::Load reads
    // from the asset folder given here.
    std::unique_ptr<engine::Engine> m_engine = engine::CreateEngine(engine::HeadlessOptions(ORVANE_ASSET_DIR));
};

class KeyDerivation : public ShippedSettings {
protected:
    // The body of this destructor runs before the base class destroys the engine. Without it the
    // identifier set by one test would still key the tests that follow in the same process.
    ~KeyDerivation() override { engine::Device::SetUniqueIdentifierOverride(std::nullopt); }
    // Constructed after the base class has made the engine, so the exact counts below are not
    // disturbed by lines logged during start-up.
    engine::LogCapture m_log;
};

// Pins the shipped salt, the fallback identifier, the hash and the iteration count together: if
// any of them changed, every existing save would stop decrypting. The expected key is
//   openssl kdf -keylen 32 -kdfopt digest:SHA256 -kdfopt pass:<fallback> -kdfopt salt:<salt> -kdfopt iter:6439 PBKDF2
TEST_F(KeyDerivation, DeviceWithoutIdentifierUsesTheFallbackAndWarnsWithoutNamingIt) {
    engine::Device::SetUniqueIdentifierOverride("");
    const auto key = EncryptionKeyUtility::DeriveKey();
    ASSERT_TRUE(key);
    EXPECT_EQ(ToHex(key->Bytes()), "39c86c15d7479af99bf3a9881a8389c655335bdbd3c5b4d30cb3cb70d8be0bc0");

    ASSERT_EQ(m_log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Warning, "deviceUniqueIdentifier is null or empty. Fallback to default."));
    const std::string fallback = SaveSettings::Load().FallbackIdentifier;
    for (const auto& line : m_log.Lines()) EXPECT_EQ(line.text.find(fallback), std::string::npos) << line.text;
}

TEST_F(KeyDerivation, DeviceIdentifierKeysTheSaveAndAppearsInNoLogLine) {
    const std::string id = "5d41402abc4b2a76b9719d911017c592";
    engine::Device::SetUniqueIdentifierOverride(id);
    const auto key = EncryptionKeyUtility::DeriveKey();
    // The overload with arguments takes identifier and salt directly, so it shows which inputs the
    // overload without arguments must have picked by itself.
    const auto expected = EncryptionKeyUtility::DeriveKey(id, SaveSettings::Load().Salt);
    ASSERT_TRUE(key && expected);
    EXPECT_TRUE(std::ranges::equal(key->Bytes(), expected->Bytes()));
    // This line and the next change one input at a time, so a derivation that ignored either the
    // salt or the identifier would be noticed.
    EXPECT_FALSE(std::ranges::equal(key->Bytes(), EncryptionKeyUtility::DeriveKey(id, "another salt")->Bytes()));
    EXPECT_FALSE(std::ranges::equal(key->Bytes(), EncryptionKeyUtility::DeriveKey("another device", SaveSettings::Load().Salt)->Bytes()));

    EXPECT_EQ(m_log.Count(engine::LogLevel::Warning), 0u);
    const std::string keyHex = ToHex(key->Bytes());
    for (const auto& line : m_log.Lines()) {
        EXPECT_EQ(line.text.find(id), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(keyHex), std::string::npos) << line.text;
    }
}

// Warming the library up is invisible: the pinned key and the known ciphertext come out as before,
// however often it runs, and nothing is logged.
TEST_F(KeyDerivation, PreparingTheLibraryChangesNoKeyNorCiphertextAndLogsNothing) {
    const SaveSettings settings = SaveSettings::Load();
    EncryptionUtility::Prepare();
    EncryptionUtility::Prepare();
    // Passing the fallback explicitly must give the same key as the test without a device
    // identifier, but without its warning, which the empty log at the end relies on.
    const auto key = EncryptionKeyUtility::DeriveKey(settings.FallbackIdentifier, settings.Salt);
    ASSERT_TRUE(key);
    EXPECT_EQ(ToHex(key->Bytes()), "39c86c15d7479af99bf3a9881a8389c655335bdbd3c5b4d30cb3cb70d8be0bc0");

    const auto iv = FixtureIv();
    SaveSensitive::Bytes expected(iv.begin(), iv.end());
    const auto cipher = Fixture("known_vector.bin");
    expected.insert(expected.end(), cipher.begin(), cipher.end());
    EXPECT_EQ(EncryptionUtility::EncryptWithIV(AsText(Fixture("known_vector.txt")), FixtureKey(), iv), expected);
    EXPECT_TRUE(m_log.Lines().empty());
}

TEST(AesKey, IsWipedWhenMovedFrom) {
    // The target is compared with the fixture key as well, so a move that cleared the source
    // before copying it would fail too.
    AesKey source = FixtureKey();
    const AesKey target = std::move(source);
    EXPECT_EQ(ToHex(target.Bytes()), k_fixtureKeyHex);
    EXPECT_TRUE(std::ranges::all_of(source.Bytes(), [](uint8_t b) { return b == 0; }));  // reading it is the point
}

using SaveSettingsFile = ShippedSettings;

TEST_F(SaveSettingsFile, ShippedOneHasTheExpectedShape) {
    const SaveSettings settings = SaveSettings::Load();
    // Six, six and four characters joined by two hyphens make 18, the shape of the fallback used
    // in the cases below.
    EXPECT_EQ(settings.FallbackIdentifier.size(), 18u);
    // These three bytes are the euro sign in UTF-8, so the salt has to be stored and read as
    // UTF-8, and its length in bytes is larger than its length in characters.
    EXPECT_NE(settings.Salt.find("\xE2\x82\xAC"), std::string::npos);
}

struct BadSettingsCase {
    std::string name;
    std::string json;
    std::string field;  // the field the error must name
};

// Found by gtest through the argument's namespace. Without it a failure would print the raw bytes
// of the struct.
void PrintTo(const BadSettingsCase& c, std::ostream* os) { *os << c.name; }

class BadSaveSettings : public ::testing::TestWithParam<BadSettingsCase> {};

TEST_P(BadSaveSettings, AreRefusedNamingTheField) {
    const auto document = nlohmann::ordered_json::parse(GetParam().json);
    try {
        // The path is just the label for the error: the document has already been parsed, and no
        // file of that name is opened here.
        SaveSettings::FromJson(document, "config/save.json");
        FAIL() << "accepted";
    } catch (const engine::AssetError& e) {
        EXPECT_EQ(e.File(), "config/save.json");
        EXPECT_EQ(e.Field(), GetParam().field);
    }
}

// Each case breaks one thing, so the named field cannot be in doubt. The accepted salt has 21
// characters, counting the euro sign as one: "SaltOneShort" has 20, while "SaltWithSymbol" keeps
// 21 and is refused for its character. "UnknownField" is valid apart from the extra member.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSaveSettings,
    ::testing::Values(
        BadSettingsCase{"SaltMissing", R"({"kind":"save","fallbackIdentifier":"abcdef-ghijkl-mnop"})", "salt"},
        BadSettingsCase{"SaltOneShort", R"({"kind":"save","salt":"abc€defghijklmnopqrs","fallbackIdentifier":"abcdef-ghijkl-mnop"})", "salt"},
        BadSettingsCase{"SaltWithSymbol", R"({"kind":"save","salt":"abc$defghijklmnopqrst","fallbackIdentifier":"abcdef-ghijkl-mnop"})", "salt"},
        BadSettingsCase{"FallbackUpperCase", R"({"kind":"save","salt":"abc€defghijklmnopqrst","fallbackIdentifier":"Abcdef-ghijkl-mnop"})", "fallbackIdentifier"},
        BadSettingsCase{"FallbackNotText", R"({"kind":"save","salt":"abc€defghijklmnopqrst","fallbackIdentifier":7})", "fallbackIdentifier"},
        BadSettingsCase{"UnknownField", R"({"kind":"save","salt":"abc€defghijklmnopqrst","fallbackIdentifier":"abcdef-ghijkl-mnop","iterations":1})", "iterations"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
