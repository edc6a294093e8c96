/*
 * Checks what Save writes, what Load and Decode make of good, damaged and odd input, and what
 * stays on disk when a step fails. File tests go through Save or plant something at the save path,
 * then compare the status, the values and often the log. Decode is also tested alone, on plain
 * text. The damaged and unreadable cases load, move aside and then save, in that order, so that
 * the old file outlives the next save.
 */
#include "SaveTestSupport.h"

#include "src/save/EncryptionKeyUtility.h"
#include "src/save/EncryptionUtility.h"
#include "src/save/SaveUtility.h"

#include "engine/core/Log.h"
#include "engine/services/DataFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

namespace {

namespace fs = std::filesystem;
using SaveSensitive::EncryptionKeyUtility;
using SaveSensitive::EncryptionUtility;
using SaveSensitive::LoadStatus;
using SaveSensitive::SaveUtility;
using SaveSensitive::SaveValues;
using namespace save_test;

constexpr std::string_view k_salt = "Test€salt";

class SaveFile : public ::testing::Test {
protected:
    fs::path Aside(int n) const { return m_folder.Path() / ("OrvSaveFile.unreadable-" + std::to_string(n)); }

    TempDataFolder m_folder;
    engine::LogCapture m_log;
};

TEST_F(SaveFile, FirstSaveOfTheZeroRecordIsEightyBytes) {
    const auto key = FixtureKey();
    EXPECT_EQ(SaveUtility::Load(key).Status, LoadStatus::Missing);

    ASSERT_TRUE(SaveUtility::Save({}, key));
    const auto bytes = ReadFile(m_folder.Path() / "OrvSaveFile");
    // The text is 59 bytes, padding fills it to 64, and the 16-byte vector is stored with it,
    // which makes 80.
    EXPECT_EQ(bytes.size(), 80u);
    EXPECT_EQ(EncryptionUtility::Decrypt(bytes, key), R"({"DiamondAmount":0,"Progression":0,"MetaShopProgression":0})");
    const auto loaded = SaveUtility::Load(key);
    EXPECT_EQ(loaded.Status, LoadStatus::Ok);
    EXPECT_EQ(loaded.Values, SaveValues{});
}

TEST_F(SaveFile, TwoSavesOfOneRecordDifferInBytesButReadTheSame) {
    const auto key = FixtureKey();
    const SaveValues values{120, 1, 2};
    ASSERT_TRUE(SaveUtility::Save(values, key));
    const auto first = ReadFile(SaveUtility::Path());
    ASSERT_TRUE(SaveUtility::Save(values, key));
    const auto second = ReadFile(SaveUtility::Path());

    EXPECT_EQ(first.size(), second.size());
    // One key and one text give different bytes only if the vector changes from save to save, so a
    // fixed vector would fail here.
    EXPECT_NE(first, second);
    EXPECT_EQ(EncryptionUtility::Decrypt(first, key), EncryptionUtility::Decrypt(second, key));
    const auto loaded = SaveUtility::Load(key);
    EXPECT_EQ(loaded.Status, LoadStatus::Ok);
    EXPECT_EQ(loaded.Values, values);
}

TEST_F(SaveFile, DoesNotDecryptUnderAnotherDeviceOrSalt) {
    ASSERT_TRUE(SaveUtility::Save({7, 3, 1}, *EncryptionKeyUtility::DeriveKey("device-a", k_salt)));

    EXPECT_EQ(SaveUtility::Load(*EncryptionKeyUtility::DeriveKey("device-a", k_salt)).Values, (SaveValues{7, 3, 1}));
    // Each key differs from the right one in a single input. Under a wrong key the decrypted noise
    // ends in valid padding about once in 256 tries, and then Decode has to refuse it as text;
    // both ways must give Unreadable.
    for (const auto& key : {EncryptionKeyUtility::DeriveKey("device-b", k_salt), EncryptionKeyUtility::DeriveKey("device-a", "Other€salt")}) {
        const auto loaded = SaveUtility::Load(*key);
        EXPECT_EQ(loaded.Status, LoadStatus::Unreadable);
        EXPECT_EQ(loaded.Values, SaveValues{});
    }
}

struct DecodeCase {
    std::string name;
    std::string text;
    LoadStatus status;
    SaveValues values;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class SaveDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(SaveDecode, MatchesMembersByKey) {
    engine::LogCapture log;
    const auto result = SaveUtility::Decode(GetParam().text);
    EXPECT_EQ(result.Status, GetParam().status);
    EXPECT_EQ(result.Values, GetParam().values);
    // Decode warns about a bad member, and the NeedsKeepAside cases have one each; text refused as
    // a whole gives no warning here.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), GetParam().status == LoadStatus::NeedsKeepAside ? 1u : 0u);
}

constexpr int32_t k_max = std::numeric_limits<int32_t>::max();
constexpr int32_t k_min = std::numeric_limits<int32_t>::min();

// Values stand in the order DiamondAmount, Progression, MetaShopProgression. A missing key reads 0
// and stays Ok, while null or a number outside 32 bits reads 0 and asks for the file to be kept.
// So 2147483647 is accepted and 2147483648 is not, yet the Progression of 1 beside it still comes
// through.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveDecode,
    ::testing::Values(
        DecodeCase{"EncodedRecord", SaveUtility::Encode({120, 1, 2}), LoadStatus::Ok, {120, 1, 2}},
        DecodeCase{"MissingKeyReadsZero", R"({"DiamondAmount":5,"Progression":2})", LoadStatus::Ok, {5, 2, 0}},
        DecodeCase{"OtherKeysIgnoredAnyOrder", R"({"Extra":[1],"MetaShopProgression":4,"DiamondAmount":9})", LoadStatus::Ok, {9, 0, 4}},
        DecodeCase{"ByteOrderMarkHonoured", "\xEF\xBB\xBF{\"Progression\":3}", LoadStatus::Ok, {0, 3, 0}},
        DecodeCase{"Int32Bounds", R"({"DiamondAmount":2147483647,"Progression":-2147483648})", LoadStatus::Ok, {k_max, k_min, 0}},
        DecodeCase{"AboveInt32", R"({"DiamondAmount":2147483648,"Progression":1})", LoadStatus::NeedsKeepAside, {0, 1, 0}},
        DecodeCase{"BelowInt32", R"({"Progression":-2147483649})", LoadStatus::NeedsKeepAside, {}},
        DecodeCase{"Null", R"({"MetaShopProgression":null,"DiamondAmount":2})", LoadStatus::NeedsKeepAside, {2, 0, 0}},
        DecodeCase{"EmptyText", "", LoadStatus::Unreadable, {}},
        DecodeCase{"TrailingText", R"({"DiamondAmount":1} x)", LoadStatus::Unreadable, {}}),
    [](const auto& info) { return info.param.name; });

// A damaged save is reported, reads as the all-zero record (or 0 for a bad member), is kept aside
// byte for byte, and the next save starts a readable file.
struct DamagedCase {
    std::string name;
    std::string fixture;    // a file under tests/fixtures/save, or
    std::string plainText;  // text encrypted under the fixture key
    LoadStatus status;
    SaveValues values;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

// SaveFile is already a test class, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class DamagedSave : public SaveFile, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSave, IsReportedAndKeptAsideBeforeTheNextSave) {
    const DamagedCase& c = GetParam();
    const auto key = FixtureKey();
    // Plain text is properly encrypted first, so those cases get past decryption and fail on their
    // content; the fixtures are planted as they are.
    const auto bytes = c.fixture.empty() ? *EncryptionUtility::Encrypt(c.plainText, key) : Fixture(c.fixture);
    WriteFile(SaveUtility::Path(), bytes);

