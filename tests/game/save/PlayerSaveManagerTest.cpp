// The saved progress as the game sees it: read once from the encrypted file on first use, written
// whole on request, damaged files kept aside before they are replaced, write failures reported
// without throwing, and the progression rules (a negative count read from a file counts as 0).

#include "SaveTestSupport.h"

#include "game/support/LevelFixture.h"

#include "src/core/GameStatsManager.h"
#include "src/data/LevelsInformationSO.h"
#include "src/save/EncryptionKeyUtility.h"
#include "src/save/EncryptionUtility.h"
#include "src/save/PlayerSaveManager.h"
#include "src/save/SaveSettings.h"
#include "src/save/SaveUtility.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Device.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Orvane::PlayerSave::PlayerSaveManager;
using Orvane::PlayerSave::PlayerSaveStruct;
using SaveSensitive::Bytes;
using SaveSensitive::EncryptionKeyUtility;
using SaveSensitive::EncryptionUtility;
using SaveSensitive::SaveUtility;
using namespace save_test;

// A fixed identifier makes the derived key the same on every machine that runs these tests.
constexpr const char* k_deviceId = "0123456789abcdef0123456789abcdef";

class PlayerSave : public ::testing::Test {
protected:
    // The manager is one instance for the whole process, so it is reset to forget what an earlier
    // test loaded. The folder and log members are already constructed when this body runs, so the
    // first read of the test goes to the temporary folder.
    PlayerSave() {
        engine::Device::SetUniqueIdentifierOverride(k_deviceId);
        Save().Reset();
    }
    // Runs before the members are destroyed, so the manager forgets this test's record while the
    // temporary folder still exists.
    ~PlayerSave() override {
        Save().Reset();
        engine::Device::SetUniqueIdentifierOverride(std::nullopt);
    }

    static PlayerSaveManager& Save() { return PlayerSaveManager::Instance(); }
    // Derives the key again at each call from the current identifier and the current asset folder.
    // The result is dereferenced unchecked, so call it only while the save settings can be loaded.
    static SaveSensitive::AesKey Key() { return *EncryptionKeyUtility::DeriveKey(); }
    fs::path File() const { return m_folder.Path() / "OrvSaveFile"; }
    fs::path Aside(int n) const { return m_folder.Path() / ("OrvSaveFile.unreadable-" + std::to_string(n)); }
    // Encrypts the text as given, without going through SaveUtility, so that malformed records can
    // be put in a file that decrypts correctly.
    Bytes Encrypted(const std::string& text) const { return *EncryptionUtility::EncryptWithIV(text, Key(), FixtureIv()); }
    Bytes OtherDeviceEncrypted(const std::string& text) const {
        const auto key = EncryptionKeyUtility::DeriveKey("fedcba9876543210fedcba9876543210", SaveSensitive::SaveSettings::Load().Salt);
        return *EncryptionUtility::EncryptWithIV(text, *key, FixtureIv());
    }

    TempDataFolder m_folder;
    engine::LogCapture m_log;
};

TEST_F(PlayerSave, FirstLaunchIsAllZeroAndTheFirstSaveWritesTheEightyByteFile) {
    EXPECT_EQ(Save().CurrentData(), PlayerSaveStruct{});
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Info, "No save found"));
    EXPECT_FALSE(fs::exists(File()));

    EXPECT_TRUE(Save().SaveCurrentData());
    const Bytes bytes = ReadFile(File());
    // The text checked below has 59 characters; padded to 64 and preceded by the 16-byte vector it
    // makes 80.
    EXPECT_EQ(bytes.size(), 80u);
    EXPECT_EQ(EncryptionUtility::Decrypt(bytes, Key()), R"({"DiamondAmount":0,"Progression":0,"MetaShopProgression":0})");
    EXPECT_EQ(Save().SaveCount(), 1);
}

