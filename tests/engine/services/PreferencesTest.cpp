/*
 * Checks that Preferences keeps integer settings in a JSON file without losing the last good
 * state. Changes live in memory until Save, which goes through a temporary file next to the real
 * one; a second Preferences on the same path stands for a restart. A damaged file is reported on
 * loading, left untouched, and kept aside under a ".bad" name at the first save. The last test
 * ties the shared instance to the current data folder.
 */
#include "engine/app/EngineSetup.h"
#include "engine/core/Log.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Preferences.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <nlohmann/json.hpp>

#include <string>

namespace engine {
namespace {

class PreferencesTest : public ::testing::Test {
protected:
    test::TempFolder m_folder;
    // Built from m_folder, so it must stay declared after it.
    std::filesystem::path m_file = m_folder / Preferences::k_fileName;
};

TEST_F(PreferencesTest, SavedKeysSurviveARestartAndUnsavedOnesDoNot) {
    {
        Preferences prefs(m_file);
        EXPECT_FALSE(prefs.HasKey("IsAudioMuted"));
        EXPECT_EQ(prefs.GetInt("IsAudioMuted"), 0);
        EXPECT_EQ(prefs.GetInt("IsAudioMuted", 7), 7);
        prefs.SetInt("IsAudioMuted", 1);
        prefs.SetInt("HasLaunchedBefore", -3);
        prefs.SetInt("Gone", 5);
        prefs.DeleteKey("Gone");
        ASSERT_TRUE(prefs.Save());
        EXPECT_FALSE(prefs.HasUnsavedChanges());
        // Destroying the object does not save, so this key must be missing after the restart.
        prefs.SetInt("IsHapticDisabled", 1);  // never saved
    }
    Preferences restarted(m_file);
    EXPECT_EQ(restarted.GetInt("IsAudioMuted"), 1);
    EXPECT_EQ(restarted.GetInt("HasLaunchedBefore"), -3);
    EXPECT_FALSE(restarted.HasKey("Gone"));
    EXPECT_FALSE(restarted.HasKey("IsHapticDisabled"));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "prefs.json.tmp"));
}

TEST_F(PreferencesTest, ReloadReadsTheFileAgainLikeANewLaunch) {
    Preferences prefs(m_file);
    prefs.SetInt("IsAudioMuted", 1);
    ASSERT_TRUE(prefs.Save());
    prefs.SetInt("IsAudioMuted", 0);
    // Discards the unsaved 0 and clears the unsaved mark along with it.
    prefs.Reload();
    EXPECT_EQ(prefs.GetInt("IsAudioMuted"), 1);
    EXPECT_FALSE(prefs.HasUnsavedChanges());
}

// A crash during a save leaves a half-written temp file next to the last good file.
TEST_F(PreferencesTest, LeftoverTempFileFromATornSaveKeepsTheLastGoodState) {
    {
        Preferences prefs(m_file);
        prefs.SetInt("IsAudioMuted", 1);
        ASSERT_TRUE(prefs.Save());
    }
    // The text stops in the middle of a key and holds 0 where the good file holds 1, so reading
    // the temporary file by mistake would show.
    test::TempFolder::Write(m_folder / "prefs.json.tmp", "{\"IsAudioMuted\":0,\"IsHap");

    Preferences restarted(m_file);
    EXPECT_EQ(restarted.GetInt("IsAudioMuted"), 1);
    restarted.SetInt("IsHapticDisabled", 1);
    // The leftover must not block the next save, which has to replace it and leave no temporary
    // file behind.
    ASSERT_TRUE(restarted.Save());
    EXPECT_EQ(Preferences(m_file).GetInt("IsHapticDisabled"), 1);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "prefs.json.tmp"));
}

TEST_F(PreferencesTest, FailedSaveReportsFailureAndLeavesTheFileAsItWas) {
    Preferences prefs(m_file);
    prefs.SetInt("IsAudioMuted", 1);
    ASSERT_TRUE(prefs.Save());
    const std::string before = test::TempFolder::Read(m_file);
    // The temp file cannot be created where a folder stands.
    std::filesystem::create_directories(m_folder / "prefs.json.tmp" / "block");

    LogCapture log;
    prefs.SetInt("IsAudioMuted", 0);
    EXPECT_FALSE(prefs.Save());
    // The change stays marked as unsaved, so a caller can still tell that it has not reached the
    // disk.
    EXPECT_TRUE(prefs.HasUnsavedChanges());
    EXPECT_TRUE(log.Contains(LogLevel::Error, m_file.string()));
    EXPECT_EQ(test::TempFolder::Read(m_file), before);
}

struct BadFileCase {
    const char* name;
    const char* text;
    // 0 is GetInt's default and means nothing was taken from the file; 4 means one bad entry was
    // skipped and the rest kept.
    int keptValue;          // what "Kept" reads after loading
    const char* logFragment;
};

void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

class PreferencesBadFileTest : public PreferencesTest, public ::testing::WithParamInterface<BadFileCase> {};

// Follows a bad file through loading and two saves. Loading only warns, the first save moves the
// old content to "prefs.json.bad" and writes a valid file, and the second must leave that copy
// alone.
TEST_P(PreferencesBadFileTest, IsReportedKeptAsideAtTheFirstSaveAndNotLost) {
    const auto& c = GetParam();
    test::TempFolder::Write(m_file, c.text);

    LogCapture log;
    Preferences prefs(m_file);
    EXPECT_EQ(prefs.GetInt("Kept"), c.keptValue);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, m_file.string()));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logFragment));
    EXPECT_EQ(test::TempFolder::Read(m_file), c.text) << "loading must not touch the file";

    prefs.SetInt("IsAudioMuted", 1);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(test::TempFolder::Read(m_folder / "prefs.json.bad"), c.text);
    const auto saved = nlohmann::json::parse(test::TempFolder::Read(m_file));
    EXPECT_EQ(saved.at("IsAudioMuted"), 1);

    // Only the first save keeps the old file aside; later saves replace our own file.
    prefs.SetInt("IsAudioMuted", 0);
    ASSERT_TRUE(prefs.Save());
    // If the second save kept a copy too, our own file would overwrite the only record of the
    // user's original text.
    EXPECT_EQ(test::TempFolder::Read(m_folder / "prefs.json.bad"), c.text);
}