    const auto loaded = SaveUtility::Load(key);
    EXPECT_EQ(loaded.Status, c.status);
    EXPECT_EQ(loaded.Values, c.values);
    EXPECT_TRUE(loaded.MustKeepAside());
    if (c.status == LoadStatus::Unreadable) EXPECT_TRUE(m_log.Contains(engine::LogLevel::Error, "OrvSaveFile"));
    else EXPECT_TRUE(m_log.Contains(engine::LogLevel::Warning, "not a 32-bit integer"));

    // Moving aside has to come before the save, which would otherwise replace the only copy of the
    // damaged bytes.
    ASSERT_TRUE(SaveUtility::MoveAside());
    EXPECT_FALSE(fs::exists(SaveUtility::Path()));
    EXPECT_EQ(ReadFile(Aside(1)), bytes);
    // Members that could be read carry over into the new save: MemberIsFloat keeps its 5 and
    // writes 0 for Progression.
    ASSERT_TRUE(SaveUtility::Save(loaded.Values, key));
    EXPECT_EQ(SaveUtility::Load(key).Status, LoadStatus::Ok);
    EXPECT_EQ(ReadFile(Aside(1)), bytes);
}

// In NotUtf8 the byte C3 opens a two-byte character that 28 cannot complete, so the whole text is
// refused and even the good 4 is lost. In MemberOutOfRange the low 32 bits of 4294967296 are 0, so
// it is the status, not the value, that shows the number was refused and not cut short.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSave,
    ::testing::Values(
        DamagedCase{"TooShort", "too_short.bin", "", LoadStatus::Unreadable, {}},
        DamagedCase{"NotWholeBlocks", "ragged.bin", "", LoadStatus::Unreadable, {}},
        DamagedCase{"BadPadding", "bad_padding.bin", "", LoadStatus::Unreadable, {}},
        DamagedCase{"NotUtf8", "", "{\"DiamondAmount\":4,\"Name\":\"\xC3\x28\"}", LoadStatus::Unreadable, {}},
        DamagedCase{"NotAnObject", "", "[120,1,2]", LoadStatus::Unreadable, {}},
        DamagedCase{"MemberIsString", "", R"({"DiamondAmount":"120","Progression":1})", LoadStatus::NeedsKeepAside, {0, 1, 0}},
        DamagedCase{"MemberIsFloat", "", R"({"DiamondAmount":5,"Progression":1.5})", LoadStatus::NeedsKeepAside, {5, 0, 0}},
        DamagedCase{"MemberOutOfRange", "", R"({"MetaShopProgression":4294967296,"Progression":2})", LoadStatus::NeedsKeepAside, {0, 2, 0}}),
    [](const auto& info) { return info.param.name; });