TEST_F(PlayerSave, RecordIsReadOnceOnFirstUseAndComesBackAtTheNextLaunch) {
    // The first use of the manager in this test, so the record is loaded here, before the change
    // is applied.
    Save().UpdateDiamondAmount(120);
    Save().IncMetaShopProgression();
    Save().IncMetaShopProgression();
    ASSERT_TRUE(Save().SaveCurrentData());

    // A file changed behind the game's back is not read again in the same process.
    ASSERT_TRUE(SaveUtility::Save({1, 1, 1}, Key()));
    // Still the values in memory, 120 diamonds and two shop steps, although the file now holds {1,
    // 1, 1}.
    EXPECT_EQ(Save().CurrentData(), (PlayerSaveStruct{120, 0, 2}));

    // Reset stands for a new launch: the record in memory is dropped and the next use reads the
    // file. The log is cleared as well, so that the line found below comes from this read.
    Save().Reset();
    m_log.Clear();
    EXPECT_EQ(Save().CurrentData(), (PlayerSaveStruct{1, 1, 1}));
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Info,
                               R"(Found save: {"DiamondAmount":1,"Progression":1,"MetaShopProgression":1})"));
}

TEST_F(PlayerSave, ResetAloneTouchesNoFile) {
    // Three bytes cannot be a save, so if Reset read the file, an error would appear in the log.
    WriteFile(File(), {1, 2, 3});
    Save().Reset();
    EXPECT_EQ(m_log.Lines().size(), 0u);
    EXPECT_EQ(ReadFile(File()), (Bytes{1, 2, 3}));
}

struct DamagedCase {
    std::string name;
    std::string plainText;  // encrypted under this device's key; empty: `raw` is the file
    Bytes raw;
    bool otherDevice = false;  // plainText encrypted under another device's key
    PlayerSaveStruct expected;
    engine::LogLevel level;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

// PlayerSave already derives from testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class DamagedSaveAtLaunch : public PlayerSave, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSaveAtLaunch, IsLoggedPlaysOnAndIsKeptAsideBeforeTheFirstSaveReplacesIt) {
    const DamagedCase& c = GetParam();
    // The flag is tested first because such a case has plain text too. Raw bytes are used when
    // there is no text to encrypt.
    const Bytes damaged = c.otherDevice  ? OtherDeviceEncrypted(c.plainText)
                          : c.plainText.empty() ? c.raw
                                                : Encrypted(c.plainText);
    WriteFile(File(), damaged);

    PlayerSaveStruct read;
    EXPECT_NO_THROW(read = Save().CurrentData());
    EXPECT_EQ(read, c.expected);
    EXPECT_GE(m_log.Count(c.level), 1u);
    EXPECT_EQ(ReadFile(File()), damaged) << "nothing is touched before a save";

    // The load has marked the file as unreadable, so this save must move it aside before writing.
    // The diamonds start from 0 in every case, hence the 9 expected below.
    Save().UpdateDiamondAmount(9);
    EXPECT_TRUE(Save().SaveCurrentData());
    EXPECT_EQ(ReadFile(Aside(1)), damaged);
    EXPECT_EQ(SaveUtility::Load(Key()).Values, (SaveSensitive::SaveValues{9, c.expected.Progression, c.expected.MetaShopProgression}));

    // The file now on disk was written by the manager itself, so the mark must be gone. Otherwise
    // each further save would leave another copy.
    EXPECT_TRUE(Save().SaveCurrentData());
    EXPECT_FALSE(fs::exists(Aside(2))) << "the good file of the first save is not kept aside";
}