// Printing a value this deep in a warning would overflow the stack.
const std::string k_deepValue = "{\"Kept\":" + std::string(100000, '[') + std::string(100000, ']') + "}";

// An entry of the wrong type costs only that entry, while text the parser rejects costs the whole
// file. 4294967296 is 2 to the power of 32, so it does not fit a 32-bit int. 1e400 lies beyond the
// largest double, about 1.8e308, and fails in the parser, so "Kept" is lost as well. The deep case
// stores a pointer into k_deepValue, which must therefore outlive the cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreferencesBadFileTest,
    ::testing::Values(BadFileCase{"Truncated", "{\"Kept\":1,\"IsAudioMu", 0, "not valid JSON"},
                      BadFileCase{"Empty", "", 0, "not valid JSON"},
                      BadFileCase{"NotAnObject", "[1,2,3]", 0, "not an object"},
                      BadFileCase{"TextValue", "{\"Kept\":4,\"IsAudioMuted\":\"yes\"}", 4, "\"IsAudioMuted\""},
                      BadFileCase{"TooLarge", "{\"Kept\":4,\"Big\":4294967296}", 4, "\"Big\""},
                      BadFileCase{"Fraction", "{\"Kept\":4,\"Half\":0.5}", 4, "\"Half\""},
                      BadFileCase{"NumberBeyondDouble", "{\"Kept\":4,\"Huge\":1e400}", 0, "not valid JSON"},
                      BadFileCase{"NestedTooDeep", k_deepValue.c_str(), 0, "nested deeper than 256 levels"}),
    [](const auto& info) { return std::string(info.param.name); });

// Links planted at the names a save writes (the temporary file, the kept-aside copy of a bad
// file) are replaced, never written through.
TEST_F(PreferencesTest, LinksPlantedAtTheNamesASaveWritesAreNeverWrittenThrough) {
    const auto victim = m_folder / "victim";
    test::TempFolder::Write(victim, "precious");
    // The file is cut short on purpose: only a bad file makes the save write the kept-aside copy
    // as well as the temporary file.
    test::TempFolder::Write(m_file, "{\"Kept\":");
    std::filesystem::create_symlink(victim, m_folder / "prefs.json.tmp");
    std::filesystem::create_symlink(victim, m_folder / "prefs.json.bad");

    Preferences prefs(m_file);
    prefs.SetInt("IsAudioMuted", 1);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(test::TempFolder::Read(victim), "precious");
    EXPECT_EQ(test::TempFolder::Read(m_folder / "prefs.json.bad"), "{\"Kept\":");
    EXPECT_FALSE(std::filesystem::is_symlink(m_folder / "prefs.json.bad"));
    EXPECT_EQ(Preferences(m_file).GetInt("IsAudioMuted"), 1);

    // This link points to a file that does not exist, so writing through it would create the
    // target.
    std::filesystem::create_symlink(m_folder / "made-by-the-link", m_folder / "prefs.json.tmp");
    prefs.SetInt("IsAudioMuted", 0);
    ASSERT_TRUE(prefs.Save());
    EXPECT_FALSE(std::filesystem::exists(m_folder / "made-by-the-link"));
    // Plain exists follows links and would report a dangling one as missing; symlink_status looks
    // at the link itself.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(m_folder / "prefs.json.tmp")));
    EXPECT_EQ(Preferences(m_file).GetInt("IsAudioMuted"), 0);
}

TEST_F(PreferencesTest, FolderInPlaceOfTheFileIsReportedWithTheReasonAndLeftAlone) {
    // The inner folder makes the outer one non-empty, so a plain remove could not clear it out of
    // the way either.
    std::filesystem::create_directories(m_file / "inside");
    LogCapture log;
    Preferences prefs(m_file);
    EXPECT_FALSE(prefs.HasKey("IsAudioMuted"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, m_file.string() + ": cannot be read (it is a folder, not a file)"));
    prefs.SetInt("IsAudioMuted", 1);
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(std::filesystem::is_directory(m_file / "inside"));
}

// Each data folder has its own shared instance, kept while another folder is current. The
// reference in first therefore stays valid across the switch, and its unsaved value is still there
// on return.
TEST_F(PreferencesTest, SharedFollowsTheDataFolderAndKeepsEachFoldersInstance) {
    test::TempFolder other;
    // SetPath throws when no engine is running, so one is needed here even though the test never
    // steps it.
    const std::unique_ptr<Engine> engine = CreateEngine(HeadlessOptions());
    DataFolder::SetPath(m_folder.Path());
    Preferences& first = Preferences::Shared();
    EXPECT_EQ(first.File(), m_file);
    first.SetInt("IsAudioMuted", 1);

    DataFolder::SetPath(other.Path());
    EXPECT_EQ(Preferences::Shared().File(), other / Preferences::k_fileName);
    EXPECT_FALSE(Preferences::Shared().HasKey("IsAudioMuted"));

    DataFolder::SetPath(m_folder.Path());
    EXPECT_EQ(&Preferences::Shared(), &first);
    EXPECT_EQ(first.GetInt("IsAudioMuted"), 1);
    DataFolder::SetPath({});
}

}  // namespace
}  // namespace engine