TEST_F(SaveFile, KeepsAsideUnderTheFirstFreeNumberAndLeavesEarlierOnes) {
    EXPECT_TRUE(SaveUtility::MoveAside());  // nothing to keep
    EXPECT_FALSE(fs::exists(Aside(1)));

    WriteFile(Aside(1), {1});
    WriteFile(SaveUtility::Path(), {2});
    ASSERT_TRUE(SaveUtility::MoveAside());
    EXPECT_EQ(ReadFile(Aside(1)), SaveSensitive::Bytes{1});
    EXPECT_EQ(ReadFile(Aside(2)), SaveSensitive::Bytes{2});
}

TEST_F(SaveFile, FarTooLargeFileIsUnreadableWithoutBeingLoaded) {
    WriteFile(SaveUtility::Path(), SaveSensitive::Bytes(SaveUtility::k_maxFileSize + 16));
    EXPECT_EQ(SaveUtility::Load(FixtureKey()).Status, LoadStatus::Unreadable);
    // A file that failed to decrypt would have the same status; the message shows that the size
    // was what stopped it.
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Error, "far too large"));
}

// A crash between writing the temporary file and the rename leaves it behind: the save it was
// meant to replace still reads, and the next save goes through.
TEST_F(SaveFile, LeftoverTemporaryFileFromAnInterruptedWriteIsHarmless) {
    const auto key = FixtureKey();
    ASSERT_TRUE(SaveUtility::Save({5, 1, 0}, key));
    const auto full = *EncryptionUtility::Encrypt(SaveUtility::Encode({6, 1, 0}), key);
    WriteFile(SaveUtility::TempPath(), SaveSensitive::Bytes(full.begin(), full.begin() + 40));

    EXPECT_EQ(SaveUtility::Load(key).Values, (SaveValues{5, 1, 0}));
    ASSERT_TRUE(SaveUtility::Save({6, 1, 0}, key));
    EXPECT_EQ(SaveUtility::Load(key).Values, (SaveValues{6, 1, 0}));
    EXPECT_FALSE(fs::exists(SaveUtility::TempPath()));
}

// The file size limit makes the write stop halfway, as a full disk would.
TEST_F(SaveFile, WriteFailingHalfwayLeavesThePreviousSave) {
    const auto key = FixtureKey();
    ASSERT_TRUE(SaveUtility::Save({5, 1, 0}, key));
    const auto before = ReadFile(SaveUtility::Path());

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default; ignored, it lets
    // the write fail with an error that Save can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Half of the 80-byte save. Only the soft limit is lowered, so it can be raised again without
    // privileges.
    limited.rlim_cur = 40;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    // Starts true so that a Save that throws before the assignment still fails the check below.
    bool saved_ok = true;
    EXPECT_NO_THROW(saved_ok = SaveUtility::Save({6, 1, 0}, key));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The limit is lifted first, since it covers the whole process and the old handler could end
    // it on the next long write.
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved_ok);
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Error, "cannot save"));
    EXPECT_EQ(ReadFile(SaveUtility::Path()), before);
    EXPECT_FALSE(fs::exists(SaveUtility::TempPath()));
    EXPECT_EQ(SaveUtility::Load(key).Values, (SaveValues{5, 1, 0}));
}