// An error means that the whole record is given up and starts at zero, a warning that one member
// is zeroed and the others are kept. 10 bytes are shorter than the vector, and 36 leave 20 after
// it, which is not a multiple of 16. 4294967296 is 2^32, which a plain cast to 32 bits would turn
// into 0 as well, so it is the warning that shows the range check.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSaveAtLaunch,
    ::testing::Values(
        DamagedCase{"TooShort", "", Bytes(10, 7), false, {}, engine::LogLevel::Error},
        DamagedCase{"NotWholeBlocks", "", Bytes(36, 7), false, {}, engine::LogLevel::Error},
        DamagedCase{"OtherDevice", R"({"DiamondAmount":5})", {}, true, {}, engine::LogLevel::Error},
        DamagedCase{"NotJson", "DiamondAmount=5", {}, false, {}, engine::LogLevel::Error},
        DamagedCase{"NotUtf8", "{\"DiamondAmount\":\"\xff\"}", {}, false, {}, engine::LogLevel::Error},
        DamagedCase{"NotAnObject", "[1,2,3]", {}, false, {}, engine::LogLevel::Error},
        DamagedCase{"MemberNotAnInteger", R"({"DiamondAmount":"many","Progression":3,"MetaShopProgression":2})", {}, false,
                    {0, 3, 2}, engine::LogLevel::Warning},
        DamagedCase{"MemberOutOfRange", R"({"DiamondAmount":4294967296,"Progression":1})", {}, false, {0, 1, 0},
                    engine::LogLevel::Warning}),
    [](const auto& info) { return info.param.name; });

TEST_F(PlayerSave, UnreadableSaveThatCannotBeKeptAsideIsNotSavedOver) {
    // 40 bytes leave 24 after the vector, not a whole number of blocks, so the load fails and the
    // file has to be kept aside.
    const Bytes damaged(40, 3);
    WriteFile(File(), damaged);
    // Every name a kept file may take is already used.
    for (int n = 1; n <= 1000; ++n) WriteFile(Aside(n), {});

    Save().UpdateDiamondAmount(5);
    // Starts as true, so that a call which threw before assigning could not pass for the expected
    // false.
    bool saved = true;
    EXPECT_NO_THROW(saved = Save().SaveCurrentData());
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadFile(File()), damaged);
    EXPECT_EQ(Save().SaveCount(), 0);
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Error, "not saved"));
}

TEST_F(PlayerSave, FailingWriteIsReportedKeepsTheRecordAndTheNextSaveTriesAgain) {
    // An ordinary file stands where a folder is needed, so "blocker/data" cannot be created. This
    // fails whatever rights the test runs with.
    WriteFile(m_folder.Path() / "blocker", {0});
    engine::DataFolder::SetPath(m_folder.Path() / "blocker" / "data");
    Save().UpdateDiamondAmount(12);

    bool saved = true;
    EXPECT_NO_THROW(saved = Save().SaveCurrentData());
    EXPECT_FALSE(saved);
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Error, "cannot save"));
    EXPECT_EQ(Save().SaveCount(), 0);
    // The failed save must leave the record in memory as it was, because the retry below writes it
    // without another update.
    EXPECT_EQ(Save().CurrentData().DiamondAmount, 12);

    engine::DataFolder::SetPath(m_folder.Path());
    EXPECT_TRUE(Save().SaveCurrentData());
    EXPECT_EQ(SaveUtility::Load(Key()).Values.DiamondAmount, 12);
}

TEST_F(PlayerSave, SaveKeyUnavailableAtLoadKeepsTheFileAsideInsteadOfSavingOverIt) {
    // The key is needed here, before the asset folder is changed, because deriving it later would
    // fail.
    const Bytes good = *EncryptionUtility::Encrypt(SaveUtility::Encode({50, 1, 1}), Key());
    WriteFile(File(), good);
    // An asset folder without the save settings.
    const fs::path assets = m_folder.Path() / "assets";
    fs::create_directories(assets / "config");
    // Just the layers file is copied, so the save settings are absent and no key can be derived
    // from this folder.
    fs::copy_file(fs::path(gametest::FixtureAssets()) / "config" / "layers.json", assets / "config" / "layers.json");
    engine::Assets::SetFolder(assets.string());

    EXPECT_EQ(Save().CurrentData(), PlayerSaveStruct{});
    EXPECT_GE(m_log.Count(engine::LogLevel::Error), 1u);

    // With the settings back the key is available, but the record in memory is still the zero one
    // from the failed load. Writing it over the file would lose the 50 diamonds, so the intact
    // file must go aside first.
    engine::Assets::SetFolder(ORVANE_ASSET_DIR);
    EXPECT_TRUE(Save().SaveCurrentData());
    EXPECT_EQ(ReadFile(Aside(1)), good);
}

struct ProgressionCase {
    std::string name;
    int32_t saved;  // Progression in the file
    std::string scene;
    int32_t after;
};

void PrintTo(const ProgressionCase& c, std::ostream* os) { *os << c.name; }

class SavedProgressionRule : public PlayerSave, public ::testing::WithParamInterface<ProgressionCase> {};

// The list is Level_1, Level_2.
TEST_P(SavedProgressionRule, OnlyTheSceneOfRowProgressionAdvancesIt) {
    const ProgressionCase& c = GetParam();
    // Written directly, past the manager, which then loads it during the call under test.
    ASSERT_TRUE(SaveUtility::Save({0, c.saved, 0}, Key()));
    Orvane::LevelsInformationSO list;
    list.Rows = {{"Level_1", "Level 1"}, {"Level_2", "Level 2"}};

    // Progression is the index of the next row to win. With 0 saved, "Level_1" is row 0 and moves
    // it to 1; with 1 saved, winning "Level_1" again does not match row 1 and changes nothing.
    Save().CheckIfProgressionInceased(c.scene, &list);
    EXPECT_EQ(Save().CurrentData().Progression, c.after);
    EXPECT_FALSE(fs::exists(Aside(1)));
    EXPECT_EQ(Save().SaveCount(), 0) << "the caller saves";
}

// With -3 saved, the comparison uses 0: "Level_1" matches and the result is 0 + 1 = 1, not -2.
// "Level_2" does not match, and the stored -3 is left as it is. With 2 saved there is no row 2, so
// nothing can match.
INSTANTIATE_TEST_SUITE_P(Wins, SavedProgressionRule,
                         ::testing::Values(ProgressionCase{"FirstLevel", 0, "Level_1", 1},
                                           ProgressionCase{"FirstLevelReplayed", 1, "Level_1", 1},
                                           ProgressionCase{"SecondLevelTooEarly", 0, "Level_2", 0},
                                           ProgressionCase{"NameIsCaseSensitive", 1, "level_2", 1},
                                           ProgressionCase{"EveryLevelWon", 2, "Level_2", 2},
                                           ProgressionCase{"NotInTheList", 0, "Tutorial", 0},
                                           ProgressionCase{"NegativeCountsAsZero", -3, "Level_1", 1},
                                           ProgressionCase{"NegativeDoesNotMatchLaterRows", -3, "Level_2", -3}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PlayerSave, ShopProgressionCountsOnFromZeroWhenTheFileHoldsANegativeOne) {
    ASSERT_TRUE(SaveUtility::Save({0, 0, -5}, Key()));
    // The count is raised to 0 before the step, so -5 becomes 1 and not -4.
    Save().IncMetaShopProgression();
    EXPECT_EQ(Save().CurrentData().MetaShopProgression, 1);
}

// End to end through a level: the run's diamonds are added without overflowing and written.
class PlayerSaveRunEnd : public gametest::LevelTest {};

TEST_F(PlayerSaveRunEnd, RunDiamondsSaturateAtTheLargestCountAndReachTheFile) {
    Orvane::GameSceneManager& root = LoadLevel("Level_Test");
    // Two below the largest value, so adding the run's 7 diamonds would pass it by 5 and wrap to a
    // negative count without the limit.
    Save().UpdateDiamondAmount(std::numeric_limits<int32_t>::max() - 2);
    root.GameStatsManager()->AddDiamondCollected(7);

    // Ending the run adds the collected diamonds to the record and saves it: the test does not
    // call SaveCurrentData, yet the count below is 1.
    root.TriggerGameOver(Orvane::GameSceneManager::GameOverReason::PlayerDied);

    EXPECT_EQ(Save().CurrentData().DiamondAmount, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Save().SaveCount(), 1);
    EXPECT_EQ(gametest::ErrorCount(m_log), 0u);
    const auto key = EncryptionKeyUtility::DeriveKey();
    ASSERT_TRUE(key);
    // Reads the file itself, since the checks above see the record in memory.
    EXPECT_EQ(SaveUtility::Load(*key).Values.DiamondAmount, std::numeric_limits<int32_t>::max());
}

}  // namespace