// A link planted at the temporary name is removed, never written through: the save lands in a
// file of its own and whatever the link pointed to (or would have created) is left as it was.
TEST_F(SaveFile, LinkPlantedAtTheTemporaryNameIsNeverWrittenThrough) {
    const auto key = FixtureKey();
    const fs::path victim = m_folder.Path() / "victim";
    WriteFile(victim, {1, 2, 3});
    const fs::path nowhere = m_folder.Path() / "created-by-the-link";
    // One target exists and would be overwritten through the link; the other does not, and opening
    // the link for writing could create it.
    for (const fs::path& target : {victim, nowhere}) {
        SCOPED_TRACE(target.filename().string());
        fs::create_symlink(target, SaveUtility::TempPath());
        ASSERT_TRUE(SaveUtility::Save({7, 2, 1}, key));
        EXPECT_EQ(ReadFile(victim), (SaveSensitive::Bytes{1, 2, 3}));
        EXPECT_FALSE(fs::exists(nowhere));
        // A rename moves a link as a link, so the save path would be one if the planted link had
        // served as the temporary file.
        EXPECT_FALSE(fs::is_symlink(SaveUtility::Path()));
        EXPECT_EQ(SaveUtility::Load(key).Values, (SaveValues{7, 2, 1}));
        // symlink_status looks at the entry itself; plain exists follows links and would miss one
        // whose target was never there. The next round also needs the name free, since
        // create_symlink fails on an existing one.
        EXPECT_FALSE(fs::exists(fs::symlink_status(SaveUtility::TempPath())));
    }
}

// A save that cannot be read says which file and why, and is kept aside like a damaged one.
struct UnreadableCase {
    std::string name;
    std::function<void(const fs::path& save)> plant;
    std::string reason;
};

class UnreadableSave : public SaveFile, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableSave, NamesTheFileAndTheReasonAndIsKeptAside) {
    const auto key = FixtureKey();
    GetParam().plant(SaveUtility::Path());
    SaveSensitive::LoadResult loaded;
    EXPECT_NO_THROW(loaded = SaveUtility::Load(key));
    EXPECT_EQ(loaded.Status, LoadStatus::Unreadable);
    EXPECT_EQ(loaded.Values, SaveValues{});
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Error, SaveUtility::Path().string() + ": cannot be read: " + GetParam().reason));

    ASSERT_TRUE(SaveUtility::MoveAside());
    EXPECT_TRUE(fs::exists(fs::symlink_status(Aside(1))));
    // A file cannot be renamed over a folder, so in the folder case this works only because the
    // entry was moved away.
    ASSERT_TRUE(SaveUtility::Save({3, 0, 0}, key));
    EXPECT_EQ(SaveUtility::Load(key).Values, (SaveValues{3, 0, 0}));
    EXPECT_TRUE(fs::exists(fs::symlink_status(Aside(1))));
}

// Opening a pipe for reading normally waits for a writer, so in the Pipe case Load must refuse it
// by its type or the test could hang.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableSave,
    ::testing::Values(
        UnreadableCase{"FolderInItsPlace", [](const fs::path& save) { fs::create_directories(save / "inside"); },
                       "it is a folder, not a file"},
        UnreadableCase{"Pipe", [](const fs::path& save) { ASSERT_EQ(::mkfifo(save.c_str(), 0600), 0); }, "not a regular file"},
        // The kernel answers every read of this file with an input/output error.
        UnreadableCase{"ReadError", [](const fs::path& save) { fs::create_symlink("/proc/self/mem", save); },
                       "cannot read it: Input/output error"}),
    [](const auto& info) { return info.param.name; });

TEST_F(SaveFile, UnwritableFolderFailsTheSaveWithoutThrowing) {
    // A regular file in the place of a parent folder stops the data folder from being created even
    // for root, whom permission bits would not hold back.
    WriteFile(m_folder.Path() / "blocker", {0});
    engine::DataFolder::SetPath(m_folder.Path() / "blocker" / "data");
    bool saved = true;
    EXPECT_NO_THROW(saved = SaveUtility::Save({1, 0, 0}, FixtureKey()));
    EXPECT_FALSE(saved);
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Error, "cannot save"));
}

}  // namespace
